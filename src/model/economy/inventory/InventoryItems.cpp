/*
 * Adds, spends and upgrades items, and runs the boosts that items start. Each item id has one
 * ItemInfo in Items, which is removed when its count reaches zero. A used boost either explores
 * tiles at once or puts time on an entry in ActiveBoosts, which ProcessUpdates removes after it
 * has run out. Events about a single item are raised immediately, while the change of the counts
 * is only flagged for Update.
 */
#include "model/economy/inventory/Inventory.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "core/util/RandomDraw.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainEntity.h"
#include "model/world/TerrainManager.h"

#include <algorithm>

namespace Model {
namespace {

constexpr int RevealRadius = 2;

bool isUnexploredLand(const TerrainEntity* tile) {
    return tile->VisibleState != VisibleStates::Explored && tile->TerrainType != TerrainTypes::Water;
}

bool hasHiddenRuins(const TerrainEntity* tile) {
    // A tile may have no structure, so the pointer is tested before its definition is read.
    return tile->IsUndiscovered() && tile->Structure && tile->Structure->Definition->IsRuins;
}

// Explores around tiles drawn from those that qualify, and tells the world map where.
void revealTiles(int count, bool (*qualifies)(const TerrainEntity*)) {
    TerrainManager& terrain = TerrainManager::Instance();
    std::vector<const TerrainEntity*> candidates;
    // Gathered once, before anything is explored, so a later draw can fall on a tile that an
    // earlier one has already uncovered with its radius.
    std::ranges::copy_if(terrain.GetTerrainCollection(), std::back_inserter(candidates), qualifies);

    TerrainShownEvent shown;
    // Asking for more tiles than qualify ends the loop when the candidates run out.
    for (; count > 0 && !candidates.empty(); --count) {
        const TerrainEntity& tile = *TakeRandom(candidates, Client::Instance().ViewRandom);
        terrain.UpdateExploredVisibility(tile.X, tile.Y, RevealRadius);
        // A flat list of pairs: tiles (3, 7) and (10, 2) become 3, 7, 10, 2.
        shown.Coords.insert(shown.Coords.end(), {tile.X, tile.Y});
    }
    EventManager::Instance().Raise(shown);
}

} // namespace

void Inventory::AddItem(const Def<ConsumableDefinition>& definition, int64_t amount, bool isRewardOrPurchased) {
    std::shared_ptr<ItemInfo> item = GetItemInfo(definition->Id);
    if (!item)
        item = Items.emplace_back(std::make_shared<ItemInfo>(definition->Id, definition->ConsumableTypeEnum));
    item->Add(amount);
    IsItemsDirty = true;
    HasNewItems = true;
    EventManager::Instance().Raise(
        ItemEarnedEvent{.Definition = definition, .IsRewardOrPurchased = isRewardOrPurchased});
}

// The pointer is taken by value, so the item stays alive for the events and the boost even if it
// leaves Items on the way.
void Inventory::UseItem(std::shared_ptr<ItemInfo> itemInfo) {
    if (!owns(itemInfo))
        return;
    if (itemInfo->Subtract(1)) {
        EventManager::Instance().Raise(ItemUsedEvent{.Definition = itemInfo->Definition});
        if (itemInfo->ConsumableType == ConsumableTypes::Boost)
            useBoost(*itemInfo->Definition);
    }
    onItemSpent(itemInfo);
}

void Inventory::UpgradeItem(std::shared_ptr<ItemInfo> itemInfo) {
    if (!owns(itemInfo))
        return;
    const Def<ConsumableDefinition> target =
        ItemDatabase::Instance().GetDefinitionById(itemInfo->Definition->UpgradeTo);
    // Without a target nothing is subtracted, so an item that cannot be upgraded is not used up.
    if (target && itemInfo->Subtract(1)) {
        EventManager::Instance().Raise(ItemUpgradedEvent{.Definition = itemInfo->Definition});
        AddItem(target, 1, /*isRewardOrPurchased=*/true);
    }
    onItemSpent(itemInfo);
}

bool Inventory::owns(const std::shared_ptr<ItemInfo>& itemInfo) const {
    // Compares pointers, not ids: an ItemInfo kept from before a reload is not owned, even if
    // Items holds a new one with the same id.
    return std::ranges::find(Items, itemInfo) != Items.end();
}

void Inventory::onItemSpent(const std::shared_ptr<ItemInfo>& itemInfo) {
    // Both callers pass their own copy of the pointer. A reference to an element of Items would
    // change while std::erase moves the elements.
    if (itemInfo->Value == 0)
        std::erase(Items, itemInfo);
    IsItemsDirty = true;
}

void Inventory::useBoost(const ConsumableDefinition& definition) {
    if (definition.BoostTypeEnum == BoostTypes::MapReveal)
        revealTiles(Numeric::ToInt32(definition.Amount), isUnexploredLand);
    else if (definition.BoostTypeEnum == BoostTypes::RuinsReveal)
        revealTiles(Numeric::ToInt32(definition.Amount), hasHiddenRuins);
    else
        ActiveBoosts.try_emplace(definition.BaseId, definition.BaseId).first.value().AddTime(definition);
}

void Inventory::ProcessUpdates(int64_t) {
    // Erasing while looping over the map would invalidate the iterators, so the ids are copied
    // first. The number of updates is not needed, since each boost knows whether it has expired.
    std::vector<std::string> expired;
    for (const auto& [id, boost] : ActiveBoosts)
        if (boost.IsExpired())
            expired.push_back(id);

    for (const std::string& id : expired) {
        ActiveBoosts.at(id).Expire();
        ActiveBoosts.erase(id);
    }
}

std::shared_ptr<ItemInfo> Inventory::GetItemInfo(std::string_view id) const {
    const auto found = std::ranges::find(Items, id, &ItemInfo::Id);
    return found == Items.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<ItemInfo>> Inventory::GetAllOwnedMapBoosts() const {
    std::vector<std::shared_ptr<ItemInfo>> boosts;
    for (const std::shared_ptr<ItemInfo>& item : Items)
        if (item->Definition->IsMapBoost() && item->Value > 0)
            boosts.push_back(item);
    return boosts;
}

int64_t Inventory::GetBoostTimeRemainingInSeconds(std::string_view boostId) const {
    const auto found = ActiveBoosts.find(boostId);
    // A boost that has run out stays in the map until the next ProcessUpdates, so being found is
    // not enough to count as running.
    return found == ActiveBoosts.end() || found->second.IsExpired() ? 0 : found->second.GetTimeRemainingInSeconds();
}

} // namespace Model
