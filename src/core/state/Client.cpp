/*
 * Holds the model's shared state together: it creates the managers, steps them each frame, resets
 * them for a new island and keeps the player's record. Game time is the device clock plus an
 * offset, which is taken from the server's time when a record arrives. The clock is refreshed
 * before anything that reads it, so that one step works with one value of CurrentTicks.
 */
#include "core/state/Client.h"

#include "core/state/GameEvents.h"
#include "core/state/ModelHost.h"
#include "core/state/TimeManager.h"
#include "core/util/DeviceClock.h"
#include "core/util/Log.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/loot/LootManager.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/relics/RelicManager.h"
#include "model/economy/research/UnlockManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/goals/ObjectiveManager.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/StatTracker.h"
#include "model/goals/StoreManager.h"
#include "model/goals/TutorialManager.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "net/commands/PlayerSessionData.h"

#include <bit>
#include <utility>

namespace Model {

Client::Client()
    : inventory(std::make_unique<Model::Inventory>()),
      upgrades(std::make_unique<Model::Upgrades>()),
      playerSessionData(std::make_unique<PlayerSessionData>()) {
    // The clock comes first because NewRandom takes its seed from it. The offset is still zero
    // here, so this is plain device time.
    refreshClock();
    NewRandom();

    // Managers subscribe as they are created, so this is also the order in which they save, load and hear events.
    EntityManager::EnsureInstance();
    LootManager::EnsureInstance();
    RelicManager::EnsureInstance();
    TerrainManager::EnsureInstance();
    TimeManager::EnsureInstance();
    TutorialManager::EnsureInstance();
    UnlockManager::EnsureInstance();
    ObjectiveManager::EnsureInstance();
    StatTracker::EnsureInstance();
    StoreManager::EnsureInstance();
    RetentionManager::EnsureInstance();
    OstrelProgressionManager::EnsureInstance();
}

// Defined here, where the types behind the unique pointers are complete; the header only declares
// them.
Client::~Client() = default;

// Saturating, so an extreme offset stops at the limit of the range instead of wrapping round.
void Client::refreshClock() {
    CurrentTicks = Numeric::SaturatingAdd(DeviceClock::UtcTicks(), serverOffset);
}

void Client::Update() {
    refreshClock();
    TimeManager::Instance().Update(CurrentTicks);
    Inventory.Update();
}

void Client::ClearRuntimeState() {
    refreshClock();
    ViewRandom = FastRandom(Numeric::Low32(CurrentTicks));

    Inventory.ClearStateForNewGame();
    Upgrades.ClearStateForNewGame();
    TerrainManager::Instance().ClearStateForNewGame();
    EntityManager::Instance().ClearState();
    TimeManager::Instance().ClearStateForNewGame();
    TutorialManager::Instance().ClearStateForNewGame();
    LootManager::Instance().ClearStateForNewGame();
    UnlockManager::Instance().ClearStateForNewGame();
    ObjectiveManager::Instance().ClearStateForNewGame();
    RelicManager::Instance().ClearStateForNewGame();
    StatTracker::Instance().ClearStateForNewGame();
    StoreManager::Instance().ClearStateForNewGame();
    RetentionManager::Instance().ClearStateForNewGame();
    // The views are cleared last, when the model behind them has already been reset.
    ModelHost::Current().ClearViewsForNewGame();
}

void Client::NewRandom(int32_t seed) {
    ViewRandom = FastRandom(seed);
    LastRandomSeed = seed;
}

void Client::NewRandom() {
    NewRandom(Numeric::Low32(CurrentTicks));
}

// Replaces the record in place, so references to it stay valid.
void Client::SetPlayerSessionData(PlayerSessionData record) {
    *playerSessionData = std::move(record);
    // Always derived from the id in the record, whatever bytes came with it.
    playerSessionData->PlayerBytes = GetPlayerIdBytes();
    // If the server says 1000 and the device 940, the offset is 60; when the device reaches 950,
    // the game clock reads 1010.
    serverOffset = Numeric::SaturatingSubtract(playerSessionData->SessionTime, DeviceClock::UtcTicks());
    refreshClock();
}

void Client::SyncPlayerSessionData() {
    // The event only refers to the record, so a listener must copy what it wants to keep.
    EventManager::Instance().Raise(SyncInitialSessionDataEvent{.SessionData = *playerSessionData});
}

bool Client::IsClientOutOfDate() const {
    // Any difference counts, whether the server is older or newer.
    return playerSessionData->ServerVersion != PlayerSessionData::SupportedServerVersion;
}

int32_t Client::GetPlayerId() const {
    return playerSessionData->PlayerId;
}

std::array<uint8_t, 4> Client::GetPlayerIdBytes() const {
    static_assert(std::endian::native == std::endian::little, "requests carry the lowest byte first");
    // Id 258 (0x0102) gives the bytes 2, 1, 0, 0.
    return std::bit_cast<std::array<uint8_t, 4>>(GetPlayerId());
}

bool Client::TakeQueuedSave() {
    // Reading clears the request, so several QueueSave calls before it lead to one save.
    return std::exchange(queueSave, false);
}

// Unlike the functions below, this writes even when diagnostics are off.
void Client::LogWithSW(std::string_view text) {
    ::Log::Info(text);
}

void Client::Log(std::string_view text) {
    if (::Log::AreDiagnosticsEnabled())
        ::Log::Info(text);
}

void Client::LogWarning(std::string_view text) {
    if (::Log::AreDiagnosticsEnabled())
        ::Log::Warning(text);
}

void Client::LogError(std::string_view text) {
    if (::Log::AreDiagnosticsEnabled())
        ::Log::Error(text);
}

void Client::LogWithSWEnd() {
    // Writes once for each LogWithSWBegin; further calls do nothing.
    if (std::exchange(isLoggingStartup, false))
        LogWithSW("Game running");
}

} // namespace Model
