/*
 * Stores the island's tiles and finds them by position, id or distance. Each possible id has a
 * slot in terrainMap, isStored tells which slots belong to the present island, and tiles lists
 * those in the order they came. storeTile updates all three together, and the Find methods trust
 * the bit rather than the slot's contents. SetMapSize has to come before the first
 * CreateTerrainEntity, because positions are checked against it.
 */
#include "model/world/TerrainManager.h"

#include "core/state/GameEvents.h"
#include "model/world/CampaignMapInfo.h"
#include "model/world/EntityManager.h"
#include "model/world/HexCoordinates.h"
#include "model/world/MapFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Model {

// The slots must not be reallocated later: tiles and the structures' back pointers refer straight
// into them.
TerrainManager::TerrainManager() : terrainMap(MaxTileCount) {
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &TerrainManager::onSaveGameState);
    events.AddListener(this, &TerrainManager::onLoadGameState);
    events.AddListener(this, &TerrainManager::onGameCreated);
}

void TerrainManager::ClearState() {
    clearTiles();
    // Id 0 for the start time lets the next StartMap run, and that call zeroes the hazard
    // counters. PrepareMap supplies the map file and the hazard's position.
    Info.MapId = 0;
    Info.IslandNumber = 1;
    Info.MapStartTime = 0;
    Info.HazardType = HazardTypes::None;
    Info.GoalX = Info.GoalY = NoGoal;
    Info.HasLostFriendlyTribe = Info.HasLostAllDomain = false;
    floodZones.clear();
}

void TerrainManager::clearTiles() {
    // Clearing the bits only hides the slots, so a structure left in one would stay alive until
    // the slot is used again. This needs the list and must come before it is emptied.
    for (TerrainEntity* tile : tiles)
        tile->Structure = nullptr;
    tiles.clear();
    isStored.reset();
}

void TerrainManager::onGameCreated(const GameCreatedEvent&) {
    TotalLandCount = 0;
}

void TerrainManager::SetMapSize(int width, int height) {
    // Zero is accepted. A refused size leaves the old one in place.
    if (width < 0 || height < 0 || width > MAX_MAP_WIDTH || height > MAX_MAP_HEIGHT)
        throw std::out_of_range(fmt::format("Map size out of range ({} x {})", width, height));
    MapWidth = width;
    MapHeight = height;
}

TerrainEntity& TerrainManager::CreateTerrainEntity(TerrainTypes type, int x, int y, int height) {
    checkIfValidCoordinates(x, y);
    // A second tile in the same slot would replace the first and put its pointer into the list
    // twice.
    if (FindTerrainEntityAt(x, y))
        throw std::logic_error(fmt::format("There is already a tile at (x={}, y={})", x, y));
    if (type != TerrainTypes::Water)
        ++TotalLandCount;
    return storeTile({type, x, y, height});
}

TerrainEntity& TerrainManager::storeTile(TerrainEntity tile) {
    const auto slot = static_cast<size_t>(tile.Id);
    // Setting the bit throws for an id beyond the table, which keeps the unchecked index below
    // from being reached.
    isStored.set(slot);
    terrainMap[slot] = std::move(tile);
    return *tiles.emplace_back(&terrainMap[slot]);
}

void TerrainManager::PrepareMap(const CampaignMapInfo& info, int hazardX, int hazardY, int goalX, int goalY) {
    Info.IslandNumber = info.IslandNumber;
    Info.MapId = info.Id;
    Info.MapFileId = info.MapFileId;
    Info.HazardX = hazardX;
    Info.HazardY = hazardY;
    Info.GoalX = goalX;
    Info.GoalY = goalY;
}

void TerrainManager::MarkGoalTiles() {
    constexpr int GoalRadius = 2;
    // On a full hex grid radius 2 marks up to 1 + 6 + 12 = 19 tiles.
    if (Info.GoalX != NoGoal)
        for (TerrainEntity* tile : GetAllTerrainAt(Info.GoalX, Info.GoalY, 0, GoalRadius))
            tile->IsGoal = true;
}

void TerrainManager::checkIfValidCoordinates(int x, int y) const {
    if (!isOnMap(x, y))
        throw std::out_of_range(fmt::format("Terrain location out of range (x={}, y={})", x, y));
}

TerrainEntity& TerrainManager::GetTerrainEntityAt(int x, int y) {
    checkIfValidCoordinates(x, y);
    return GetTerrainEntityById(TileId(x, y));
}

TerrainEntity& TerrainManager::GetTerrainEntityById(int id) {
    if (TerrainEntity* tile = FindTerrainEntityById(id))
        return *tile;
    throw std::out_of_range(fmt::format("There is no tile with the id {}", id));
}

TerrainEntity* TerrainManager::FindTerrainEntityAt(int x, int y) {
    // The position is tested before it becomes an id, because an x of MaxMapSide in row 0 would
    // otherwise share its id with x = 0 in row 1.
    return isOnMap(x, y) ? FindTerrainEntityById(TileId(x, y)) : nullptr;
}

TerrainEntity* TerrainManager::FindTerrainEntityById(int id) {
    // A negative id becomes a huge slot number and fails the same size test as one that is too
    // large.
    const auto slot = static_cast<size_t>(id);
    return slot < terrainMap.size() && isStored[slot] ? &terrainMap[slot] : nullptr;
}

std::vector<TerrainEntity*> TerrainManager::GetAllTerrainAt(int centerX, int centerY, int minRadius, int maxRadius) {
    // Radius 0 goes through the throwing form, so a centre without a tile is an error here, while
    // wider bands just leave missing tiles out.
    if (minRadius == 0 && maxRadius == 0)
        return {&GetTerrainEntityAt(centerX, centerY)};

    // Keeps the loop bounds small for a huge radius. A negative one becomes -1, which makes both
    // loops empty.
    const int reach = std::clamp(maxRadius, -1, MaxMapSide);
    std::vector<TerrainEntity*> found;
    for (int x = centerX - reach; x <= centerX + reach; ++x) {
        for (int y = centerY - reach; y <= centerY + reach; ++y) {
            TerrainEntity* tile = FindTerrainEntityAt(x, y);
            if (!tile)
                continue;
            // The square holds more than the band: for radius 1 it has 9 positions, but only 7 lie
            // within one hex step.
            const int distance = HexCoordinates::DistanceBetweenTwoOffsetPositions(centerX, centerY, x, y);
            if (distance >= minRadius && distance <= maxRadius)
                found.push_back(tile);
        }
    }
    return found;
}

std::vector<TerrainEntity*> TerrainManager::GetAllTerrainWithEnemyType(EnemyTypes enemyType) const {
    std::vector<TerrainEntity*> found;
    for (const auto& entity : EntityManager::Instance().GetEnemyStructuresByType(enemyType))
        found.push_back(entity->TerrainEntity);
    return found;
}

const std::map<char, int>& TerrainManager::GetTileCharMap() {
    return MapFile::TileCharMap();
}

std::vector<std::string> TerrainManager::GetTerrainForMapDump() {
    std::vector<std::string> rows;
    // The highest y comes first, so y = 0 is the last row. A position without a tile makes the
    // lookup below throw.
    for (int y = MapHeight - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < MapWidth; ++x) {
            const TerrainEntity& tile = GetTerrainEntityAt(x, y);
            row += MapFile::TileCharacter(tile.TerrainType) + std::to_string(tile.Height);
        }
    }
    return rows;
}

} // namespace Model
