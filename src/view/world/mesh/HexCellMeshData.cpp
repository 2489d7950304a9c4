#include "view/world/mesh/HexCellMeshData.h"

#include "view/world/TerrainViewManager.h"

namespace Game {

void HexCellMeshData::begin(int hexMeshVerticesOffset) {
    scratch.Clear();
    verticesOffset = hexMeshVerticesOffset;
}

void HexCellMeshData::addTriangle(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    addTriangleUnperturbed(HexMetrics::Perturb(p1), HexMetrics::Perturb(p2), HexMetrics::Perturb(p3));
}

void HexCellMeshData::addTriangleUnperturbed(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    for (const glm::vec3& point : {p1, p2, p3}) {
        scratch.Triangles.push_back(verticesOffset + static_cast<int>(scratch.Vertices.size()));
        scratch.Vertices.push_back(point);
    }
}

void HexCellMeshData::addQuad(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec3 p4) {
    const int base = verticesOffset + static_cast<int>(scratch.Vertices.size());
    for (const glm::vec3& point : {p1, p2, p3, p4})
        scratch.Vertices.push_back(HexMetrics::Perturb(point));
    for (const int corner : {0, 2, 1, 1, 2, 3})
        scratch.Triangles.push_back(base + corner);
}

void HexCellMeshData::updateInvalidMark() {
    const TerrainViewManager& view = *TerrainViewManager::Instance;
    isMarkedInvalid =
        view.IsSelectingStructure && view.StructureToAttach && !view.CanPlaceOn(*terrainCell.TerrainEntity);
}

// A cell under full fog looks one direction further round when its own neighbour is hidden too.
const TerrainCell* HexCellMeshData::neighborBesideFog(HexDirection direction) const {
    const TerrainCell* neighbor = terrainCell.GetNeighbor(direction);
    return neighbor && !neighbor->TerrainEntity->IsUndiscovered() ? neighbor : terrainCell.GetNeighbor(Next(direction));
}

// A cell under full fog builds only the joints that it owes to a seen neighbour.
const TerrainCell* HexCellMeshData::seenNeighborOfFog(HexDirection direction) const {
    const TerrainCell* neighbor = direction <= HexDirection::SE ? neighborBesideFog(direction) : nullptr;
    return neighbor && !neighbor->TerrainEntity->IsUndiscovered() ? neighbor : nullptr;
}

} // namespace Game
