/*
 * Hands out loot and changes the items a player holds: rolls of a loot pool, use and upgrade of an
 * item, and the monthly calendar. Loot is gathered in a payload and passed to Award, which gives
 * it to the player and writes it into the reply. Items and gems are often taken before the last
 * check has passed; that works because a refusal throws and the changed copy of the player is
 * discarded.
 */
#include "server/commands/Commands.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "model/economy/items/BoostInfo.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/items/ItemInfo.h"
#include "model/economy/loot/LootDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/MonthlyRewardDatabase.h"
#include "model/goals/SessionRecords.h"
#include "server/RecordMaps.h"

namespace Server::Commands {
namespace {

using namespace Model;

// The game draws each island's relic budget itself, but is not believed beyond the largest there can be.
void rollPool(Exchange& exchange, int lootPool, int relicsClaimed) {
    // An unknown pool is refused here, which for a loot box is after the item was taken; the
    // refusal gives it back.
    RefuseUnless(LootDatabase::Instance().HasLootPoolDefinition(lootPool));
    // With MaxRelics at 10 and 4 found on this island, 6 are left: a claim of 9 is cut to 6, and a
    // claim of 2 stays 2.
    const int relicsLeft = Client::Instance().CurrentVariables->MaxRelics - exchange.Player.RelicsFoundOnIsland;
    LootPayload payload = exchange.NewPayload();
    LootDatabase::Instance().PutLootInPayload(payload, lootPool, std::min(relicsClaimed, relicsLeft), &exchange.Record);
    exchange.Award(payload);
}

void extendBoost(Exchange& exchange, const ConsumableDefinition& boost) {
    std::string& timers = exchange.Record.BoostInfoMap;
    BoostInfo timer(boost.BaseId, EntryOf<std::string>(timers, boost.BaseId));
    // A timer that has run out starts afresh, and a running one is lengthened. At time 100 with a
    // duration of 50, an end of 130 becomes 180 and the start stays, while an end of 80 gives a
    // start of 100 and an end of 150.
    if (timer.EndTime <= exchange.Now)
        timer.StartTime = timer.EndTime = exchange.Now;
    const int64_t end = Numeric::SaturatingAdd(timer.EndTime, boost.DurationInTicks());
    SetEntry(timers, boost.BaseId, Text::Format("{0},{1}", timer.StartTime, end));
}

} // namespace

void GetLoot(Exchange& exchange, int32_t lootPool, int32_t relicsRemaining) {
    RejectUnless(relicsRemaining >= 0);
    rollPool(exchange, lootPool, relicsRemaining);
}

void UseItem(Exchange& exchange, int32_t relicsRemaining, std::string itemId) {
    RejectUnless(relicsRemaining >= 0);
    const auto item = ItemDatabase::Instance().GetDefinitionById(itemId);
    RefuseUnless(item && exchange.Player.TryTakeItem(itemId));
    // Other consumables, map boosts among them, are just used up: the item is gone and the reply
    // carries no fields.
    if (item->ConsumableTypeEnum == ConsumableTypes::LootBox)
        rollPool(exchange, item->LootPoolRuntimeEnum, relicsRemaining);
    else if (item->ConsumableTypeEnum == ConsumableTypes::Boost && !item->IsMapBoost())
        extendBoost(exchange, *item);
}

void UpgradeItem(Exchange& exchange, std::string itemId) {
    const auto item = ItemDatabase::Instance().GetDefinitionById(itemId);
    RefuseUnless(item && item->HasUpgrade() && ItemDatabase::Instance().GetDefinitionById(item->UpgradeTo));
    // Into a full stack, the upgrade would take the item and its price and add nothing.
    RefuseUnless(EntryOf<int64_t>(exchange.Record.ItemMap, item->UpgradeTo) < ItemInfo::MaxValue);
    // The item goes first and the gems second. If the gems fall short, the refusal undoes the loss
    // of the item as well.
    RefuseUnless(exchange.Player.TryTakeItem(itemId));
    if (item->UpgradeCost->CostType == CostInfo::CostTypes::Gems)
        RefuseUnless(exchange.Player.TrySpendGems(item->UpgradeCost->Amount));
    exchange.Player.AddItem(item->UpgradeTo, 1);
}

void GetMonthlyReward(Exchange& exchange) {
    auto calendar = MonthlyRewardInfo::Parse(exchange.Record.MonthlyRewardInfo);
    // The claim is made on a parsed calendar. The record learns of it where the calendar is
    // written back, after the checks below have passed.
    RefuseUnless(calendar.TryClaim(exchange.Now));
    const auto month = MonthlyRewardDatabase::Instance().GetDefinitionByMonth(calendar.CurrentMonth);
    RefuseUnless(month != nullptr);
    // A day's reward that a full stack would swallow waits, unclaimed, until there is room for it.
    RefuseUnless(!month->ItemBeyondLimit(
        calendar.CurrentDay, [&](const std::string& id) { return EntryOf<int64_t>(exchange.Record.ItemMap, id); }));
    ++calendar.EarnedRewardCount;
    exchange.Record.MonthlyRewardInfo = calendar.ToString();

    LootPayload payload = exchange.NewPayload();
    // A day without a reward still counts as claimed, and is answered with an empty list of loot.
    if (const std::optional<Loot> reward = month->GetReward(calendar.CurrentDay))
        payload.LootList.push_back(*reward);
    exchange.Award(payload);
}

} // namespace Server::Commands
