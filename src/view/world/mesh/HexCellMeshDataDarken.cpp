#include "view/world/mesh/HexCellMeshData.h"

#include "model/world/TerrainManager.h"
#include "view/world/TerrainCell.h"
#include "view/world/mesh/HexMesh.h"

namespace Game {
namespace {

constexpr float FogHeight = 2.02f;
constexpr float OutlineHeight = 2.05f + 0.0005f;
constexpr float SelectionHeight = OutlineHeight + 0.0001f;

constexpr Color Shade = Color::Black.WithAlpha(0.8f);
constexpr Color GoalColor{0.75f, 0, 1};

// Channels may pass 1; the material clamps them.
constexpr Color brightened(Color color) {
    return {color.R + 0.3f, color.G + 0.3f, color.B + 0.3f, color.A + 0.3f};
}

constexpr Color domainColor(int domainId) {
    switch (domainId) {
    case Domain::Enemy: return {0.61f, 0.07f, 0.03f};
    case Domain::Ruins: return brightened({0.84f, 0.7f, 0.11f});
    case Domain::Ally: return {0.4f, 0.6f, 0.35f};
    default: return {0.07f, 0.09f, 0.43f};
    }
}

bool isTerrainInDomain(const TerrainCell& own, const TerrainCell& neighbor) {
    return neighbor.TerrainEntity->DomainId == own.TerrainEntity->DomainId;
}

bool isTerrainInGoal(const TerrainCell&, const TerrainCell& neighbor) {
    return neighbor.TerrainEntity->IsGoal;
}

bool isTerrainSelected(const TerrainCell&, const TerrainCell& neighbor) {
    return neighbor.IsSelected();
}

} // namespace

void HexCellMeshData::TriangulateDarkenedArea(HexMesh& hexMesh, int hexMeshVerticesOffset) {
    updateInvalidMark();
    begin(hexMeshVerticesOffset);
    const TerrainEntity& tile = *terrainCell.TerrainEntity;
    if (tile.VisibleState == VisibleStates::UndiscoveredBorder)
        triangulateUndiscovered(Color::Black);
    else if (isDimmed())
        triangulateUndiscovered(Shade);
    if (terrainCell.IsBorderOfWorld)
        darkenBeyondTheMap();
    if (!tile.IsUndiscovered())
        triangulateBorder();
    hexMesh.AddMeshData(scratch);
}

void HexCellMeshData::addOverlayTriangle(const std::array<glm::vec3, 3>& points, const std::array<Color, 3>& colors) {
    addTriangleUnperturbed(points[0], points[1], points[2]);
    for (const Color& color : colors) {
        scratch.Colors.push_back(color);
        scratch.UV.emplace_back(0, 0);
    }
}

void HexCellMeshData::triangulateUndiscovered(Color color, glm::vec3 displacement) const {
    glm::vec3 center = terrainCell.Position + displacement;
    center.y = FogHeight;
    const auto corner = [&](int index) { return center + HexMetrics::Corners[index]; };
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, {2, 3, 0}, {3, 5, 0}, {3, 4, 5}})
        addOverlayTriangle({corner(a), corner(b), corner(c)}, {color, color, color});
}

void HexCellMeshData::darkenBeyondTheMap() const {
    const int x = terrainCell.TerrainEntity->X, y = terrainCell.TerrainEntity->Y;
    const auto darken = [&](int column, int row) {
        triangulateUndiscovered(Shade, terrainCell.GetGridPositionInWorld(column, row) - terrainCell.Position);
    };
    const TerrainManager& terrain = TerrainManager::Instance();
    const bool isLastColumn = x == terrain.MapWidth - 1;

    if (x == 0 || isLastColumn)
        darken(x == 0 ? x - 1 : x + 1, y);
    if (y == 0 || y == terrain.MapHeight - 1) {
        const int rowOutside = y == 0 ? y - 1 : y + 1;
        darken(x, rowOutside);
        if (isLastColumn)
            darken(x + 1, rowOutside);
    }
}

void HexCellMeshData::triangulateBorder() const {
    const TerrainEntity& tile = *terrainCell.TerrainEntity;
    const glm::vec3 center{terrainCell.Position.x, OutlineHeight, terrainCell.Position.z};
    if (tile.DomainId != Domain::Unclaimed)
        buildBorderOutline(center, domainColor(tile.DomainId), isTerrainInDomain);
    else if (tile.IsGoal)
        buildBorderOutline(center, GoalColor, isTerrainInGoal);
    if (terrainCell.IsSelected())
        buildBorderOutline({center.x, SelectionHeight, center.z}, Color::White, isTerrainSelected);
}

// Two bands along each edge where the group ends: one that fades inward from the rim, and one that fades back in.
void HexCellMeshData::buildBorderOutline(
    glm::vec3 borderCenter, Color outlineColor, BorderRequirement belongsToGroup) const {
    std::array<bool, HexDirectionCount> continues{};
    for (const HexDirection direction : HexDirections) {
        const TerrainCell* neighbor = terrainCell.GetNeighbor(direction);
        continues[static_cast<size_t>(direction)] = neighbor && belongsToGroup(terrainCell, *neighbor);
    }

    // Where the group goes on past a corner, the band runs out to the rim to meet the neighbour's.
    const auto ringIndex = [&](int corner) {
        const bool continuesAfter = continues[corner % HexDirectionCount];
        const bool continuesBefore = continues[(corner + HexDirectionCount - 1) % HexDirectionCount];
        return 3 * corner + (continuesAfter ? 2 : continuesBefore ? 0 : 1);
    };

    const Color rimColor = brightened(outlineColor), faded = outlineColor.WithAlpha(0);
    for (int edge = 0; edge < HexDirectionCount; ++edge) {
        if (continues[edge])
            continue;
        const int from = ringIndex(edge), to = ringIndex(edge + 1);
        const glm::vec3 rimFrom = borderCenter + HexMetrics::Corners[edge];
        const glm::vec3 rimTo = borderCenter + HexMetrics::Corners[edge + 1];
        const glm::vec3 outerFrom = borderCenter + HexMetrics::DualOuterBorders[from];
        const glm::vec3 outerTo = borderCenter + HexMetrics::DualOuterBorders[to];
        const glm::vec3 innerFrom = borderCenter + HexMetrics::DualInnerBorders[from];
        const glm::vec3 innerTo = borderCenter + HexMetrics::DualInnerBorders[to];
        addOverlayTriangle({outerFrom, rimFrom, rimTo}, {faded, rimColor, rimColor});
        addOverlayTriangle({outerFrom, rimTo, outerTo}, {faded, rimColor, faded});
        addOverlayTriangle({innerFrom, outerFrom, outerTo}, {outlineColor, faded, faded});
        addOverlayTriangle({innerFrom, outerTo, innerTo}, {outlineColor, faded, outlineColor});
    }
}

} // namespace Game
