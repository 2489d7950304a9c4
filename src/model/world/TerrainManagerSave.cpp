#include "model/world/TerrainManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Json.h"

#include <fmt/core.h>

namespace Model {

// Everything about the island that is not a tile. The defaults stand in for a save that lacks the record.
struct TerrainInfo {
    int Width = MaxMapSide;
    int Height = MaxMapSide;
    int MapId = 0;
    int MapFileId = 0;
    int64_t MapStartTime = 0;
    int IslandNumber = 1;
    HazardTypes HazardType = HazardTypes::None;
    int HazardTriggerCount = 0;
    int HazardX = 0;
    int HazardY = 0;
    int HazardCount = 0;
    int HazardCountMax = 0;
    bool HasLostFriendlyTribe = false;
    bool HasLostAllDomain = false;
    int GoalX = TerrainManager::NoGoal;
    int GoalY = TerrainManager::NoGoal;
    BOOST_DESCRIBE_CLASS(TerrainInfo, (),
        (Width, Height, MapId, MapFileId, MapStartTime, IslandNumber, HazardType, HazardTriggerCount, HazardX, HazardY,
            HazardCount, HazardCountMax, HasLostFriendlyTribe, HasLostAllDomain, GoalX, GoalY),
        (), ())
};

namespace {

using TileRecords = std::vector<TerrainEntity::SaveDataContainer>;

bool isBelow(int value, int limit) {
    return value >= 0 && value < limit;
}

void validate(const TerrainInfo& info) {
    const auto isInside = [&](int x, int y) { return isBelow(x, info.Width) && isBelow(y, info.Height); };
    if (!isBelow(info.Width, MaxMapSide + 1) || !isBelow(info.Height, MaxMapSide + 1))
        throw DataError(fmt::format("the saved island has the size {} x {}", info.Width, info.Height));
    if (info.IslandNumber < 1)
        throw DataError(fmt::format("the saved island has the number {}", info.IslandNumber));
    if (info.GoalX != TerrainManager::NoGoal && !isInside(info.GoalX, info.GoalY))
        throw DataError("the saved island's goal is off the map");
    if (info.HazardType == HazardTypes::Volcano && !isInside(info.HazardX, info.HazardY))
        throw DataError("the saved island's volcano is off the map");
    if (info.HazardType == HazardTypes::Flood && info.HazardX < 0)
        throw DataError("the saved island's flood is off the map");
}

void validate(const TerrainEntity::SaveDataContainer& tile, const TerrainInfo& info) {
    if (!isBelow(tile.Id % MaxMapSide, info.Width) || !isBelow(tile.Id / MaxMapSide, info.Height))
        throw DataError(fmt::format("the saved tile {} is off the map", tile.Id));
    if (!isBelow(tile.TerrainType, TerrainTypeCount) ||
        !isBelow(tile.VisibleState, static_cast<int>(VisibleStates::COUNT)))
        throw DataError(fmt::format("the saved tile {} has an unknown terrain or state of sight", tile.Id));
}

} // namespace

void TerrainManager::onSaveGameState(const GameStateSaveEvent& e) {
    TileRecords records;
    records.reserve(tiles.size());
    for (const TerrainEntity* tile : tiles)
        records.push_back(tile->SaveData());
    // No text at all tells the next start that there is no island to continue on.
    e.GameState.Terrain = records.empty() ? "" : Json::Write(records);

    e.GameState.TerrainInfo = Json::Write(
        TerrainInfo{MapWidth, MapHeight, MapId, MapFileId, MapStartTime, IslandNumber, HazardType, HazardTriggerCount,
            HazardX, HazardY, HazardCount, HazardCountMax, HasLostFriendlyTribe, HasLostAllDomain, GoalX, GoalY});
}

void TerrainManager::onLoadGameState(const GameStateLoadEvent& e) {
    const auto records = Json::ReadIfAny<TileRecords>(e.GameState.Terrain).value_or(TileRecords{});
    const auto info = Json::ReadIfAny<TerrainInfo>(e.GameState.TerrainInfo).value_or(TerrainInfo{});
    validate(info);
    for (const auto& record : records)
        validate(record, info);
    Client::LogWithSW("LoadGameState TerrainManager Json");

    ClearState();
    TotalLandCount = 0;
    for (const auto& record : records) {
        if (record.TerrainType != static_cast<int>(TerrainTypes::Water))
            ++TotalLandCount;
        if (!FindTerrainEntityById(record.Id))
            storeTile(TerrainEntity(record));
    }

    SetMapSize(info.Width, info.Height);
    MapId = info.MapId;
    MapFileId = info.MapFileId;
    MapStartTime = info.MapStartTime;
    IslandNumber = info.IslandNumber;
    HazardType = info.HazardType;
    HazardTriggerCount = info.HazardTriggerCount;
    HazardX = info.HazardX;
    HazardY = info.HazardY;
    HazardCount = info.HazardCount;
    HazardCountMax = info.HazardCountMax;
    HasLostFriendlyTribe = info.HasLostFriendlyTribe;
    HasLostAllDomain = info.HasLostAllDomain;
    GoalX = info.GoalX;
    GoalY = info.GoalY;

    if (HazardType == HazardTypes::Flood)
        readFloodZones();
    Client::LogWithSW("LoadGameState TerrainManager");
}

} // namespace Model
