/*
 * Turns game events into tests of the campaign's and the island's objectives, and moves both in
 * and out of saves. The handlers hold no rules of their own: they pass an id or an objective type
 * to a method that tests the condition and records the result in saveData. Flags are found by
 * position, so the lists must be padded before a handler runs, which both clearing and loading see
 * to. The start of a game tests the conditions again, to catch what no event reported.
 */
#include "model/goals/ObjectiveManager.h"

#include "core/state/GameEvents.h"
#include "model/economy/research/UpgradeDefinition.h"
#include "model/goals/SavedState.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainManager.h"

namespace Model {
namespace {

// Where saves kept the campaign's flags before there were map objectives.
struct OldSaveDataContainer {
    std::vector<bool> WinningConditionUnlocked;
    std::vector<bool> WinningConditionCompleted;
    BOOST_DESCRIBE_CLASS(OldSaveDataContainer, (), (WinningConditionUnlocked, WinningConditionCompleted), (), ())
};

} // namespace

// Clearing before registering means that the first event to arrive already finds a flag for every
// campaign objective.
ObjectiveManager::ObjectiveManager() {
    ClearState();

    const auto listen = [this](auto handler) { EventManager::Instance().AddListener(this, handler); };
    listen(&ObjectiveManager::onSaveGameState);
    listen(&ObjectiveManager::onLoadGameState);
    listen(&ObjectiveManager::onGameStarted);
    listen(&ObjectiveManager::onUpgradeReceived);
    listen(&ObjectiveManager::onUpgradeCompleted);
    listen(&ObjectiveManager::onStructureBuilt);
    listen(&ObjectiveManager::onCombatVictory);
    listen(&ObjectiveManager::onRelicCollectionCompleted);
    listen(&ObjectiveManager::onTerrainExplored);
    listen(&ObjectiveManager::onAssist);
    listen(&ObjectiveManager::onGameUpdate);
}

// The reset empties the flag lists, so the padding has to follow it. The island's list stays empty
// until StartMap or a load fills it.
void ObjectiveManager::ClearState() {
    saveData = {};
    currentMapObjectives.clear();
    padCampaignFlags();
}

void ObjectiveManager::onSaveGameState(const GameStateSaveEvent& e) {
    e.GameState.ObjectiveManager = Json::Write(saveData);
}

void ObjectiveManager::onLoadGameState(const GameStateLoadEvent& e) {
    saveData = ReadSavedState<SaveDataContainer>("ObjectiveManager", e.GameState.ObjectiveManager);
    // Saves only ever write this part empty now, so a damaged one holds nothing worth the island.
    const auto old =
        Json::ReadIfAny<Json::Droppable<std::optional<OldSaveDataContainer>>>(e.GameState.WinningConditionsManager);
    // The older flags replace the newer lists whole instead of merging with them. Padding waits
    // until after this step, since an old list may be shorter than the enum.
    if (old && old->Value) {
        saveData.CampaignObjectiveUnlocked = old->Value->WinningConditionUnlocked;
        saveData.CampaignObjectiveCompleted = old->Value->WinningConditionCompleted;
    }
    padCampaignFlags();
    // The list of objectives is not saved. It is rebuilt from the saved objective number, so
    // saveData must be in place first.
    setCurrentMapObjectives();
    replaceLostSupply();
}

void ObjectiveManager::onGameStarted(const GameStartedEvent&) {
    recheckCampaignObjectives();
    // Until the island's clock runs, the map objective is still that of the last island.
    if (TerrainManager::Instance().Info.MapStartTime != 0)
        CheckAllObjectives();
    // Runs last so that the list includes what the recheck above has just completed.
    reportCompletedCampaignObjectives();
}

void ObjectiveManager::onUpgradeReceived(const ResearchReceivedEvent& e) {
    completeCampaignObjectiveFromUpgradeCompleted(e.Id);
}

void ObjectiveManager::onUpgradeCompleted(const ResearchCompletedEvent& e) {
    completeCampaignObjectiveFromUpgradeCompleted(e.Definition->Id);
    completeMapObjectiveIfActive(MapObjectiveTypes::ResearchObject);
}

void ObjectiveManager::onStructureBuilt(const StructureBuiltEvent& e) {
    completeCampaignObjectiveFromStructureCompleted(e.Structure->Definition->Id);
    completeMapObjectiveIfActive(MapObjectiveTypes::EscapeIsland);
    completeMapObjectiveIfActive(MapObjectiveTypes::IdealSpot);
}

// An island has one of these four objectives at most, so at least three of the calls end at the
// lookup in completeMapObjectiveIfActive.
void ObjectiveManager::onCombatVictory(const CombatVictoryEvent&) {
    completeCampaignObjectiveFromCombat();
    completeMapObjectiveIfActive(MapObjectiveTypes::DefeatAllEnemies);
    completeMapObjectiveIfActive(MapObjectiveTypes::DefeatAllBases);
    completeMapObjectiveIfActive(MapObjectiveTypes::Assault);
    completeMapObjectiveIfActive(MapObjectiveTypes::TidesOfResistance);
}

void ObjectiveManager::onRelicCollectionCompleted(const RelicCollectionCompletedEvent& e) {
    unlockCampaignObjectiveFromCollection(e.Id);
}

void ObjectiveManager::onTerrainExplored(const TerrainExploredEvent&) {
    checkExploreMapCampaignObjective();
}

void ObjectiveManager::onAssist(const AssistResultsEvent&) {
    completeMapObjectiveIfActive(MapObjectiveTypes::SaveTribe);
    completeMapObjectiveIfActive(MapObjectiveTypes::RebuildTribe);
}

// Production is a rate that no other handler here watches, so it is tested on each update. On
// other islands the call stops at the lookup.
void ObjectiveManager::onGameUpdate(const ProcessGameUpdateEvent&) {
    completeMapObjectiveIfActive(MapObjectiveTypes::ManufacturingCity);
}

} // namespace Model
