/*
 * Hands out loot and carries the airship's cargo in and out as text. A payload goes entry by entry
 * through addLoot, which sends each type to the resources, the items or the relics. Cargo read
 * from text replaces the overage of the resources it names, and cargo written out is limited by
 * the fill of the airship. Unknown resources and items are reported and skipped, so the rest still
 * arrives.
 */
#include "model/economy/inventory/Inventory.h"

#include "core/state/Client.h"
#include "core/state/ModelHost.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "model/economy/StoredState.h"
#include "model/economy/loot/LootPayload.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/relics/RelicManager.h"
#include "model/world/EntityManager.h"

#include <algorithm>

namespace Model {
namespace {

// Splitting the cap keeps the product within 64 bits.
int64_t shareOf(int64_t cap, int64_t parts) {
    // Whole parts and remainder are multiplied separately. If PartsPerCap were 100, a cap of 1,250
    // and 30 parts would give 12 * 30 + 50 * 30 / 100 = 375, the same as 1,250 * 30 / 100.
    return Numeric::SaturatingAdd(Numeric::SaturatingMultiply(cap / Loot::PartsPerCap, parts),
        Numeric::SaturatingMultiply(cap % Loot::PartsPerCap, parts) / Loot::PartsPerCap);
}

// The fill goes on rising while a full airship waits, but its hold does not.
int64_t loadOf(const AirshipFillInfo& airship) {
    const int64_t capacity = OstrelProgressionManager::Instance().GetAirshipCacheSize();
    const float load = std::max(airship.FillAmount, 0.0f) * static_cast<float>(capacity);
    // With a capacity of 200, a fill of 0.5 loads 100, and a fill of 1.5 gives 300 and is cut to
    // 200. A negative fill counts as empty.
    return std::min(Numeric::ToInt64(load), capacity);
}

} // namespace

void Inventory::AddLootPayload(LootPayload& lootPayload, bool isRewardOrPurchased) {
    for (Loot& loot : lootPayload.LootList)
        addLoot(loot, isRewardOrPurchased);
    // The windows go on to show the list, and such a relic has neither a name nor a picture.
    std::erase_if(lootPayload.LootList, [](const Loot& loot) {
        return loot.LootType == LootTypes::Relic && !RelicManager::IsKnown(loot.Id, loot.Value);
    });
}

void Inventory::addLoot(Loot& loot, bool isRewardOrPurchased) {
    switch (loot.LootType) {
    case LootTypes::Supply: addSupplyLoot(loot); break;
    case LootTypes::Relic: RelicManager::Instance().CollectRelic(loot.Id, Numeric::Saturate<int>(loot.Value)); break;
    case LootTypes::Gems: AddGems(loot.Value, isRewardOrPurchased, /*isIgnoredForTracking=*/false); break;
    case LootTypes::Boost:
    // A boost from loot is stored as an item, and its time starts only when it is used.
    case LootTypes::Item:
        if (const Def<ConsumableDefinition> item = StoredState::FindItem(loot.Id))
            AddItem(item, loot.Value, isRewardOrPurchased);
        break;
    case LootTypes::LootPool: Client::LogError("AddLootPayload should not have LootPool as a Loot Type"); break;
    case LootTypes::None:
    case LootTypes::MapPiece: break;
    }
}

void Inventory::addSupplyLoot(Loot& loot) {
    const Def<ResourceDefinition> resource = StoredState::FindResource(loot.Id);
    if (!resource)
        return;
    // Here the value is already an amount. In the older format it is a number of parts of the cap,
    // except for gold.
    if (!ModelHost::Current().IsPreMetaSaveGame())
        return AddResourceLoot(resource, loot.Value);

    if (loot.Id != ResourceIds::Gold)
        loot.Value = shareOf(GetMaxResourceInfo(resource->Type).MaxValue, loot.Value);
    AddResource(resource, loot.Value);
}

void Inventory::SetAirshipResource(std::string_view id, int64_t amount) {
    // Tested first because GetResourceInfo throws on an id that the content lacks.
    if (!StoredState::FindResource(id))
        return;
    GetResourceInfo(id).SetOverageValue(std::max<int64_t>(amount, 0));
    IsDirty = true;
}

void Inventory::SetAirshipResources(std::string_view resourcesJson) {
    // Text that cannot be read gives an empty list and changes nothing. Resources that the list
    // does not name keep their overage.
    for (const auto& line : StoredState::ReadRecordField<std::vector<std::string>>("AirshipResources", resourcesJson)) {
        const std::vector<std::string> parts = Text::SplitToList(line);
        if (parts.size() < 2)
            continue;
        if (const std::optional<int64_t> amount = Text::TryParse<int64_t>(parts[1]))
            SetAirshipResource(parts[0], *amount);
    }
}

std::string Inventory::GetAirshipResourcesJson() const {
    const std::optional<AirshipFillInfo> airship = EntityManager::Instance().GetAirshipFillInfo();
    if (!airship)
        return "";

    const int64_t load = loadOf(*airship);
    std::vector<std::string> cargo;
    // The load limits each entry by itself: with a load of 100, holdings of 250 and 40 are written
    // as 100 and 40.
    for (const auto& [id, holding] : Resources)
        if (holding.Definition->IsFoodOrSupply() && holding.Value() > 0)
            cargo.push_back(Text::Format("{0},{1}", id, std::min(holding.Value(), load)));
    return cargo.empty() ? "" : Json::Write(cargo);
}

} // namespace Model
