/*
 * Builds one cell's share of the land mesh in scratch: a flat top, strips to its neighbours and a
 * triangle where three cells meet. Triangulate passes one solid edge per direction to the fan and
 * to triangulateConnection, which hands triangulateCorner its three cells clockwise, lowest first.
 * Colours and texture coordinates match vertices only by their place in the lists, so addTriangle
 * and addQuad need one addAttributes per corner, in the same order. HexMesh::AddMeshData takes the
 * finished share at the end.
 */
#include "view/world/mesh/HexCellMeshData.h"

#include "view/world/TerrainCell.h"
#include "view/world/mesh/HexMesh.h"

// What the land material reads. A texture's code is a sixteenth of its id, and red always holds one.
//   ground   green 1; UV2 unused
//   bridge   green the far side's code, or 1 if it is the same; alpha how much of the far side shows; UV2 unused
//   corner   UV2 the other two codes; green, blue and alpha the weights of the three
namespace Game {
namespace {

// Both stay above the 0.99 under which HexMesh::sortLandRuns takes UV2.x for a third terrain's
// code.
constexpr glm::vec2 UnusedCodes{0.999f, 0.999f};

// Id 3 gives 0.1885. Id 15 gives 0.9385, still under the 0.99 that sortLandRuns tests for; 16
// would give 1.001 and read as no code.
float codeOf(const TerrainCell& cell) {
    return static_cast<float>(cell.TextureID) * 0.0625f + 0.001f;
}

// The texture follows the unperturbed grid.
void addAttributes(MeshData& lists, glm::vec3 point, Color color, glm::vec2 codes = UnusedCodes) {
    lists.Colors.push_back(color);
    // sortLandRuns multiplies by 10 to get the world position back, so TextureScale can't change
    // without it.
    lists.UV.emplace_back(point.x / HexMetrics::TextureScale, point.z / HexMetrics::TextureScale);
    lists.UV2.push_back(codes);
}

} // namespace

void HexCellMeshData::Triangulate(HexMesh& hexMesh, int hexMeshVerticesOffset) {
    updateInvalidMark();
    begin(hexMeshVerticesOffset);
    const glm::vec3 center = terrainCell.Position;
    for (const HexDirection direction : HexDirections) {
        const EdgeVertices edge(
            center + HexMetrics::GetFirstSolidCorner(direction), center + HexMetrics::GetSecondSolidCorner(direction));
        // A cell in the fog gets no top, yet still builds its strips towards seen neighbours in
        // the first three directions, since those cells leave the shared edge to it.
        if (terrainCell.TerrainEntity->VisibleState != VisibleStates::UndiscoveredBorder)
            triangulateEdgeFan(center, edge, codeOf(terrainCell));
        else if (!seenNeighborOfFog(direction))
            continue;

        // Every shared edge is built once, by the cell to the west of it.
        if (direction <= HexDirection::SE)
            triangulateConnection(direction, edge);
    }
    hexMesh.AddMeshData(scratch);
}

void HexCellMeshData::triangulateEdgeFan(glm::vec3 center, const EdgeVertices& edge, float code) {
    for (const auto& [from, to] : {std::pair{edge.V1, edge.V3}, std::pair{edge.V3, edge.V5}}) {
        addTriangle(center, from, to);
        for (const glm::vec3& point : {center, from, to})
            addAttributes(scratch, point, {code, 1, 1, 1});
    }
}

void HexCellMeshData::triangulateConnection(HexDirection direction, const EdgeVertices& edge) const {
    const TerrainCell* neighbor = terrainCell.GetNeighbor(direction);
    if (!neighbor)
        return;

    // The bridge spans both 0.2 margins, so it carries this cell's solid edge onto the
    // neighbour's. GetBridge is flat; the difference in height goes into y.
    glm::vec3 bridge = HexMetrics::GetBridge(direction);
    bridge.y = neighbor->Position.y - terrainCell.Position.y;
    const EdgeVertices farEdge(edge.V1 + bridge, edge.V5 + bridge);
    const float code = codeOf(terrainCell), farCode = codeOf(*neighbor);
    if (terrainCell.GetEdgeType(*neighbor) == HexEdgeType::Slope) {
        // With TerracesPerSlope at 0, step 1 already goes the whole way: step falls on farEdge and
        // the second strip has no width.
        const EdgeVertices step = EdgeVertices::TerraceLerp(edge, farEdge, 1);
        triangulateEdgeStrip(edge, code, step, farCode);
        triangulateEdgeStrip(step, code, farEdge, farCode);
    } else {
        triangulateEdgeStrip(edge, code, farEdge, farCode);
    }

    const TerrainCell* nextNeighbor = terrainCell.GetNeighbor(Next(direction));
    // Three cells share a corner, so two directions per cell cover them all; a third would build
    // corners twice.
    if (direction > HexDirection::E || !nextNeighbor)
        return;
    glm::vec3 nextPoint = edge.V5 + HexMetrics::GetBridge(Next(direction));
    nextPoint.y = nextNeighbor->Position.y;

    // Clockwise, starting with the lowest cell.
    const Corner own{edge.V5, terrainCell}, across{farEdge.V5, *neighbor}, next{nextPoint, *nextNeighbor};
    // The three calls are rotations of one order, which keeps the winding. With heights own 2,
    // across 1 and next 1, next isn't strictly lower than across, so across comes first.
    if (nextNeighbor->Elevation() < std::min(terrainCell.Elevation(), neighbor->Elevation()))
        triangulateCorner(next, own, across);
    else if (terrainCell.Elevation() <= neighbor->Elevation())
        triangulateCorner(own, across, next);
    else
        triangulateCorner(across, next, own);
}

void HexCellMeshData::triangulateEdgeStrip(
    const EdgeVertices& near, float nearCode, const EdgeVertices& far, float farCode) {
    // Equal ids give exactly equal codes, so comparing floats holds here. Green is then 1, which
    // sortLandRuns reads as a single terrain.
    const bool isUniform = nearCode == farCode;
    const Color farColor{nearCode, isUniform ? 1 : farCode, 1, 1};
    // Red and green are the same at all four corners, so only alpha changes across the strip, from
    // 0 at the near edge to 1 at the far one.
    const Color nearColor = farColor.WithAlpha(isUniform ? 1 : 0);
    const auto addHalf = [&](glm::vec3 EdgeVertices::*from, glm::vec3 EdgeVertices::*to) {
        addQuad(near.*from, near.*to, far.*from, far.*to);
        addAttributes(scratch, near.*from, nearColor);
        addAttributes(scratch, near.*to, nearColor);
        addAttributes(scratch, far.*from, farColor);
        addAttributes(scratch, far.*to, farColor);
    };
    addHalf(&EdgeVertices::V1, &EdgeVertices::V3);
    addHalf(&EdgeVertices::V3, &EdgeVertices::V5);
}

void HexCellMeshData::triangulateCorner(const Corner& bottom, const Corner& left, const Corner& right) {
    using enum HexEdgeType;
    // Terraces must start at the cell that has a slope to both others. With bottom 1, left 2 and
    // right 1 that is left, so the corners are turned to begin there.
    const HexEdgeType leftEdge = bottom.Cell.GetEdgeType(left.Cell), rightEdge = bottom.Cell.GetEdgeType(right.Cell);
    if (leftEdge == Slope && rightEdge == Slope)
        triangulateCornerTerraces(bottom, left, right);
    else if (leftEdge == Slope && rightEdge == Flat)
        triangulateCornerTerraces(left, right, bottom);
    else if (leftEdge == Flat && rightEdge == Slope)
        triangulateCornerTerraces(right, bottom, left);
    else if (leftEdge != Slope && rightEdge != Slope && left.Cell.GetEdgeType(right.Cell) != Slope)
        addCornerTriangle(bottom, left, right, 0);
}

void HexCellMeshData::triangulateCornerTerraces(const Corner& begin, const Corner& left, const Corner& right) {
    // One step of one takes both points all the way to left and right, and the weight from 1 to 0.
    addCornerTriangle(begin, {HexMetrics::TerraceLerp(begin.Point, left.Point, 1), left.Cell},
        {HexMetrics::TerraceLerp(begin.Point, right.Point, 1), right.Cell}, HexMetrics::TerraceLerp(1.0f, 0.0f, 1));
}

void HexCellMeshData::addCornerTriangle(
    const Corner& first, const Corner& second, const Corner& third, float otherWeight) {
    addTriangle(first.Point, second.Point, third.Point);
    const float code = codeOf(first.Cell);
    const glm::vec2 otherCodes{codeOf(second.Cell), codeOf(third.Cell)};
    // All three vertices carry the same codes, because a code blended between corners would name
    // some other texture. Only the weights differ, each corner having 1 for its own cell.
    addAttributes(scratch, first.Point, {code, 1, otherWeight, otherWeight}, otherCodes);
    addAttributes(scratch, second.Point, {code, otherWeight, 1, otherWeight}, otherCodes);
    addAttributes(scratch, third.Point, {code, otherWeight, otherWeight, 1}, otherCodes);
}

} // namespace Game
