#pragma once

#include "content/maps/MapRecipe.h"
#include "content/maps/TileGrid.h"

namespace Content {

// Shapes an island's coast, ranges, forests and beaches from layers of noise. Each kind of terrain takes the tiles
// where its layer is highest, so the recipe's shares hold whatever the seed.
TileGrid ShapeLandscape(const MapRecipe& recipe);

} // namespace Content
