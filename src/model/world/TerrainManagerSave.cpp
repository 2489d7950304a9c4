/*
 * Turns the island into two JSON texts of the game state, one for the tiles and one for its size,
 * goal and hazard, and builds it again from them. Loading parses both texts and validates the
 * records before it clears the present island, then stores the tiles and sets the size and Info. A
 * record that breaks a rule ends the load with a DataError.
 */
#include "model/world/TerrainManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Json.h"

#include <fmt/core.h>

namespace Model {

namespace {

using TileRecords = std::vector<TerrainEntity::SaveDataContainer>;

bool isBelow(int value, int limit) {
    return value >= 0 && value < limit;
}

void validate(const TerrainInfo& info) {
    const auto isInside = [&](int x, int y) { return isBelow(x, info.Width) && isBelow(y, info.Height); };
    // The limit itself is a legal side, hence the added one: 128 passes and 129 does not.
    if (!isBelow(info.Width, MaxMapSide + 1) || !isBelow(info.Height, MaxMapSide + 1))
        throw DataError(fmt::format("the saved island has the size {} x {}", info.Width, info.Height));
    if (info.IslandNumber < 1)
        throw DataError(fmt::format("the saved island has the number {}", info.IslandNumber));
    // NoGoal in GoalX alone marks an island without a goal, and GoalY is then not looked at.
    if (info.GoalX != TerrainInfo::NoGoal && !isInside(info.GoalX, info.GoalY))
        throw DataError("the saved island's goal is off the map");
    if (info.HazardType == HazardTypes::Volcano && !isInside(info.HazardX, info.HazardY))
        throw DataError("the saved island's volcano is off the map");
    if (info.HazardType == HazardTypes::Flood && info.HazardX < 0)
        throw DataError("the saved island's flood is off the map");
}

void validate(const TerrainEntity::SaveDataContainer& tile, const TerrainInfo& info) {
    // An id is x + y * 128, so 300 is column 44 of row 2. Negative ids fail too, because C++ gives
    // the remainder the sign of the id: -1 leaves a column of -1, and -128 a row of -1.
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

    e.GameState.TerrainInfo = Json::Write(TerrainInfo{{.Width = MapWidth, .Height = MapHeight}, Info});
}

void TerrainManager::onLoadGameState(const GameStateLoadEvent& e) {
    const auto records = Json::ReadIfAny<TileRecords>(e.GameState.Terrain).value_or(TileRecords{});
    // A save without the record stands for an island of the largest size.
    const auto info = Json::ReadIfAny<TerrainInfo>(e.GameState.TerrainInfo)
                          .value_or(TerrainInfo{{.Width = MaxMapSide, .Height = MaxMapSide}, {}});
    validate(info);
    for (const auto& record : records)
        validate(record, info);
    Client::LogWithSW("LoadGameState TerrainManager Json");

    // This method changes nothing of the present island before this point, so a save refused above
    // leaves it as it was.
    ClearState();
    TotalLandCount = 0;
    for (const auto& record : records) {
        if (record.TerrainType != static_cast<int>(TerrainTypes::Water))
            ++TotalLandCount;
        if (!FindTerrainEntityById(record.Id))
            storeTile(TerrainEntity(record));
    }

    SetMapSize(info.Width, info.Height);
    Info = info;

    if (Info.HazardType == HazardTypes::Flood)
        readFloodZones();
    Client::LogWithSW("LoadGameState TerrainManager");
}

} // namespace Model
