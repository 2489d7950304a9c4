/*
 * Sorts the enemy definitions by MinPower once, when their text arrives, and answers later
 * questions from the sorted lists. The load is queued with a callback to processData, which fills
 * the table first and then derives the base list, the non-base list and the groups of equal power.
 * The queries only read these, so they find nothing until the callback has run. The searches by
 * power and by distance both rely on the ascending order.
 */
#include "model/world/EnemyDatabase.h"

#include "core/state/Client.h"
#include "core/util/RandomDraw.h"

#include <algorithm>

namespace Model {

namespace {

EnemyList upToPower(const EnemyList& sorted, int64_t power) {
    // The bound is the first entry above the limit, so an enemy exactly at the limit is included.
    // With powers 5, 10, 10, 20 and a limit of 10, the first three are returned.
    return {sorted.begin(), std::ranges::upper_bound(sorted, power, {}, &EnemyDefinition::MinPower)};
}

} // namespace

void EnemyDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/Enemies", [this](const std::string& text) { processData(text); });
}

void EnemyDatabase::processData(const std::string& databaseText) {
    definitionsById.Load(databaseText, &EnemyDefinition::Id);

    const auto weakestFirst = [this](bool isBase) {
        // The non-base list takes every type other than Base, not just troops. Event spawns are in
        // neither list, though they can still be found by id.
        EnemyList found = definitionsById.Where([isBase](const EnemyDefinition& enemy) {
            return !enemy.EventSpawn && (enemy.EnemyTypeEnum == EnemyTypes::Base) == isBase;
        });
        std::ranges::stable_sort(found, {}, &EnemyDefinition::MinPower);
        return found;
    };
    baseDefinitions = weakestFirst(true);
    nonBaseDefinitions = weakestFirst(false);

    groupedNonBaseDefinitions.clear();
    for (const Def<EnemyDefinition>& enemy : nonBaseDefinitions) {
        // Comparing with the last group is enough because the list is sorted. Powers 5, 5, 8 give
        // two groups, the first with two enemies.
        if (groupedNonBaseDefinitions.empty() || groupedNonBaseDefinitions.back().front()->MinPower != enemy->MinPower)
            groupedNonBaseDefinitions.emplace_back();
        groupedNonBaseDefinitions.back().push_back(enemy);
    }
}

Def<EnemyDefinition> EnemyDatabase::GetDefinitionById(std::string_view id) const {
    return definitionsById.Get(id, "EnemyDatabase - GetDefinitionById - Definition Id");
}

EnemyList EnemyDatabase::GetEnemyNonBaseDefinitionsForMaxEnemyPower(int64_t maxEnemyPower) const {
    return upToPower(nonBaseDefinitions, maxEnemyPower);
}

EnemyList EnemyDatabase::GetEnemyBaseDefinitionsForMaxEnemyPower(int64_t maxEnemyPower) const {
    return upToPower(baseDefinitions, maxEnemyPower);
}

Def<EnemyDefinition> EnemyDatabase::GetEnemyDefinitionBasedUponDistance(
    std::string_view enemyType, int number, int total) const {
    // This also rules out a total of zero, since no number is both at least 0 and below it, so the
    // division below has a positive divisor.
    if (number < 0 || number >= total)
        return nullptr;
    const auto rankAmong = [&](size_t count) {
        // Spreads the places evenly over count entries: place 3 of 10 among 4 entries gives 3 * 4
        // / 10 = 1. As number is below total, the result stays below count.
        return static_cast<size_t>(number) * count / static_cast<size_t>(total);
    };

    if (enemyType != "Wolf")
        return baseDefinitions.empty() ? nullptr : baseDefinitions[rankAmong(baseDefinitions.size())];

    // The weakest group is never picked.
    if (groupedNonBaseDefinitions.size() < 2)
        return nullptr;
    // One group is left out of the count and added back as an offset. With 5 groups and 10 places,
    // place 0 gives group 1 and place 9 gives 9 * 4 / 10 + 1 = 4, the strongest.
    const EnemyList& group = groupedNonBaseDefinitions[rankAmong(groupedNonBaseDefinitions.size() - 1) + 1];
    return group[RandomIndex(group, Client::Instance().ViewRandom)];
}

} // namespace Model
