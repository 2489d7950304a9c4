/*
 * Builds a water cell's share of two meshes: the open surface, and the band between it and
 * neighbouring land. Both passes leave land cells at once and walk the six directions;
 * TriangulateWater covers the 0.6 hexagon and joins it to other water, while TriangulateWaterShore
 * fills the gap to the land's solid edge. The two meet along the edge given by the water corners,
 * so they must use the same corners and the same waterSurface height. Where the map ends,
 * borderPieces tells triangulateOpenWater what to add in place of absent neighbours.
 */
#include "view/world/mesh/HexCellMeshData.h"

#include "model/world/TerrainManager.h"
#include "view/world/TerrainCell.h"
#include "view/world/mesh/HexMesh.h"

namespace Game {
namespace {

// The second coordinate runs from 0 at the water to 1 at the coast.
constexpr glm::vec2 WaterSide{0, 0}, LandSide{0, 1};

// What open water adds in one direction to run on past the edge of the map.
struct BorderPieces {
    int Bridges = 0;
    bool HasCorner = false;
};

// Odd rows lie half a tile further east, so what is absent beside the first and last columns
// depends on the row. A corner is the one between the direction and the next clockwise.
BorderPieces borderPieces(const TerrainEntity& tile, HexDirection direction) {
    using enum HexDirection;
    constexpr BorderPieces None{}, Bridge{1, false}, Corner{0, true}, Both{1, true};
    const TerrainManager& terrain = TerrainManager::Instance();
    const bool isOddRow = tile.Y % 2 == 1, isBottom = tile.Y == 0, isTop = tile.Y == terrain.MapHeight - 1;

    if (tile.X == terrain.MapWidth - 1) {
        switch (direction) {
        // In an even row the north-east neighbour is on the map and gets the usual bridge; only
        // the corner towards the absent eastern cell is left to add.
        case NE: return isOddRow ? Both : Corner;
        case E: return Both;
        // An odd row adds no corner here, because the even row below adds that same one from its
        // north-east side.
        case SE: return isOddRow ? Bridge : isBottom ? Both : None;
        case SW: return isBottom ? Both : None;
        case W: return None;
        case NW: return isTop ? Both : None;
        }
    }
    if (tile.X == 0) {
        if (direction == SW)
            return isOddRow ? Corner : Both;
        if (direction == W)
            return Both;
        if (direction == NW)
            return {(isOddRow ? 0 : 1) + (isTop ? 1 : 0), isTop};
    }
    const bool facesSouth = direction == SE || direction == SW, facesNorth = direction == NE || direction == NW;
    return (isBottom && facesSouth) || (isTop && facesNorth) ? Both : None;
}

} // namespace

glm::vec3 HexCellMeshData::waterSurface() const {
    // The offset is -0.7, so subtracting it raises the surface 0.7 above the cell's Position.
    return terrainCell.Position - glm::vec3(0, HexMetrics::WaterElevationOffset, 0);
}

void HexCellMeshData::TriangulateWater(HexMesh& hexMesh, int hexMeshVerticesOffset) {
    if (!terrainCell.IsUnderwater())
        return;
    begin(hexMeshVerticesOffset);
    const bool isInFog = terrainCell.TerrainEntity->VisibleState == VisibleStates::UndiscoveredBorder;
    const glm::vec3 center = waterSurface();
    for (const HexDirection direction : HexDirections) {
        const TerrainCell* neighbor = isInFog ? seenNeighborOfFog(direction) : terrainCell.GetNeighbor(direction);
        // Outside the fog a null neighbour means the edge of the map and still gets water. In the
        // fog it only means there is nothing seen on that side.
        if (isInFog && !neighbor)
            continue;
        if (!neighbor || neighbor->IsUnderwater()) {
            triangulateOpenWater(direction, neighbor != nullptr);
        } else {
            const EdgeVertices edge(center + HexMetrics::GetFirstWaterCorner(direction),
                center + HexMetrics::GetSecondWaterCorner(direction));
            // Split at V3 because triangulateShoreBand has a vertex there too; a single triangle
            // would leave the two meshes with unlike edges.
            addTriangle(center, edge.V1, edge.V3);
            addTriangle(center, edge.V3, edge.V5);
        }
    }
    hexMesh.AddMeshData(scratch);
}

// When hasNeighbor is true the caller has already found that neighbour to be underwater, so the
// bridge below isn't tested again.
void HexCellMeshData::triangulateOpenWater(HexDirection direction, bool hasNeighbor) const {
    const glm::vec3 center = waterSurface();
    const glm::vec3 first = center + HexMetrics::GetFirstWaterCorner(direction);
    const glm::vec3 second = center + HexMetrics::GetSecondWaterCorner(direction);
    const glm::vec3 bridge = HexMetrics::GetWaterBridge(direction);
    const auto addPieces = [&](BorderPieces pieces) {
        // The bridge spans both 0.4 margins and ends where the neighbour's water hexagon begins,
        // or would begin past the edge of the map.
        for (int i = 0; i < pieces.Bridges; ++i)
            addQuad(first, second, first + bridge, second + bridge);
        if (pieces.HasCorner)
            addTriangle(second, second + bridge, second + HexMetrics::GetWaterBridge(Next(direction)));
    };

    addTriangle(center, first, second);
    if (terrainCell.IsBorderOfWorld)
        addPieces(borderPieces(*terrainCell.TerrainEntity, direction));
    // As on land, the western cell builds the shared bridge, and only the first two directions
    // build corners. The corner needs all three cells underwater; with land among them,
    // triangulateShoreBand fills it.
    if (direction <= HexDirection::SE && hasNeighbor) {
        const TerrainCell* nextNeighbor = terrainCell.GetNeighbor(Next(direction));
        addPieces({1, direction <= HexDirection::E && nextNeighbor && nextNeighbor->IsUnderwater()});
    }
}

void HexCellMeshData::TriangulateWaterShore(HexMesh& hexMesh, int hexMeshVerticesOffset) {
    if (!terrainCell.IsUnderwater())
        return;
    begin(hexMeshVerticesOffset);
    const bool isInFog = terrainCell.TerrainEntity->VisibleState == VisibleStates::UndiscoveredBorder;
    for (const HexDirection direction : HexDirections) {
        const TerrainCell* neighbor = isInFog ? neighborBesideFog(direction) : terrainCell.GetNeighbor(direction);
        // All six directions count here, unlike for bridges: only the water side of a coast builds
        // the band, so it can't be built twice.
        if (!neighbor || neighbor->IsUnderwater())
            continue;
        if (!isInFog || neighbor->TerrainEntity->VisibleState != VisibleStates::Undiscovered)
            triangulateShoreBand(direction, *neighbor);
    }
    hexMesh.AddMeshData(scratch);
}

void HexCellMeshData::triangulateShoreBand(HexDirection direction, const TerrainCell& land) const {
    const glm::vec3 center = waterSurface();
    const auto atSurface = [&](glm::vec3 point) { return glm::vec3(point.x, center.y, point.z); };
    const EdgeVertices water(
        center + HexMetrics::GetFirstWaterCorner(direction), center + HexMetrics::GetSecondWaterCorner(direction));
    // The land's edge runs clockwise round its own centre, against ours, so its second corner
    // comes first. Facing east, water.V1 is the northern end, and so is the second corner of the
    // land's western edge.
    const EdgeVertices coast(atSurface(land.Position + HexMetrics::GetSecondSolidCorner(Opposite(direction))),
        atSurface(land.Position + HexMetrics::GetFirstSolidCorner(Opposite(direction))));
    addQuad(water.V1, water.V3, coast.V1, coast.V3);
    addQuad(water.V3, water.V5, coast.V3, coast.V5);
    // Follows addQuad's order of corners: two on the water, then two on the coast.
    for (int quad = 0; quad < 2; ++quad)
        scratch.UV.insert(scratch.UV.end(), {WaterSide, WaterSide, LandSide, LandSide});

    // Only the corner after the band is filled. The one before it belongs to the previous
    // direction's band if land lies there, or to that neighbour's own band if it is water.
    if (const TerrainCell* next = terrainCell.GetNeighbor(Next(direction))) {
        // This is the third cell's corner at the meeting point. Facing east, the next cell is to
        // the south-east and Previous gives north-east, whose first corner is the north one. It is
        // inset 0.6 for water and 0.8 for land.
        const glm::vec3 corner = next->IsUnderwater() ? HexMetrics::GetFirstWaterCorner(Previous(direction))
                                                      : HexMetrics::GetFirstSolidCorner(Previous(direction));
        addTriangle(water.V5, coast.V5, atSurface(next->Position + corner));
        scratch.UV.insert(scratch.UV.end(), {WaterSide, LandSide, next->IsUnderwater() ? WaterSide : LandSide});
    }
}

} // namespace Game
