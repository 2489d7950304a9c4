#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/world/EnemyDefinition.h"

namespace Model {

using EnemyList = std::vector<Def<EnemyDefinition>>;

// Every enemy and ally in the content, with the lists that islands are populated from.
class EnemyDatabase : public Singleton<EnemyDatabase> {
public:
    void QueueAsyncLoad();

    Def<EnemyDefinition> GetDefinitionById(std::string_view id) const;
    bool HasDefinition(std::string_view id) const { return definitionsById.Contains(id); }
    const EnemyList& GetAllDefinitions() const { return definitionsById.All(); }

    // Those whose MinPower is within the limit, weakest first.
    EnemyList GetEnemyNonBaseDefinitionsForMaxEnemyPower(int64_t maxEnemyPower) const;
    EnemyList GetEnemyBaseDefinitionsForMaxEnemyPower(int64_t maxEnemyPower) const;

    // For the islands of legacy saves: the enemy for the place that is number-th nearest to the base, of total.
    // "Wolf" places get troops, all others a base. Null when the content has too few enemies.
    Def<EnemyDefinition> GetEnemyDefinitionBasedUponDistance(std::string_view enemyType, int number, int total) const;

private:
    void processData(const std::string& databaseText);

    DefinitionTable<EnemyDefinition> definitionsById;
    // All three are sorted by MinPower; a group holds the definitions that share one.
    std::vector<EnemyList> groupedNonBaseDefinitions;
    EnemyList baseDefinitions;
    EnemyList nonBaseDefinitions;
};

} // namespace Model
