#pragma once

#include "core/util/WeightedBucket.h"
#include "model/economy/loot/LootDatabase.h"
#include "model/economy/resources/ResourceDefinition.h"

#include <optional>
#include <span>

namespace Model {

// One roll of a loot pool into a payload. Every draw comes from the payload's generator, in a fixed order.
// A pick that can give nothing (an empty pool, no supply left, an item that does not exist) is passed over.
class LootRoll {
public:
    LootRoll(const LootDatabase& lootDatabase, LootPayload& lootPayload, int relicsRemaining,
        PlayerSessionData* playerSessionData);

    void Roll(const LootPoolDefinition& pool);

private:
    // With no counts given, no entry has run out.
    WeightedBucket<size_t> buildLootBucket(const LootDatabase::Entries& entries, std::span<const int> remaining) const;
    bool canBePicked(LootTypes type) const;

    std::optional<Loot> dropLoot(const LootDefinition& entry);
    std::optional<Loot> dropSupply(const LootDefinition& entry);
    std::optional<Loot> dropFromNestedPool(int pool);
    std::optional<Loot> dropRelic();
    int64_t drawSupplyAmount(int baseAmount);
    void addCollectionRewards(const std::string& collectionId);

    const LootDatabase& database;
    LootPayload& payload;
    bool mayDropRelics;
    PlayerSessionData* record;
    std::vector<Def<ResourceDefinition>> available; // no resource drops twice in one roll
};

} // namespace Model
