// The manager's life: clearing, saving, loading and the tick.

#include "model/world/EntityManager.h"

#include "core/data/DefinitionTable.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/DataError.h"
#include "core/util/Json.h"
#include "model/economy/StoredState.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/ProductionTick.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"

#include <fmt/core.h>

namespace Model {

namespace {

// Reads a saved list record by record, so that a list of any length is never held whole.
template <class Record>
void forEachSaved(const std::string& text, auto visit) {
    // Empty text stands for an empty list and is not handed to the parser.
    if (!text.empty())
        ForEachRecord<Record>(text, visit);
}

// A building or an enemy that the content has since dropped leaves its tile free.
bool isKnown(const StructureEntity::SaveDataContainer& record) {
    // Buildings and enemies are saved in one list, so an id may belong to either database. An id
    // that neither knows is reported and the load goes on without it.
    if (StructureDatabase::Instance().HasDefinition(record.Id) || EnemyDatabase::Instance().HasDefinition(record.Id))
        return true;
    StoredState::ReportUnknown("structure", record.Id);
    return false;
}

} // namespace

EntityManager::EntityManager() : production(std::make_unique<ProductionTick>()) {
    EventManager::Instance().AddListener(this, &EntityManager::onSaveGameState);
    EventManager::Instance().AddListener(this, &EntityManager::onPostLoadGameState);
}

// Defined here because ProductionTick is only declared in the header, and unique_ptr needs the
// complete type to destroy it.
EntityManager::~EntityManager() = default;

void EntityManager::ClearState() {
    // The tiles point back at their entities, so those links are cut while the list can still
    // reach the tiles. Clearing the list first would leave no way to find them.
    for (const auto& entity : structures)
        entity->TerrainEntity->Structure = nullptr;
    structures.clear();
    enemies.clear();
}

void EntityManager::StartNewCampaign() {
    ClearState();
    // Unlike ClearState alone, this also sets the campaign counters back to zero.
    saveData = {};
}

void EntityManager::ProcessUpdates(int64_t updatesToProcess) {
    // Zero or negative time runs no production and raises no event.
    if (updatesToProcess <= 0)
        return;

    if (Client::Instance().IsLoggingStartup())
        Client::LogWithSW("EntityManager - ProcessUpdates Start");
    EventManager::Instance().Raise(production->Run(structures, updatesToProcess));
    if (Client::Instance().IsLoggingStartup())
        Client::LogWithSW("EntityManager - ProcessUpdates End");
}

void EntityManager::onSaveGameState(const GameStateSaveEvent& e) {
    std::vector<StructureEntity::SaveDataContainer> records;
    records.reserve(structures.size());
    for (const auto& entity : structures)
        records.push_back(entity->GetSaveData());

    // Both lists are stored as JSON text inside the outer JSON. That lets loading read the small
    // outer record at once and then walk through each list separately.
    saveData.Structures = Json::Write(records);
    saveData.Enemies = Json::Write(enemies);
    e.GameState.EntityManager = Json::Write(saveData);
}

void EntityManager::onPostLoadGameState(const GameStatePostLoadEvent& e) {
    ClearState();
    // A save without this section gives zero counters and two empty lists, so the loops below do
    // nothing.
    saveData = Json::ReadIfAny<SaveDataContainer>(e.GameState.EntityManager).value_or(SaveDataContainer{});
    Client::LogWithSW("LoadGameState EntityManager Json");

    TerrainManager& terrain = TerrainManager::Instance();
    // The tiles must already be in TerrainManager when this runs. The structures come before the
    // powers, because a power is accepted only where an enemy already stands.
    forEachSaved<StructureEntity::SaveDataContainer>(saveData.Structures, [&](const auto& record) {
        TerrainEntity* tile = terrain.FindTerrainEntityById(record.TerrainId);
        // The buildings and the tiles are saved together, so a building without its tile means a damaged save.
        if (!tile)
            throw DataError(
                fmt::format("The save has no tile {} for the structure \"{}\"", record.TerrainId, record.Id));
        // A record for an occupied tile is skipped and does not replace what stands there.
        if (tile->InUse())
            return;
        if (isKnown(record))
            place(std::make_shared<StructureEntity>(record), *tile);
    });

    forEachSaved<PowerEntry>(saveData.Enemies, [&](const PowerEntry& entry) {
        const TerrainEntity* tile = terrain.FindTerrainEntityById(entry.Key);
        // Drops powers whose enemy was not restored, such as one that isKnown turned away. Going
        // through setPower keeps one entry for each tile: if a key occurs twice, the later value
        // counts, in the earlier one's position.
        if (tile && tile->Structure && tile->Structure->EnemyDefinition)
            setPower(entry.Key, entry.Value);
    });
    Client::LogWithSW("LoadGameState EntityManager");
}

} // namespace Model
