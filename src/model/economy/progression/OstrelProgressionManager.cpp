/*
 * Keeps the player's Ostrel upgrade levels and leader points, and passes changes to them to the
 * server. The session record fills both when it arrives. Purchases change the local state at once
 * and wait in cachedUpgrades until Update finds the delay over or FinalizeUpgrades is called
 * directly. Leader points are also spent and refunded locally, with leaderStatChanges counting the
 * unsent ones, and go out only through FinalizeLeaderPoints. Update must therefore be called
 * regularly for purchases to leave on their own.
 */
#include "model/economy/progression/OstrelProgressionManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/ModelHost.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"
#include "model/economy/StoredState.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "net/commands/CommandController.h"
#include "net/commands/PlayerSessionData.h"

namespace Model {
namespace {

// Purchases come in bursts, which go to the server as one.
constexpr int64_t PurchaseSyncDelay = 5 * TicksPerSecond;

} // namespace

OstrelProgressionManager::OstrelProgressionManager() {
    EventManager::Instance().AddListener(this, &OstrelProgressionManager::onSyncInitialSessionData);
}

void OstrelProgressionManager::ClearState() {
    // A fresh record has -1 available points, so none can be spent until the server's record is
    // read.
    leaderStatInfo = {};
    ostrelUpgrades.clear();
}

void OstrelProgressionManager::onSyncInitialSessionData(const SyncInitialSessionDataEvent& e) {
    const PlayerSessionData& record = e.SessionData;
    leaderStatInfo = LeaderStatInfo::Parse(record.LeaderStatInfo);
    leaderStatChanges = 0;
    furthestMap = record.HighestMap;

    ostrelUpgrades.clear();
    const auto levels =
        StoredState::ReadRecordField<OrderedStringMap<int>>("OstrelUpgradeMap", record.OstrelUpgradeMap);
    for (const auto& [key, level] : levels) {
        // The record's keys are text. One that is not a number is looked up as id 0, and ids
        // without a definition are reported and left out of the levels.
        const int id = Text::TryParse<int32_t>(key).value_or(0);
        if (OstrelProgressionDatabase::Instance().GetOstrelUpgradeDefinitionById(id))
            ostrelUpgrades[id] = level;
        else
            StoredState::ReportUnknown("Ostrel upgrade", key);
    }
}

// Research bought with victory points is handed out again on each new island. The upgrade levels
// must already be loaded, or nothing is granted.
void OstrelProgressionManager::StartNewIsland() {
    for (const auto& upgrade : OstrelProgressionDatabase::Instance().GetAllOstrelUpgradeDefinitions())
        if (upgrade->OstrelUpgradeType == OstrelUpgradeTypes::Research && GetOstrelUpgradeLevel(upgrade->Id) > 0)
            Client::Instance().Upgrades.ReceiveUpgrade(upgrade->Target);
}

int OstrelProgressionManager::GetOstrelUpgradeLevel(int id) const {
    const auto found = ostrelUpgrades.find(id);
    // An upgrade that was never bought has no entry and counts as level 0.
    return found == ostrelUpgrades.end() ? 0 : found->second;
}

bool OstrelProgressionManager::IsFeatureUnlocked(std::string_view idName) const {
    const auto upgrade = OstrelProgressionDatabase::Instance().GetOstrelUpgradeDefinitionByIdName(idName);
    return upgrade && GetOstrelUpgradeLevel(upgrade->Id) > 0;
}

// Judges only the level and points passed in and reads none of this manager's own levels, so it
// also works for a record other than the local player's.
bool OstrelProgressionManager::VerifyCanLevelUpUpgrade(
    int id, int currentLevel, int64_t spendableVP, int64_t lifetimeVP) {
    const auto upgrade = OstrelProgressionDatabase::Instance().GetOstrelUpgradeDefinitionById(id);
    return upgrade && upgrade->VerifyCanLevelUpUpgrade(currentLevel, spendableVP, lifetimeVP);
}

bool OstrelProgressionManager::TryLevelUpUpgrade(int id) {
    const auto upgrade = OstrelProgressionDatabase::Instance().GetOstrelUpgradeDefinitionById(id);
    if (!upgrade)
        return false;
    Inventory& inventory = Client::Instance().Inventory;
    const int level = GetOstrelUpgradeLevel(id);
    // Two balances matter: the spendable points pay for the upgrade, while the lifetime points are
    // only checked and are not reduced here.
    const int64_t spendableVP = inventory.GetResourceInfo(ResourceIds::VictoryPoints).Value();
    const int64_t lifetimeVP = inventory.GetResourceInfo(ResourceIds::TotalVictoryPoints).Value();
    if (!upgrade->VerifyCanLevelUpUpgrade(level, spendableVP, lifetimeVP))
        return false;

    ostrelUpgrades[id] = Numeric::SaturatingAdd(level, 1);
    // The price is that of the level held before the purchase: going from 2 to 3 costs
    // GetUpgradeCost(2).
    inventory.SubtractResource(ResourceIds::VictoryPoints, upgrade->GetUpgradeCost(level));
    // The id is added once per level bought, so two levels of upgrade 7 are sent as 7 twice.
    cachedUpgrades.push_back(id);
    // Each purchase restarts the delay. Buying at 0 and at 3 seconds sends both at 8 seconds.
    ticksTillServerUpdate = Numeric::SaturatingAdd(Client::Instance().CurrentTicks, PurchaseSyncDelay);
    EventManager::Instance().Raise(ResourceChangedEvent{});
    return true;
}

void OstrelProgressionManager::Update(int64_t currentTicks) {
    // Zero means that no send is scheduled.
    if (ticksTillServerUpdate == 0 || currentTicks < ticksTillServerUpdate)
        return;
    ticksTillServerUpdate = 0;
    FinalizeUpgrades();
}

void OstrelProgressionManager::FinalizeUpgrades(VoidResult onServerResult) {
    // With nothing to send, the caller still gets its answer, at once. This also covers an Update
    // that comes due after a direct call has already emptied the list.
    if (cachedUpgrades.empty())
        return Report(onServerResult);
    // The list is emptied as it is written out, so a later purchase starts a new batch and no
    // purchase is sent twice.
    const std::string purchases = Json::Write(std::exchange(cachedUpgrades, {}));
    CommandController::Instance().FinalizeUpgrades(purchases, std::move(onServerResult));
}

void OstrelProgressionManager::SpendLeaderPoint(LeaderStatTypes statType) {
    int* stat = leaderStatInfo.FindStat(statType);
    // None and the tribe types have no stat and are ignored. The -1 of a missing record fails the
    // check on available points too.
    if (!stat || leaderStatInfo.AvailablePoints <= 0)
        return;
    --leaderStatInfo.AvailablePoints;
    *stat = Numeric::SaturatingAdd(*stat, 1);
    ++leaderStatChanges;
}

void OstrelProgressionManager::RefundLeaderPoint(LeaderStatTypes statType) {
    int* stat = leaderStatInfo.FindStat(statType);
    // No more points can be refunded than were spent since the count last returned to zero, so
    // points settled earlier stay put.
    if (!stat || *stat <= 0 || leaderStatChanges <= 0)
        return;
    --*stat;
    ++leaderStatInfo.AvailablePoints;
    --leaderStatChanges;
}

void OstrelProgressionManager::FinalizeLeaderPoints(VoidResult onServerSuccess) {
    // Nothing is unsent, so the callback runs without a request or a waiting icon.
    if (leaderStatChanges <= 0)
        return Report(onServerSuccess);
    ModelHost::Current().ShowWaitingOnServerIcon();
    CommandController::Instance().FinalizeLeaderPoints(leaderStatInfo, [this, onServerSuccess] {
        ModelHost::Current().HideWaitingOnServerIcon();
        leaderStatChanges = 0;
        Report(onServerSuccess);
    });
}

void OstrelProgressionManager::ResetLeaderPoints(VoidResult onResult) {
    ModelHost::Current().ShowWaitingOnServerIcon();
    CommandController::Instance().ResetLeaderPoints([this, onResult](const std::string& statsText) {
        ModelHost::Current().HideWaitingOnServerIcon();
        // The local points change only when the reply holds a record, which then replaces them
        // whole along with the unsent changes. An empty reply leaves them as they were, and the
        // callback runs either way.
        if (!statsText.empty()) {
            leaderStatInfo = LeaderStatInfo::Parse(statsText);
            leaderStatChanges = 0;
        }
        Report(onResult);
    });
}

} // namespace Model
