/*
 * Gathers the shares of a block of cells into shared lists and loads them into one mesh per pass.
 * Marking sets the flags; the four passes then read them, each through rebuild, which calls a
 * HexCellMeshData method per cell and gets its data back through AddMeshData.
 * TriangulateForeground has to run last, because it clears the flags the other passes test. Land
 * takes one more step: sortLandRuns groups its triangles by how much blending they need, so that
 * each group is drawn with its own material.
 */
#include "view/world/mesh/HexMesh.h"

#include "engine/render/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/mesh/TerrainMaterials.h"

#include <algorithm>

namespace Game {

void HexMesh::OnCreate() {
    const auto show = [this](const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
        auto& renderer = Object().Add<MeshRenderer>();
        renderer.Mesh = mesh;
        renderer.Material = material;
        return &renderer;
    };
    // Every run draws the same mesh. The renderers are kept because sortLandRuns sets the range of
    // triangles of each, so this must have run before the first land rebuild.
    for (int blend = 0; blend < LandRunCount; ++blend)
        landRuns[blend] = show(LandMesh, materials.Land[blend]);
    show(WaterMesh, materials.Water);
    show(WaterShoreMesh, materials.Shore);
    show(DarkenMesh, materials.Darken);
    show(ForegroundMesh, materials.Foreground);
    Object().Add<MeshCollider>().Mesh = LandMesh;
}

// Cells should be added from the nearest row to the farthest, as rebuild walks them backwards.
// Only a pointer is kept, so a cell has to outlive its use here.
void HexMesh::AddTerrain(TerrainCell& cell) {
    cell.ParentHexMesh = this;
    TerrainViewsInMesh.push_back(&cell);
}

void HexMesh::MarkDirty() {
    IsTerrainDirty = true;
    MarkDirtyFeatures();
}

void HexMesh::MarkDirtyFeatures() {
    // IsDirty is needed even for terrain: rebuild returns at once without it, whatever
    // IsTerrainDirty says.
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
    // A sector without cells has rebuilt nothing, so it keeps its marks until it has some.
    if (!TerrainViewsInMesh.empty())
        IsDirty = IsTerrainDirty = false;
}

void HexMesh::rebuild(Mesh& mesh, CellPass pass, VisibleStates leastSeen) {
    if (!IsDirty || TerrainViewsInMesh.empty())
        return;
    // The lists are static, so they still hold the previous pass, perhaps of another sector. The
    // vertex count passed below is where the next cell's indices start: after a cell with 30
    // vertices, the second one gets 30.
    lists.Clear();
    // The farthest row comes first, so nearer sprites are drawn over farther ones.
    for (auto cell = TerrainViewsInMesh.rbegin(); cell != TerrainViewsInMesh.rend(); ++cell)
        if ((*cell)->TerrainEntity->VisibleState >= leastSeen)
            ((*cell)->HexCellMeshData.*pass)(*this, static_cast<int>(lists.Vertices.size()));
    // Only the land is lit.
    const bool isLand = &mesh == LandMesh.get();
    // Must come before Set, since it reorders the triangles and rewrites part of UV2.
    if (isLand)
        sortLandRuns();
    mesh.Set(lists);
    if (isLand)
        mesh.RecalculateNormals();
}

void HexMesh::sortLandRuns() {
    // What the land material reads to decide what to blend: a third terrain in UV2, a second in the green channel.
    const auto kindOf = [](int32_t vertex) {
        // A vertex without UV2 counts as the costliest kind. SingleTerrain therefore implies that
        // the vertex has a UV2 entry, which the write in the second loop relies on.
        const bool third = vertex >= std::ssize(lists.UV2) || lists.UV2[vertex].x < 0.99f;
        const bool second = vertex < std::ssize(lists.Colors) && lists.Colors[vertex].G < 0.99f;
        return third ? ThreeTerrains : second ? TwoTerrains : SingleTerrain;
    };
    // Undoes the division by TextureScale in addAttributes: x 17.32 was stored as 1.732.
    const auto centerOf = [](int32_t vertex) { return TileCenterOf(lists.UV[vertex] * 10.0f); };
    std::vector<int32_t>& triangles = lists.Triangles;
    static std::vector<LandRun> kinds;
    static std::vector<bool> sharedWithOtherKinds;
    kinds.clear();
    sharedWithOtherKinds.assign(lists.Vertices.size(), false);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        // One corner that blends is enough to make the whole triangle blend, so the highest kind
        // wins. A strip between two cells of the same texture stays SingleTerrain, as its ends lie
        // in different tiles; a fan triangle becomes SingleTile.
        LandRun kind = std::max({kindOf(triangles[i]), kindOf(triangles[i + 1]), kindOf(triangles[i + 2])});
        // A tile's cell is convex, so a triangle whose corners all lie in one lies wholly in it.
        if (kind == SingleTerrain && lists.UV.size() == lists.Vertices.size() &&
            centerOf(triangles[i]) == centerOf(triangles[i + 1]) &&
            centerOf(triangles[i]) == centerOf(triangles[i + 2]))
            kind = SingleTile;
        // Kept for the second loop, which can't ask kindOf again: once a centre is written to UV2,
        // a value under 0.99 would read as a third terrain.
        kinds.push_back(kind);
        if (kind != SingleTile)
            for (size_t corner = i; corner < i + 3; ++corner)
                sharedWithOtherKinds[triangles[corner]] = true;
    }

    // Filled in a second loop because sharedWithOtherKinds is complete only when every triangle
    // has been seen.
    static std::array<std::vector<int32_t>, LandRunCount> sorted;
    for (auto& run : sorted)
        run.clear();
    for (size_t i = 0; i < triangles.size(); i += 3) {
        LandRun kind = kinds[i / 3];
        // Its corners' UV2 take the centre, which the other kinds would read as terrains.
        const auto shared = [&](size_t corner) { return sharedWithOtherKinds[triangles[corner]]; };
        // Writing the centre would spoil a vertex that a blending triangle also uses, so the
        // triangle gives up the tile kind instead.
        if (kind == SingleTile && (shared(i) || shared(i + 1) || shared(i + 2)))
            kind = SingleTerrain;
        else if (kind == SingleTile)
            for (size_t corner = i; corner < i + 3; ++corner)
                lists.UV2[triangles[corner]] = centerOf(triangles[corner]);
        sorted[kind].insert(sorted[kind].end(), &triangles[i], &triangles[i] + 3);
    }
    // Each triangle is in exactly one run, so the runs fill the list again without gaps. If the
    // first two hold 12 and 6 indices, they start at triangles 0 and 4, and the third at 6.
    size_t first = 0;
    for (int run = 0; run < LandRunCount; ++run) {
        std::ranges::copy(sorted[run], triangles.begin() + static_cast<std::ptrdiff_t>(first));
        landRuns[run]->FirstTriangle = first / 3;
        landRuns[run]->TriangleCount = sorted[run].size() / 3;
        first += sorted[run].size();
    }
}

// Indices are appended as they are, so the share must already count from the offset that rebuild
// passed to the cell.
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
