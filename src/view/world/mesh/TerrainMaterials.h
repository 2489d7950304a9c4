#pragma once

#include "core/services/GameNamespace.h"
#include "engine/render/Material.h"

#include <memory>

namespace Game {

// How the island's five kinds of mesh look. All sectors share these.
struct TerrainMaterials {
    std::shared_ptr<Material> Land, Water, Shore, Darken, Foreground;
    // What shows where nothing has been built yet: the same fog that lies over the edge of the known land.
    std::shared_ptr<Material> Unknown;

    TerrainMaterials();

    // The sheet holds one seamless texture for each terrain, four to a row.
    void SetArt(const std::shared_ptr<Texture>& terrainSheet, const std::shared_ptr<Texture>& spriteAtlas);
};

} // namespace Game
