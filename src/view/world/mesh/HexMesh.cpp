#include "view/world/mesh/HexMesh.h"

#include "engine/render/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/mesh/TerrainMaterials.h"

namespace Game {

void HexMesh::OnCreate() {
    const auto show = [this](const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
        auto& renderer = Object().Add<MeshRenderer>();
        renderer.Mesh = mesh;
        renderer.Material = material;
    };
    show(LandMesh, materials.Land);
    show(WaterMesh, materials.Water);
    show(WaterShoreMesh, materials.Shore);
    show(DarkenMesh, materials.Darken);
    show(ForegroundMesh, materials.Foreground);
    Object().Add<MeshCollider>().Mesh = LandMesh;
}

void HexMesh::AddTerrain(TerrainCell& cell) {
    cell.ParentHexMesh = this;
    TerrainViewsInMesh.push_back(&cell);
}

void HexMesh::MarkDirty() {
    IsTerrainDirty = true;
    MarkDirtyFeatures();
}

void HexMesh::MarkDirtyFeatures() {
    IsDirty = true;
    TerrainViewManager::Instance->HasDirtyMesh = true;
}

void HexMesh::Triangulate() {
    if (IsTerrainDirty)
        rebuild(*LandMesh, &HexCellMeshData::Triangulate);
    rebuild(*DarkenMesh, &HexCellMeshData::TriangulateDarkenedArea);
}

void HexMesh::TriangulateWater() {
    if (IsTerrainDirty)
        rebuild(*WaterMesh, &HexCellMeshData::TriangulateWater);
}

void HexMesh::TriangulateWaterShore() {
    if (IsTerrainDirty)
        rebuild(*WaterShoreMesh, &HexCellMeshData::TriangulateWaterShore);
}

void HexMesh::TriangulateForeground() {
    rebuild(*ForegroundMesh, &HexCellMeshData::TriangulateForeground, VisibleStates::Discovered);
    if (!TerrainViewsInMesh.empty())
        IsDirty = IsTerrainDirty = false;
}

void HexMesh::rebuild(Mesh& mesh, CellPass pass, VisibleStates leastSeen) {
    if (!IsDirty || TerrainViewsInMesh.empty())
        return;
    lists.Clear();
    // The farthest row comes first, so nearer sprites are drawn over farther ones.
    for (auto cell = TerrainViewsInMesh.rbegin(); cell != TerrainViewsInMesh.rend(); ++cell)
        if ((*cell)->TerrainEntity->VisibleState >= leastSeen)
            ((*cell)->HexCellMeshData.*pass)(*this, static_cast<int>(lists.Vertices.size()));
    mesh.Set(lists);
    mesh.RecalculateNormals();
}

void HexMesh::AddMeshData(const MeshData& share) {
    const auto append = [](auto& list, const auto& more) { list.insert(list.end(), more.begin(), more.end()); };
    append(lists.Triangles, share.Triangles);
    append(lists.Vertices, share.Vertices);
    append(lists.UV, share.UV);
    append(lists.UV2, share.UV2);
    append(lists.Colors, share.Colors);
}

void HexMesh::CleanAndDestroy() {
    Object().Destroy();
}

} // namespace Game
