#include "core/state/TimeManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Json.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"

namespace Model {

TimeManager::TimeManager() {
    EventManager::Instance().AddListener(this, &TimeManager::onSaveGameState);
    EventManager::Instance().AddListener(this, &TimeManager::onLoadGameState);
}

void TimeManager::Update(int64_t currentTicks) {
    OstrelProgressionManager::Instance().Update(currentTicks);
    if (saveData.LastUpdateTimeInTicks == 0 || saveData.GameEnded) {
        saveData.LastUpdateTimeInTicks = currentTicks;
        return;
    }

    const int64_t elapsed = Numeric::SaturatingSubtract(currentTicks, saveData.LastUpdateTimeInTicks);
    if (elapsed < TicksPerSecond)
        return;

    const int64_t seconds = std::min(elapsed / TicksPerSecond, MaxCatchUpSeconds);
    EntityManager::Instance().ProcessUpdates(seconds);
    Client::Instance().Upgrades.ProcessUpdates(seconds);
    Client::Instance().Inventory.ProcessUpdates(seconds);
    TerrainManager::Instance().ProcessUpdates(seconds);
    EventManager::Instance().Raise(ProcessGameUpdateEvent{.UpdatesToProcess = seconds});

    // The remainder comes from the full gap, so time beyond the catch-up limit is dropped, not owed.
    saveData.LastUpdateTimeInTicks = currentTicks - elapsed % TicksPerSecond;
}

void TimeManager::onSaveGameState(const GameStateSaveEvent& e) {
    e.GameState.TimeManager = Json::Write(saveData);
}

void TimeManager::onLoadGameState(const GameStateLoadEvent& e) {
    saveData = Json::ReadIfAny<SaveDataContainer>(e.GameState.TimeManager).value_or(SaveDataContainer{});
    saveData.LastUpdateTimeInTicks = std::min(saveData.LastUpdateTimeInTicks, Client::Instance().CurrentTicks);
    Client::LogWithSW("LoadGameState TimeManager Json");
    Client::LogWithSW("LoadGameState TimeManager");
}

} // namespace Model
