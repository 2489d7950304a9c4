#pragma once

#include "content/maps/MapRecipe.h"
#include "content/maps/TileGrid.h"

#include <optional>

class FastRandom;

namespace Content {

// Where things may stand on a map. Any choice among the places of one kind goes with any choice among the others.
struct SitePlan {
    Spots Volcanoes, Bases, Allies, Goals, Camps, Troops, Ruins;
    // The columns from the west that a flood may take.
    int FloodWidth = 0;

    // Draws the places on the main island. Nothing if no draw leaves room for all that the recipe asks for.
    static std::optional<SitePlan> Draw(const MapRecipe& recipe, const TileGrid& grid, FastRandom& random);
};

} // namespace Content
