/*
 * Loads loot entries and pool sizes from two config assets and passes them to a LootRoll when a
 * pool is rolled. The two tables are joined by the pool's runtime number. Entries are gathered in
 * a local map and checked for circular nesting before they replace the current ones.
 */
#include "model/economy/loot/LootDatabase.h"

#include "core/state/Client.h"
#include "model/economy/loot/LootRoll.h"

#include <map>
#include <set>

namespace Model {
namespace {

// Walks down from each pool, so that no roll can nest for ever.
class NestingCheck {
public:
    explicit NestingCheck(const std::map<int, LootDatabase::Entries>& allPools) : pools(allPools) {}

    // Walks depth first. A pool that is entered but not yet cleared lies on the current path, so
    // meeting it again is a circle: with A to B to A, the entry in B finds A still open and
    // throws. If A and B both lead to C, the second visit finds C cleared and returns.
    void Visit(int pool) {
        if (!pools.contains(pool) || cleared.contains(pool))
            return;
        entered.insert(pool);
        for (const Def<LootDefinition>& entry : pools.at(pool)) {
            if (entry->LootTypeEnum != LootTypes::LootPool)
                continue;
            // This test must come before the recursion, because the check at the top stops only at
            // cleared pools and a circle would recurse without end.
            if (entered.contains(entry->DataInt) && !cleared.contains(entry->DataInt))
                throw DataError(
                    fmt::format("the pool \"{}\" nests in a circle by way of \"{}\"", entry->Data, entry->LootPool));
            Visit(entry->DataInt);
        }
        cleared.insert(pool);
    }

private:
    // A reference, so the map must outlive the check.
    const std::map<int, LootDatabase::Entries>& pools;
    std::set<int> entered;
    std::set<int> cleared;
};

} // namespace

void LootDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/Loot", [this](const std::string& text) { processData(text); });
    Client::LoadConfigAsset("ConfigData/LootPools", [this](const std::string& text) { processLootPoolData(text); });
}

void LootDatabase::processData(const std::string& databaseText) {
    std::map<int, Entries> pools;
    ForEachRecord<LootDefinition::JsonData>(databaseText, [&](const LootDefinition::JsonData& record) {
        const auto entry = std::make_shared<LootDefinition>(record);
        // The pool is created before the weight is looked at, so a pool whose entries all weigh 0
        // is still known, as an empty list, and raises no warning when asked for.
        Entries& entries = pools[entry->LootPoolRuntimeEnum];
        if (entry->Weight != 0)
            entries.push_back(entry);
    });

    // The check waits for all the records, since an entry may name a pool that comes later in the
    // file.
    NestingCheck nesting(pools);
    for (const auto& [pool, entries] : pools)
        nesting.Visit(pool);
    // Reached only if no circle was found, so a throw leaves the earlier pools in place.
    definitionsByPoolType = std::move(pools);
}

void LootDatabase::processLootPoolData(const std::string& databaseText) {
    // Emptied first, or a second load would report its own earlier pools as duplicates.
    poolDefinitionsByType.Clear();
    ForEachRecord<LootPoolDefinition::JsonData>(databaseText, [this](const LootPoolDefinition::JsonData& record) {
        const auto pool = std::make_shared<LootPoolDefinition>(record);
        // The table would name the number, which means nothing to whoever edits the file.
        if (HasLootPoolDefinition(pool->LootPoolRuntimeEnum))
            throw DataError(fmt::format("the pool \"{}\" occurs twice", pool->LootPool));
        poolDefinitionsByType.Add(pool->LootPoolRuntimeEnum, pool);
    });
}

const LootDatabase::Entries& LootDatabase::GetLootDefinitionsByPoolType(int lootPoolRuntimeEnum) const {
    if (const auto found = definitionsByPoolType.find(lootPoolRuntimeEnum); found != definitionsByPoolType.end())
        return found->second;
    WarnDefinitionMissing(
        "LootDatabase - GetLootDefinitionsByPoolType - LootPoolRuntimeEnum", std::to_string(lootPoolRuntimeEnum));
    // Static, because the caller receives a reference that must outlive this call.
    static const Entries none;
    return none;
}

Def<LootPoolDefinition> LootDatabase::GetLootPoolDefinition(int lootPoolRuntimeEnum) const {
    return poolDefinitionsByType.Get(lootPoolRuntimeEnum, "LootDatabase - GetLootPoolDefinition - LootPoolRuntimeEnum");
}

bool LootDatabase::HasLootPoolDefinition(int lootPoolRuntimeEnum) const {
    return poolDefinitionsByType.Contains(lootPoolRuntimeEnum);
}

const std::vector<Def<LootPoolDefinition>>& LootDatabase::GetAllLootPoolDefinitions() const {
    return poolDefinitionsByType.All();
}

void LootDatabase::PutLootInPayload(LootPayload& lootPayload, int lootPoolRuntimeEnum, int relicsRemaining,
    PlayerSessionData* playerSessionData) const {
    // An unknown pool leaves the payload as it was.
    if (const Def<LootPoolDefinition> pool = GetLootPoolDefinition(lootPoolRuntimeEnum))
        LootRoll(*this, lootPayload, relicsRemaining, playerSessionData).Roll(*pool);
}

} // namespace Model
