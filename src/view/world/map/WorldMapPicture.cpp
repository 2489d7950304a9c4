#include "view/world/map/WorldMapPicture.h"

#include "model/world/EnemyDefinition.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainDatabase.h"
#include "model/world/TerrainManager.h"

#include <set>

namespace Game {
namespace {

using Landmark = WorldMapPicture::Landmark;

constexpr int TroopBlockSide = 8;
// An enemy with a smaller domain is a troop.
constexpr int BaseDomainRadius = 2;

glm::ivec2 mapSize() {
    return {TerrainManager::Instance().MapWidth, TerrainManager::Instance().MapHeight};
}

// Odd rows stick out by half a cell.
glm::ivec2 drawnSize(int cellSize) {
    return {static_cast<int>(cellSize * (mapSize().x + 0.5)), cellSize * mapSize().y};
}

Color32 blended(Color32 ground, Color32 tint) {
    const auto mean = [](int a, int b) { return static_cast<uint8_t>((a + b) / 2); };
    return {mean(ground.R, tint.R), mean(ground.G, tint.G), mean(ground.B, tint.B), tint.A};
}

bool isFreeOrClaims(const TerrainEntity& tile, int leastRadius) {
    return !tile.Structure ||
           (tile.Structure->EnemyDefinition && tile.Structure->EnemyDefinition->DomainRadius >= leastRadius);
}

Color32 colorOf(const TerrainEntity& tile, Color32 ground, bool showDomain) {
    if (tile.VisibleState == VisibleStates::Discovered)
        return blended(ground, {0, 0, 0, 128});
    if (showDomain && tile.DomainId == Domain::Player)
        return blended(ground, {30, 50, 255, 255});
    if (showDomain && tile.DomainId == Domain::Enemy && isFreeOrClaims(tile, BaseDomainRadius))
        return blended(ground, {255, 0, 0, 255});
    if (showDomain && tile.DomainId == Domain::Ally && isFreeOrClaims(tile, 1))
        return blended(ground, {0, 255, 0, 255});
    return ground;
}

} // namespace

WorldMapPicture::WorldMapPicture()
    : CellSize(static_cast<int>(Side / (std::max(mapSize().x, mapSize().y) + 0.5))),
      Offset((Side - drawnSize(CellSize)) / 2) {}

glm::ivec2 WorldMapPicture::cornerOf(int x, int y) const {
    return Offset + glm::ivec2(x * CellSize + (y % 2 == 1 ? CellSize / 2 : 0), y * CellSize);
}

Bitmap WorldMapPicture::Draw(bool showDomain) const {
    std::array<TerrainColor, TerrainTypeCount> terrainColors;
    terrainColors.fill({0, 0, 0, 0});
    TerrainDatabase::Instance().FillColorArray(terrainColors);
    Bitmap picture(Side, Side);
    for (const TerrainEntity* tile : TerrainManager::Instance().GetTerrainCollection()) {
        if (tile->IsUndiscovered())
            continue;
        const auto [red, green, blue, alpha] = terrainColors[static_cast<size_t>(tile->TerrainType)];
        const Color32 color = colorOf(*tile, {red, green, blue, alpha}, showDomain);
        const glm::ivec2 corner = cornerOf(tile->X, tile->Y);
        for (int y = corner.y; y < corner.y + CellSize; ++y)
            std::fill_n(&picture.At(corner.x, Side - 1 - y), CellSize, color);
    }
    return picture;
}

std::vector<WorldMapPicture::Marker> WorldMapPicture::Markers() const {
    std::vector<Marker> markers;
    std::set<int> blocksWithTroops;
    for (const TerrainEntity* tile : TerrainManager::Instance().GetTerrainCollection()) {
        if (tile->VisibleState != VisibleStates::Explored || !tile->Structure)
            continue;
        const auto mark = [&](Landmark kind) { markers.push_back({kind, CenterOf(tile->X, tile->Y)}); };
        const EnemyDefinition* enemy = tile->Structure->EnemyDefinition.get();
        if (tile->Structure->Definition->IsRuins)
            mark(Landmark::Ruins);
        else if (!enemy && tile->Structure->Definition->IsDomainGenerator)
            mark(Landmark::PlayerBase);
        else if (enemy && enemy->DomainRadius >= BaseDomainRadius)
            mark(enemy->DomainId == Domain::Ally ? Landmark::FriendlyBase : Landmark::Enemy);
        else if (enemy && enemy->EnemyTypeEnum != EnemyTypes::FriendlyConstruction &&
                 blocksWithTroops.insert(TileId(tile->X / TroopBlockSide, tile->Y / TroopBlockSide)).second)
            mark(Landmark::Enemy);
    }
    return markers;
}

std::optional<glm::ivec2> WorldMapPicture::TileAt(glm::vec2 point) const {
    const glm::vec2 inside = point - glm::vec2(Offset), drawn = drawnSize(CellSize);
    if (inside.x < 0 || inside.y < 0 || inside.x >= drawn.x || inside.y >= drawn.y)
        return std::nullopt;
    const int row = static_cast<int>(inside.y) / CellSize;
    const int column = (static_cast<int>(inside.x) - (row % 2 == 1 ? CellSize / 2 : 0)) / CellSize;
    return glm::ivec2(std::min(column, mapSize().x - 1), row);
}

} // namespace Game
