#pragma once

#include "core/services/GameNamespace.h"
#include "engine/render/Material.h"

#include <array>
#include <memory>

namespace Game {

// How many terrains a stretch of land blends. A software renderer samples every branch of a shader, so each count has
// a material of its own, which samples only as many.
enum LandBlend { SingleTerrain, TwoTerrains, ThreeTerrains, LandBlendCount };

// How the island's five kinds of mesh look. All sectors share these.
struct TerrainMaterials {
    // One look, by how many terrains it blends.
    std::array<std::shared_ptr<Material>, LandBlendCount> Land;
    std::shared_ptr<Material> Water, Shore, Darken, Foreground;
    // What shows where nothing has been built yet: the same fog that lies over the edge of the known land.
    std::shared_ptr<Material> Unknown;

    TerrainMaterials();

    // The sheet holds one seamless texture for each terrain, four to a row.
    void SetArt(const std::shared_ptr<Texture>& terrainSheet, const std::shared_ptr<Texture>& spriteAtlas);
};

} // namespace Game
