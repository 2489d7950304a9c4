#include "core/state/TimeManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"

#include <fmt/core.h>

#include <typeinfo>

namespace Model {

TimeManager::TimeManager() {
    EventManager::Instance().AddListener(this, &TimeManager::onSaveGameState);
    EventManager::Instance().AddListener(this, &TimeManager::onLoadGameState);
}

void TimeManager::Update(int64_t currentTicks) {
    // A step or a listener that fails costs only its own share of the work.
    const auto run = [this](std::string_view step, const std::function<void()>& work) {
        EventManager::RunStep(work, [&](const std::exception& failure) { reportFailure(step, failure); });
    };

    run("progression", [&] { OstrelProgressionManager::Instance().Update(currentTicks); });
    if (saveData.LastUpdateTimeInTicks == 0 || saveData.GameEnded) {
        saveData.LastUpdateTimeInTicks = currentTicks;
        return;
    }

    const int64_t elapsed = Numeric::SaturatingSubtract(currentTicks, saveData.LastUpdateTimeInTicks);
    if (elapsed < TicksPerSecond)
        return;

    const int64_t seconds = std::min(elapsed / TicksPerSecond, MaxCatchUpSeconds);
    // The remainder comes from the full gap, so time beyond the catch-up limit is dropped, not owed. The clock moves
    // before anything runs, so that no failure below can hand the same seconds out again.
    saveData.LastUpdateTimeInTicks = currentTicks - elapsed % TicksPerSecond;

    run("production", [&] { EntityManager::Instance().ProcessUpdates(seconds); });
    run("research", [&] { Client::Instance().Upgrades.ProcessUpdates(seconds); });
    run("inventory", [&] { Client::Instance().Inventory.ProcessUpdates(seconds); });
    run("hazards", [&] { TerrainManager::Instance().ProcessUpdates(seconds); });
    run("update", [&] { EventManager::Instance().Raise(ProcessGameUpdateEvent{.UpdatesToProcess = seconds}); });
}

void TimeManager::reportFailure(std::string_view step, const std::exception& failure) {
    // The same fault comes back every second, often with other figures in its text, so it is known by where it
    // happened and by its kind.
    if (reportedFailures.emplace(step, typeid(failure).name()).second)
        Log::Error(fmt::format("The game clock's {} step failed: {}", step, failure.what()));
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
