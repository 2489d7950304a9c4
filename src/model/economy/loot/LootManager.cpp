/*
 * Keeps the count of relics left to find and the plans that have dropped, and carries both through
 * the saved game state. A new island draws the count, and each relic found takes one off.
 */
#include "model/economy/loot/LootManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Json.h"
#include "core/util/Numeric.h"
#include "model/economy/StoredState.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/world/StructureDatabase.h"

namespace Model {

// The handlers are reached through these registrations, so events raised before construction are
// missed.
LootManager::LootManager() {
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &LootManager::onRelicFound);
    events.AddListener(this, &LootManager::onSaveGameState);
    events.AddListener(this, &LootManager::onLoadGameState);
}

void LootManager::StartNewIsland() {
    const VariablesDefinition& variables = *Client::Instance().CurrentVariables;
    // Keeps the bounds in order: a minimum of 5 and a maximum of 3 give Next(5, 6). The added 1
    // saturates, so the largest maximum cannot overflow.
    const int most = std::max(variables.MinRelics, variables.MaxRelics);
    saveData.RelicsRemaining = Client::Instance().ViewRandom.Next(variables.MinRelics, Numeric::SaturatingAdd(most, 1));
}

void LootManager::onRelicFound(const RelicFoundEvent&) {
    // The count stops at 0, however many relics are reported.
    if (saveData.RelicsRemaining > 0)
        --saveData.RelicsRemaining;
}

void LootManager::onSaveGameState(const GameStateSaveEvent& e) {
    e.GameState.LootManager = Json::Write(saveData);
}

void LootManager::onLoadGameState(const GameStateLoadEvent& e) {
    // Without a stored text the data starts afresh, so nothing carries over from the state before.
    saveData = Json::ReadIfAny<SaveDataContainer>(e.GameState.LootManager).value_or(SaveDataContainer{});
    // A plan is for a building or for a research.
    StoredState::KeepKnownIds(saveData.DroppedPlans, "plan", [](std::string_view id) {
        return StructureDatabase::Instance().HasDefinition(id) || UpgradeDatabase::Instance().DoesDefinitionIdExist(id);
    });
    Client::LogWithSW("LoadGameState LootManager Json");
    Client::LogWithSW("LoadGameState LootManager");
}

} // namespace Model
