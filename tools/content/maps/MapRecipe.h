#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace Content {

// What one map is generated from.
struct MapRecipe {
    int Id = 0;
    // For the people who edit the maps; the game never shows it.
    std::string Name;
    int Seed = 0;
    int Width = 0;
    int Height = 0;

    // Per cent of the map.
    int Land = 0;
    // Per cent of the land.
    int Forest = 0;
    int Mountains = 0;
    int Waste = 0;
    // From 0, a round island, to 100, all bays and headlands.
    int Ragged = 0;

    // How many places there are for each; the server chooses among them.
    int Bases = 0;
    int Troops = 0;
    int Camps = 0;
    int Ruins = 0;
    int Allies = 0;
    int Goals = 0;
    int Volcanoes = 0;
    // How many tiles farther from the bases than usual the tribes and goals lie.
    int Remoteness = 0;
    // The sea may rise over the west of the island.
    bool Floods = false;

    BOOST_DESCRIBE_CLASS(MapRecipe, (),
        (Id, Name, Seed, Width, Height, Land, Forest, Mountains, Waste, Ragged, Bases, Troops, Camps, Ruins, Allies,
            Goals, Volcanoes, Remoteness, Floods),
        (), ())
};

} // namespace Content
