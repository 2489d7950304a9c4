#pragma once

#include "content/maps/MapRecipe.h"
#include "model/world/MapFile.h"

namespace Content {

// Makes the map of a recipe, the same every time. Throws DataError if the island cannot hold all that it asks for.
Model::MapFile GenerateMap(const MapRecipe& recipe);

} // namespace Content
