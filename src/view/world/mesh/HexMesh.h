#pragma once

#include "core/services/GameNamespace.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "model/world/WorldTypes.h"

#include "view/world/mesh/TerrainMaterials.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Game {

class HexCellMeshData;
class TerrainCell;

// One sector of the drawn island: a block of cells as five meshes, rebuilt only when marked.
// Taps are tested against its land mesh.
class HexMesh : public Component {
public:
    const std::shared_ptr<Mesh> LandMesh = std::make_shared<Mesh>("Hex Mesh");
    const std::shared_ptr<Mesh> ForegroundMesh = std::make_shared<Mesh>("Foreground Mesh", Mesh::Use::Drawn);
    const std::shared_ptr<Mesh> DarkenMesh = std::make_shared<Mesh>("Darken Mesh", Mesh::Use::Drawn);
    const std::shared_ptr<Mesh> WaterMesh = std::make_shared<Mesh>("Water Mesh", Mesh::Use::Drawn);
    const std::shared_ptr<Mesh> WaterShoreMesh = std::make_shared<Mesh>("Water Shore Mesh", Mesh::Use::Drawn);

    std::vector<TerrainCell*> TerrainViewsInMesh;
    bool IsDirty = true;
    // Land, water and shore must be rebuilt as well as the fog, outlines and sprites.
    bool IsTerrainDirty = true;

    explicit HexMesh(const TerrainMaterials& sharedMaterials) : Component(Unstepped{}), materials(sharedMaterials) {}

    void AddTerrain(TerrainCell& cell);
    void MarkDirty();
    void MarkDirtyFeatures();

    // The four passes of a rebuild, in their order. The first builds land and fog; the last clears the marks.
    void Triangulate();
    void TriangulateWater();
    void TriangulateWaterShore();
    void TriangulateForeground();

    // Appends a cell's share to the pass under way.
    void AddMeshData(const MeshData& share);

    void CleanAndDestroy();

    // The renderers of the land mesh's runs of triangles, by kind.
    const std::array<MeshRenderer*, LandRunCount>& LandRuns() const { return landRuns; }

protected:
    void OnCreate() override;

private:
    using CellPass = void (HexCellMeshData::*)(HexMesh&, int);

    void rebuild(Mesh& mesh, CellPass pass, VisibleStates leastSeen = VisibleStates::UndiscoveredBorder);
    void sortLandRuns();

    // One pass of one sector runs at a time, so all sectors share its lists.
    static inline MeshData lists;

    const TerrainMaterials& materials;
    // The land mesh's triangles run by kind, each run with its material.
    std::array<MeshRenderer*, LandRunCount> landRuns{};
};

} // namespace Game
