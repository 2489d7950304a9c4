// The commands that spend gems, use items and bring loot.
#include "net/commands/CommandController.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/EventManager.h"
#include "core/util/Json.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/loot/LootManager.h"
#include "model/economy/loot/LootPayload.h"
#include "model/economy/research/Upgrades.h"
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

bool hasGems(int64_t cost) {
    return inventory().GetResourceInfo(ResourceIds::Gem).Value() >= cost;
}

bool succeeded(const BinaryClientPayload& reply) {
    return reply.CommandResult == NetLink::CommandResults::Success;
}

// The inventory's own stack of this item, if it holds at least one.
std::shared_ptr<ItemInfo> findHeld(const std::shared_ptr<ItemInfo>& item) {
    const auto held = item ? inventory().GetItemInfo(item->Id) : nullptr;
    return held && held->Value > 0 ? held : nullptr;
}

bool canWatchAdFor(const ShopDefinition& offer) {
    StoreManager& store = StoreManager::Instance();
    return offer.Active && ((offer.CostTypeEnum == CostTypes::AdGems && store.CanWatchAdGem()) ||
                               (offer.CostTypeEnum == CostTypes::AdBoosts && store.CanWatchAdBoost()));
}

// Loot that cannot be read or applied is reported as none. With an offer, the loot is announced as bought.
std::vector<Loot> awardLootFromCommand(
    BinaryClientPayload& reply, bool isReward, const Def<ShopDefinition>& offer = nullptr) {
    const std::string text = reply.ReadString();
    Client::Log("Loot payload: " + text);
    try {
        auto payload = Json::Read<LootPayload>(text);
        inventory().AddLootPayload(payload, isReward || offer);
        if (offer)
            EventManager::Instance().Raise(StorePurchaseAwardedEvent{.Definition = offer, .Loot = payload.LootList});
        return payload.LootList;
    } catch (const std::exception& error) {
        Client::LogError(error.what());
        return {};
    }
}

NetLink::DataReceievedHandler onSuccess(NetLink::DataReceievedHandler apply, BoolResult onResult) {
    return [apply = std::move(apply), onResult = std::move(onResult)](BinaryClientPayload& reply) {
        if (succeeded(reply))
            apply(reply);
        Report(onResult, succeeded(reply));
    };
}

NetLink::DataReceievedHandler awardLoot(bool isReward, LootResult onResult) {
    return [isReward, onResult = std::move(onResult)](BinaryClientPayload& reply) {
        Report(onResult, succeeded(reply) ? awardLootFromCommand(reply, isReward) : std::vector<Loot>{});
    };
}

} // namespace

void CommandController::spendGems(int64_t cost, VoidResult onPaid, BoolResult onResult) {
    const auto pay = [cost, onPaid = std::move(onPaid)](Reply&) {
        inventory().SubtractResource(ResourceIds::Gem, cost);
        onPaid();
    };
    SendServerCommand(CommandNames::SpendPremiumCurrencyGeneric, WithSave,
        Arguments().WriteInt64(cost).GetFinalizedBytes(), onSuccess(pay, std::move(onResult)));
}

void CommandController::FillAirshipWithPremiumCurrency(
    int64_t cost, std::shared_ptr<StructureEntity> airship, BoolResult onResult) {
    if (!hasGems(cost))
        return Report(onResult, false);
    const auto fill = [airship = std::move(airship)] { airship->FillAirship(); };
    spendGems(cost, fill, std::move(onResult));
}

void CommandController::CompleteResearchWithPremiumCurrency(BoolResult onResult) {
    int64_t cost = 0;
    if (!Client::Instance().Upgrades.CanCompleteResearchWithPremiumCurrency(cost))
        return Report(onResult, false);
    const auto complete = [] { Client::Instance().Upgrades.CompleteCurrentResearch(); };
    spendGems(cost, complete, std::move(onResult));
}

void CommandController::PurchaseStoreItemWithGems(Def<ShopDefinition> definition, BoolResult onResult) {
    if (!hasGems(definition->Cost))
        return Report(onResult, false);
    const auto buy = [definition](Reply& reply) {
        inventory().SubtractResource(ResourceIds::Gem, definition->Cost);
        awardLootFromCommand(reply, /*isReward=*/false, definition);
    };
    SendServerCommand(CommandNames::PurchaseStoreItemWithGems, WithSave,
        Arguments().WriteString(definition->Id).GetFinalizedBytes(), onSuccess(buy, std::move(onResult)));
}

