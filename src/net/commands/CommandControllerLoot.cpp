// The commands that spend gems, use items and bring loot.
#include "net/commands/CommandController.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/EventManager.h"
#include "core/util/Json.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemInfo.h"
#include "model/economy/loot/LootManager.h"
#include "model/economy/loot/LootPayload.h"
#include "model/economy/research/Upgrades.h"
#include "model/goals/MonthlyRewardDatabase.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/ShopDefinition.h"
#include "model/goals/StoreManager.h"
#include "model/world/StructureEntity.h"
#include "net/commands/CommandNames.h"

namespace Model {
namespace {

using NetLink::BinaryClientPayload;

Inventory& inventory() {
    return Client::Instance().Inventory;
}

// Compares with the client's own count, so that a hopeless purchase is refused without a request.
// A balance equal to the cost is enough.
bool hasGems(int64_t cost) {
    return inventory().GetResourceInfo(ResourceIds::Gem).Value() >= cost;
}

// The inventory's own stack of this item, if it holds at least one.
std::shared_ptr<ItemInfo> findHeld(const std::shared_ptr<ItemInfo>& item) {
    // The lookup goes by id, so the caller's object may be out of date: the count that matters is
    // that of the inventory's stack. A null item gives null.
    const auto held = item ? inventory().GetItemInfo(item->Id) : nullptr;
    return held && held->Value > 0 ? held : nullptr;
}

// An item the inventory does not know counts as 0. The limit checks below receive this function
// itself and ask it about whichever items they need.
int64_t heldCount(const std::string& itemId) {
    const auto held = inventory().GetItemInfo(itemId);
    return held ? held->Value : 0;
}

bool canWatchAdFor(const ShopDefinition& offer) {
    StoreManager& store = StoreManager::Instance();
    // Each kind of ad has its own condition in the store, and an offer is held only to that of its
    // own kind. An offer with any other cost type is never watchable.
    return offer.Active && ((offer.CostTypeEnum == CostTypes::AdGems && store.CanWatchAdGem()) ||
                               (offer.CostTypeEnum == CostTypes::AdBoosts && store.CanWatchAdBoost()));
}

// The loot of a reply, which must be the whole of it. Throws UnreadableReply before anything has been applied.
LootPayload readLoot(BinaryClientPayload& reply) {
    const std::string text = reply.ReadString();
    Client::Log("Loot payload: " + text);
    // The reply is checked for leftovers before its text is parsed, so callers can run this first
    // and change the state after it.
    EnsureReadWhole(reply);
    return ReadReply<LootPayload>(text);
}

// With an offer, the loot is announced as bought.
std::vector<Loot> award(LootPayload payload, bool isReward, const Def<ShopDefinition>& offer = nullptr) {
    // A failure in the inventory is logged and goes no further. By now the gems may be spent or
    // the reward marked as claimed, so the event and the caller's result still have to follow.
    try {
        inventory().AddLootPayload(payload, isReward || offer);
    } catch (const std::exception& error) {
        Client::LogError(error.what());
    }
    if (offer)
        EventManager::Instance().Raise(StorePurchaseAwardedEvent{.Definition = offer, .Loot = payload.LootList});
    return payload.LootList;
}

} // namespace

NetLink::DataReceievedHandler CommandController::awardingLoot(bool isReward, LootResult onResult) {
    // The handler keeps a pointer to this controller for isGranted, so the controller must outlive
    // the request. An answer that is not granted stands for an empty list of loot.
    return [this, isReward, onResult = std::move(onResult)](Reply& reply) {
        if (isGranted(reply, onResult, std::vector<Loot>{}))
            Report(onResult, award(readLoot(reply), isReward));
    };
}

void CommandController::spendGems(int64_t cost, VoidResult onPaid, BoolResult onResult) {
    // Runs only for a granted reply, which must have no fields. The gems are taken first and
    // onPaid then delivers what they bought. It is called without a check, so unlike a result
    // delegate it must not be empty.
    const auto pay = [cost, onPaid = std::move(onPaid)](Reply& reply) {
        EnsureReadWhole(reply);
        inventory().SubtractResource(ResourceIds::Gem, cost);
        onPaid();
    };
    // The cost sent here is the one captured above, so server and client subtract the same amount.
    // Nothing here checks the balance: that is up to the caller.
    SendServerCommand(CommandNames::SpendPremiumCurrencyGeneric, WithSave,
        Arguments().WriteInt64(cost).GetFinalizedBytes(), onGranted(pay, std::move(onResult)));
}

void CommandController::FillAirshipWithPremiumCurrency(
    int64_t cost, std::shared_ptr<StructureEntity> airship, BoolResult onResult) {
    if (!hasGems(cost))
        return refuse(Refusals::TooFewGems, onResult, false);
    // The lambda shares ownership of the airship, which keeps it alive until the reply arrives.
    // The pointer must not be null.
    const auto fill = [airship = std::move(airship)] { airship->FillAirship(); };
    spendGems(cost, fill, std::move(onResult));
}

void CommandController::CompleteResearchWithPremiumCurrency(BoolResult onResult) {
    int64_t cost = 0;
    // The check also fills in cost, which is why it comes before spendGems. When it fails, false
    // is reported and nothing is sent.
    if (!Client::Instance().Upgrades.CanCompleteResearchWithPremiumCurrency(cost))
        return Report(onResult, false);
    const auto complete = [] { Client::Instance().Upgrades.CompleteCurrentResearch(); };
    spendGems(cost, complete, std::move(onResult));
}

void CommandController::PurchaseStoreItemWithGems(Def<ShopDefinition> definition, BoolResult onResult) {
    // The balance is tested before the item limit, so a player who fails both is told about the
    // gems.
    if (!hasGems(definition->Cost))
        return refuse(Refusals::TooFewGems, onResult, false);
    // What the cap would swallow is not sold.
    if (definition->FirstItemBeyondLimit(heldCount))
        return refuse(Refusals::AtItemLimit, onResult, false);
    const auto buy = [definition](Reply& reply) {
        // The loot is read before the gems are taken: an unreadable reply throws here and leaves
        // the balance as it was.
        LootPayload loot = readLoot(reply);
        inventory().SubtractResource(ResourceIds::Gem, definition->Cost);
        award(std::move(loot), /*isReward=*/false, definition);
    };
    SendServerCommand(CommandNames::PurchaseStoreItemWithGems, WithSave,
        Arguments().WriteString(definition->Id).GetFinalizedBytes(), onGranted(buy, std::move(onResult)));
}

void CommandController::WatchAd(const Def<ShopDefinition>& definition, const BoolResult& onResult) {
    // True means only that the ad may start. No command is sent and no loot is given here;
    // GetAdLoot does that and repeats both checks, since the state may have changed in between.
    if (!canWatchAdFor(*definition))
        return Report(onResult, false);
    if (definition->FirstItemBeyondLimit(heldCount))
        return refuse(Refusals::AtItemLimit, onResult, false);
    EventManager::Instance().Raise(StorePurchaseStartedEvent{.Definition = definition});
    Report(onResult, true);
}

void CommandController::GetAdLoot(Def<ShopDefinition> definition, BoolResult onResult) {
    // Past this check the cost type is either AdGems or AdBoosts, so the plain else below can
    // stand for AdBoosts. A new kind of ad needs its own branch there.
    if (!canWatchAdFor(*definition))
        return Report(onResult, false);
    if (definition->FirstItemBeyondLimit(heldCount))
        return refuse(Refusals::AtItemLimit, onResult, false);
    // The cooldown starts with the request, whatever the answer.
    if (definition->CostTypeEnum == CostTypes::AdGems)
        StoreManager::Instance().SetLastAdGemWatchTime(Client::Instance().CurrentTicks);
    else
        StoreManager::Instance().SetLastAdBoostWatchTime(Client::Instance().CurrentTicks);

    const auto claim = [definition](Reply& reply) { award(readLoot(reply), /*isReward=*/false, definition); };
    SendServerCommand(CommandNames::GetAdLoot, WithSave, Arguments().WriteString(definition->Id).GetFinalizedBytes(),
        onGranted(claim, std::move(onResult)));
}

void CommandController::GetLoot(int32_t lootPoolRuntimeEnum, LootResult onResult) {
    Arguments arguments;
    // The server receives the loot pool first and then the number of relics still to be had.
    // UseItem writes its relic count first, so the two layouts must not be mixed up.
    arguments.WriteInt32(lootPoolRuntimeEnum).WriteInt32(LootManager::Instance().RelicsRemaining());
    SendServerCommand(CommandNames::GetLoot, WithSave, arguments.GetFinalizedBytes(),
        awardingLoot(/*isReward=*/false, std::move(onResult)));
}

void CommandController::GetMonthlyReward(BoolResult onResult) {
    RetentionManager& retention = RetentionManager::Instance();
    if (!retention.HasNewMonthlyReward())
        return Report(onResult, false);
    // What a full stack would swallow is not claimed: the day waits for room.
    const auto month = MonthlyRewardDatabase::Instance().GetDefinitionByMonth(retention.CurrentRewardCalendarMonth());
    // The reward to come is that of the day after the last one claimed: with day 4 claimed, day 5
    // is tested. If there is no definition for the month, the limit is not tested and the request
    // goes out.
    if (month && month->ItemBeyondLimit(retention.LastRewardCalendarDay() + 1, heldCount))
        return refuse(Refusals::AtItemLimit, onResult, false);
    // The loot is read first, so a bad reply does not use up the day. The day is then marked as
    // claimed before the award.
    const auto claim = [](Reply& reply) {
        LootPayload loot = readLoot(reply);
        RetentionManager::Instance().ClaimedMonthlyReward();
        award(std::move(loot), /*isReward=*/true);
    };
    SendServerCommand(CommandNames::GetMonthlyReward, WithSave, {}, onGranted(claim, std::move(onResult)));
}

void CommandController::FinishTutorialWithReward(
    const std::string& tutorialId, int32_t tutorialPart, LootResult onResult) {
    SendServerCommand(CommandNames::FinishTutorialWithReward, WithSave,
        Arguments().WriteString(tutorialId).WriteInt32(tutorialPart).GetFinalizedBytes(),
        awardingLoot(/*isReward=*/true, std::move(onResult)));
}

void CommandController::UseItem(const std::shared_ptr<ItemInfo>& item, OptionalLootResult onResult) {
    // The request, the reply and the event all use this stack rather than the caller's object.
    // Without one the result is nullopt, which sets it apart from the empty list of a use that
    // brought no loot.
    const auto held = findHeld(item);
    if (!held)
        return Report(onResult, std::nullopt);
    Arguments arguments;
    arguments.WriteInt32(LootManager::Instance().RelicsRemaining()).WriteString(held->Id);
    SendServerCommand(CommandNames::UseItem, WithSave, arguments.GetFinalizedBytes(),
        [this, held, onResult = std::move(onResult)](Reply& reply) {
            if (!isGranted(reply, onResult, std::vector<Loot>{}))
                return;
            // The kind of item decides the shape of the reply: a loot box brings a loot text,
            // anything else must bring nothing. Both are verified before the item is used up.
            const bool isLootBox = held->ConsumableType == ConsumableTypes::LootBox;
            std::optional<LootPayload> loot;
            if (isLootBox)
                loot = readLoot(reply);
            else
                EnsureReadWhole(reply);
            // The item leaves the inventory before its loot goes in, and the event is raised once
            // both are done, so its listeners see the final counts.
            inventory().UseItem(held);
            std::vector<Loot> awarded;
            if (loot)
                awarded = award(std::move(*loot), /*isReward=*/false);
            EventManager::Instance().Raise(ItemUsedCompletedEvent{.Definition = held->Definition});
            Report(onResult, awarded);
        });
}

void CommandController::UpgradeItem(const std::shared_ptr<ItemInfo>& item, BoolResult onResult) {
    const auto held = findHeld(item);
    if (!held)
        return Report(onResult, false);
    // An upgrade into a full stack would take the item and the price, and add nothing.
    if (heldCount(held->Definition->UpgradeTo) >= ItemInfo::MaxValue)
        return refuse(Refusals::AtItemLimit, onResult, false);
    // Holding the stack keeps it and its definition available until the reply. Only a price in
    // gems is subtracted here, and it is read before UpgradeItem changes the stack.
    const auto upgrade = [held](Reply& reply) {
        EnsureReadWhole(reply);
        const std::optional<CostInfo>& cost = held->Definition->UpgradeCost;
        if (cost && cost->CostType == CostInfo::CostTypes::Gems)
            inventory().SubtractResource(ResourceIds::Gem, cost->Amount);
        inventory().UpgradeItem(held);
    };
    SendServerCommand(CommandNames::UpgradeItem, WithSave, Arguments().WriteString(held->Id).GetFinalizedBytes(),
        onGranted(upgrade, std::move(onResult)));
}

} // namespace Model
