/*
 * Turns a loot pool into payload entries. Roll draws how many picks to make, then for each pick
 * builds a weighted bucket from the entries that may still drop, draws one and hands it to
 * dropLoot, which branches on the loot type and may go on into a nested pool. The picks share the
 * payload's generator, the shrinking list of available resources and the player's record, so their
 * order decides the result. The database and the payload are held by reference and must outlive
 * the roll.
 */
#include "model/economy/loot/LootRoll.h"

#include "core/state/Client.h"
#include "core/state/ModelHost.h"
#include "core/util/EnumUtil.h"
#include "core/util/RandomDraw.h"
#include "core/util/Text.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/relics/RelicMap.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "net/commands/PlayerSessionData.h"

namespace Model {
namespace {

// Stands for an entry without a MaxCount. It is negative so that counting down, which stops at 0,
// can never arrive at it.
constexpr int Unlimited = -1;
constexpr int64_t GemsInPlaceOfRelic = 5;

Loot gems(int64_t count) {
    return {.LootType = LootTypes::Gems, .Id = ResourceIds::Gem, .Value = count};
}

// The looked-up loot has its amount replaced by count. An unknown id stays empty, which callers
// treat as no drop.
std::optional<Loot> item(std::string_view id, int64_t count) {
    std::optional<Loot> loot = ItemDatabase::Instance().GetLootFromId(id);
    if (loot)
        loot->Value = count;
    return loot;
}

} // namespace

LootRoll::LootRoll(const LootDatabase& lootDatabase, LootPayload& lootPayload, int relicsRemaining,
    PlayerSessionData* playerSessionData)
    : database(lootDatabase),
      payload(lootPayload),
      mayDropRelics(relicsRemaining > 0),
      record(playerSessionData),
      available(ResourceDatabase::Instance().GetAllSupplyAndFoodResources()) {}

// The count is drawn before the pool is looked up, so an empty pool still advances the generator.
// Adding one to MaxLoot saturates, so a limit at the top of the int range does not wrap to a
// negative bound.
void LootRoll::Roll(const LootPoolDefinition& pool) {
    const int count = payload.Random.Next(pool.MinLoot, Numeric::SaturatingAdd(pool.MaxLoot, 1));
    const LootDatabase::Entries& entries = database.GetLootDefinitionsByPoolType(pool.LootPoolRuntimeEnum);
    if (entries.empty())
        return;

    std::vector<int> remaining;
    for (const Def<LootDefinition>& entry : entries)
        remaining.push_back(entry->MaxCount > 0 ? entry->MaxCount : Unlimited);

    for (int drop = 0; drop < count; ++drop) {
        // An empty bucket gives the pool's first entry.
        const size_t picked = buildLootBucket(entries, remaining).Pick(payload.Random);
        // The guard leaves unlimited entries alone and keeps a spent one at 0 when the fallback
        // picks it. The count drops before the loot is known, so a pick that gives nothing still
        // uses up one of the entry's drops.
        if (remaining[picked] > 0)
            --remaining[picked];

        const std::optional<Loot> loot = dropLoot(*entries[picked]);
        if (!loot)
            continue;
        payload.LootList.push_back(*loot);
        // Only a relic that completes its collection carries Data, so the rewards land right
        // behind that relic in the list.
        if (loot->LootType == LootTypes::Relic && !loot->Data.empty())
            addCollectionRewards(loot->Data);
    }
}

WeightedBucket<size_t> LootRoll::buildLootBucket(
    const LootDatabase::Entries& entries, std::span<const int> remaining) const {
    // The bucket holds positions in entries rather than positions among the eligible ones, so a
    // pick can index both entries and remaining. With entries 0 and 2 eligible, it yields 0 or 2.
    std::vector<size_t> indices;
    std::vector<int32_t> weights;
    for (size_t i = 0; i < entries.size(); ++i) {
        if ((remaining.empty() || remaining[i] != 0) && canBePicked(entries[i]->LootTypeEnum)) {
            indices.push_back(i);
            weights.push_back(entries[i]->Weight);
        }
    }
    return {indices, weights};
}

bool LootRoll::canBePicked(LootTypes type) const {
    if (type == LootTypes::None)
        Client::LogWarning(
            Text::Format("LootType not implemented in GetLoot, ignored: {0}", EnumUtil<LootTypes>::Name(type)));
    // Relics depend on the budget that was given at construction, and map pieces are kept out of
    // the bucket.
    return type == LootTypes::Relic ? mayDropRelics : type != LootTypes::MapPiece;
}

std::optional<Loot> LootRoll::dropLoot(const LootDefinition& entry) {
    switch (entry.LootTypeEnum) {
    case LootTypes::Supply: return dropSupply(entry);
    case LootTypes::Gems: return gems(entry.DataInt);
    case LootTypes::Item: return item(entry.Data, 1);
    case LootTypes::LootPool: return dropFromNestedPool(entry.DataInt);
    case LootTypes::Relic: return dropRelic();
    // Other types carry no id or amount, just the type itself.
    default: return Loot{.LootType = entry.LootTypeEnum};
    }
}

// DataInt is the highest tier that may drop and DataInt2 the base amount. The resource is drawn
// before the amount, and swapping the two would change what a seed gives.
std::optional<Loot> LootRoll::dropSupply(const LootDefinition& entry) {
    std::vector<Def<ResourceDefinition>> eligible;
    for (const Def<ResourceDefinition>& resource : available)
        if (resource->Tier <= entry.DataInt)
            eligible.push_back(resource);
    if (eligible.empty())
        return std::nullopt;

    const Def<ResourceDefinition>& resource = eligible[RandomIndex(eligible, payload.Random)];
    // The reference points into eligible, which has its own handles, so it stays valid after the
    // resource leaves available.
    std::erase(available, resource);
    return Loot{.LootType = LootTypes::Supply, .Id = resource->Id, .Value = drawSupplyAmount(entry.DataInt2)};
}

// The current kind of save adds a draw bounded by a tenth of the base, in whole numbers: 50 passes
// 5 to the generator, and a base below 10 passes 0. A pre-meta save ignores the base and draws
// between two shares of PartsPerCap; with 100 and 300 as the ends, a draw of 0.5 gives 200.
int64_t LootRoll::drawSupplyAmount(int baseAmount) {
    // Up to a tenth more than the base.
    if (!ModelHost::Current().IsPreMetaSaveGame())
        return int64_t{baseAmount} + payload.Random.Next(baseAmount / 10);

    const VariablesDefinition& variables = *Client::Instance().CurrentVariables;
    const int64_t lowest = Numeric::Scale(Loot::PartsPerCap, variables.MinSupplyLootPercent);
    const int64_t highest = Numeric::Scale(Loot::PartsPerCap, variables.MaxSupplyLootPercent);
    return lowest + Numeric::Scale(Numeric::SaturatingSubtract(highest, lowest), payload.Random.NextDouble());
}

std::optional<Loot> LootRoll::dropFromNestedPool(int pool) {
    const LootDatabase::Entries& entries = database.GetLootDefinitionsByPoolType(pool);
    if (entries.empty())
        return std::nullopt;
    // No counts are passed, so the MaxCount of nested entries has no effect here. The picked entry
    // goes back through dropLoot and may name a further pool.
    return dropLoot(*entries[buildLootBucket(entries, {}).Pick(payload.Random)]);
}

std::optional<Loot> LootRoll::dropRelic() {
    if (!record)
        return std::nullopt;
    RelicMap relics(record->RelicMap);
    const std::optional<RelicMap::Relic> relic = relics.FindNext(payload.Random);
    if (!relic)
        return gems(GemsInPlaceOfRelic);

    // The found relic is written back at once, so the next relic in the same roll starts from the
    // updated map.
    record->RelicMap = relics.ToJson();
    return Loot{.LootType = LootTypes::Relic,
        .Id = relic->CollectionId,
        .Value = relic->Index,
        .Data = relic->CompletesCollection ? relic->CollectionId : ""};
}

void LootRoll::addCollectionRewards(const std::string& collectionId) {
    const auto addHidden = [this](Loot reward) {
        // The mark replaces whatever Data the reward had. Rewards with no amount are left out.
        reward.Data = Loot::Hidden;
        if (reward.Value > 0)
            payload.LootList.push_back(std::move(reward));
    };
    const Def<RelicCollectionDefinition> collection =
        RelicCollectionDatabase::Instance().GetDefinitionById(collectionId);
    addHidden(gems(collection->RewardGems));
    if (const std::optional<Loot> reward = item(collection->RewardItem, collection->RewardItemCount))
        addHidden(*reward);
}

} // namespace Model
