#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/economy/loot/LootDefinition.h"
#include "model/economy/loot/LootPayload.h"

#include <map>
#include <vector>

namespace Model {

struct PlayerSessionData;

// The loot pools, by the numbers that RuntimeEnums gives their names.
class LootDatabase : public Singleton<LootDatabase> {
public:
    using Entries = std::vector<Def<LootDefinition>>;

    void QueueAsyncLoad();

    // In file order; empty for an unknown pool.
    const Entries& GetLootDefinitionsByPoolType(int lootPoolRuntimeEnum) const;
    Def<LootPoolDefinition> GetLootPoolDefinition(int lootPoolRuntimeEnum) const;
    bool HasLootPoolDefinition(int lootPoolRuntimeEnum) const;
    const std::map<int, Entries>& GetAllLootDefinitions() const { return definitionsByPoolType; }
    const std::vector<Def<LootPoolDefinition>>& GetAllLootPoolDefinitions() const;

    // Rolls a pool with the payload's generator and appends the drops. Relics drop while relicsRemaining is above 0,
    // and are entered in the record's RelicMap. No other player state is touched, so the server rolls with this too.
    void PutLootInPayload(LootPayload& lootPayload, int lootPoolRuntimeEnum, int relicsRemaining,
        PlayerSessionData* playerSessionData) const;

private:
    void processData(const std::string& databaseText);
    void processLootPoolData(const std::string& databaseText);

    std::map<int, Entries> definitionsByPoolType;
    DefinitionTable<LootPoolDefinition, int> poolDefinitionsByType;
};

} // namespace Model
