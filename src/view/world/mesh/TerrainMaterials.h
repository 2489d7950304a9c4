#pragma once

#include "core/services/GameNamespace.h"
#include "engine/render/Material.h"

#include <glm/vec2.hpp>

#include <array>
#include <memory>

namespace Game {

// The land's triangles by what they show. A software renderer samples and works out every branch of a shader, so
// each kind has a material of its own that does only what it needs.
enum LandRun {
    // One terrain within one tile, whose centre the vertices carry in UV2.
    SingleTile,
    SingleTerrain,
    TwoTerrains,
    ThreeTerrains,
    LandRunCount
};

// Where the shaders find the centre of the tile under a point of the ground (x and z of the world).
glm::vec2 TileCenterOf(glm::vec2 ground);

// How the island's five kinds of mesh look. All sectors share these.
struct TerrainMaterials {
    // One look, by the kind of triangle.
    std::array<std::shared_ptr<Material>, LandRunCount> Land;
    std::shared_ptr<Material> Water, Shore, Darken, Foreground;
    // What shows where nothing has been built yet: the same fog that lies over the edge of the known land.
    std::shared_ptr<Material> Unknown;

    TerrainMaterials();

    // The sheet holds one seamless texture for each terrain, four to a row.
    void SetArt(const std::shared_ptr<Texture>& terrainSheet, const std::shared_ptr<Texture>& spriteAtlas);

    // Has the renderer ready these looks with this art, as a sector and the unknown plane draw them, ahead of the first
    // frame that shows an island.
    static void Prepare(const std::shared_ptr<Texture>& terrainSheet, const std::shared_ptr<Texture>& spriteAtlas);
};

} // namespace Game