void CommandController::WatchAd(const Def<ShopDefinition>& definition, const BoolResult& onResult) {
    const bool canWatch = canWatchAdFor(*definition);
    if (canWatch)
        EventManager::Instance().Raise(StorePurchaseStartedEvent{.Definition = definition});
    Report(onResult, canWatch);
}

void CommandController::GetAdLoot(Def<ShopDefinition> definition, BoolResult onResult) {
    if (!canWatchAdFor(*definition))
        return Report(onResult, false);
    // The cooldown starts with the request, whatever the answer.
    if (definition->CostTypeEnum == CostTypes::AdGems)
        StoreManager::Instance().SetLastAdGemWatchTime(Client::Instance().CurrentTicks);
    else
        StoreManager::Instance().SetLastAdBoostWatchTime(Client::Instance().CurrentTicks);

    const auto award = [definition](Reply& reply) { awardLootFromCommand(reply, /*isReward=*/false, definition); };
    SendServerCommand(CommandNames::GetAdLoot, WithSave, Arguments().WriteString(definition->Id).GetFinalizedBytes(),
        onSuccess(award, std::move(onResult)));
}

void CommandController::GetLoot(int32_t lootPoolRuntimeEnum, LootResult onResult) {
    Arguments arguments;
    arguments.WriteInt32(lootPoolRuntimeEnum).WriteInt32(LootManager::Instance().RelicsRemaining());
    SendServerCommand(CommandNames::GetLoot, WithSave, arguments.GetFinalizedBytes(),
        awardLoot(/*isReward=*/false, std::move(onResult)));
}

void CommandController::GetMonthlyReward(BoolResult onResult) {
    if (!RetentionManager::Instance().HasNewMonthlyReward())
        return Report(onResult, false);
    const auto claim = [](Reply& reply) {
        RetentionManager::Instance().ClaimedMonthlyReward();
        awardLootFromCommand(reply, /*isReward=*/true);
    };
    SendServerCommand(CommandNames::GetMonthlyReward, WithSave, {}, onSuccess(claim, std::move(onResult)));
}

void CommandController::FinishTutorialWithReward(
    const std::string& tutorialId, int32_t tutorialPart, LootResult onResult) {
    SendServerCommand(CommandNames::FinishTutorialWithReward, WithSave,
        Arguments().WriteString(tutorialId).WriteInt32(tutorialPart).GetFinalizedBytes(),
        awardLoot(/*isReward=*/true, std::move(onResult)));
}

void CommandController::UseItem(const std::shared_ptr<ItemInfo>& item, OptionalLootResult onResult) {
    const auto held = findHeld(item);
    if (!held)
        return Report(onResult, std::nullopt);
    Arguments arguments;
    arguments.WriteInt32(LootManager::Instance().RelicsRemaining()).WriteString(held->Id);
    SendServerCommand(CommandNames::UseItem, WithSave, arguments.GetFinalizedBytes(),
        [held, onResult = std::move(onResult)](Reply& reply) {
            std::vector<Loot> loot;
            if (succeeded(reply)) {
                inventory().UseItem(held);
                if (held->ConsumableType == ConsumableTypes::LootBox)
                    loot = awardLootFromCommand(reply, /*isReward=*/false);
                EventManager::Instance().Raise(ItemUsedCompletedEvent{.Definition = held->Definition});
            }
            Report(onResult, loot);
        });
}

void CommandController::UpgradeItem(const std::shared_ptr<ItemInfo>& item, BoolResult onResult) {
    const auto held = findHeld(item);
    if (!held)
        return Report(onResult, false);
    const auto upgrade = [held](Reply&) {
        const std::optional<CostInfo>& cost = held->Definition->UpgradeCost;
        if (cost && cost->CostType == CostInfo::CostTypes::Gems)
            inventory().SubtractResource(ResourceIds::Gem, cost->Amount);
        inventory().UpgradeItem(held);
    };
    SendServerCommand(CommandNames::UpgradeItem, WithSave, Arguments().WriteString(held->Id).GetFinalizedBytes(),
        onSuccess(upgrade, std::move(onResult)));
}

} // namespace Model
