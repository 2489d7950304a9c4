#pragma once

#include "content/maps/MapRecipe.h"
#include "content/maps/TileGrid.h"
#include "model/world/ZoneRect.h"

#include <optional>

class FastRandom;

namespace Content {

// The tiles around a base that hold what its settlement needs.
inline constexpr int HomeRadius = 3;
// How many of those tiles must be land that no flood takes, for the gardener to grow all of that on them.
inline constexpr int HomeLand = 29;

// Where things may stand on a map. Any choice among the places of one kind goes with any choice among the others.
struct SitePlan {
    Spots Volcanoes, Bases, Allies, Goals, Camps, Troops, Ruins;
    // Where a flood may take the land, from the west: a band along the rows of each base, one zone a row.
    std::vector<Model::ZoneRect> FloodZones;

    // Draws the places on the main island. Nothing if no draw leaves room for all that the recipe asks for.
    static std::optional<SitePlan> Draw(const MapRecipe& recipe, const TileGrid& grid, FastRandom& random);
};

} // namespace Content
