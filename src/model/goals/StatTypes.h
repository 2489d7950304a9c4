/*
 * Numbers the statistics that are kept as slots in saved lists. The numbers run from 0 without
 * gaps, so a member's place in the enum is its place in the list, and moving or removing one would
 * attach saved values to the wrong statistic.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Model {

// What the game counts. Saves index their lists by these numbers, so new members go last.
enum class StatTypes : int {
    TimePlayed,
    BuildingsBuilt,
    BuildingsUpgraded,
    BuildingsDestroyed,
    KnowledgeSpent,
    ResearchCompleted,
    RelicsFound,
    RelicCollectionsCompleted,
    GemsEarned,
    LootBoxesOpened,
    BoostsUsed,
    CampaignObjectivesCompleted,
    ResourcesEarnedByTapping,
    NaturalResourcesGathered,
    ManufacturedResourcesProduced,
    ResourcesSpent,
    TimesScouted,
    LargestScoutDistance,
    SettlementsMade,
    ExploredLand,
    WildLifeFound,
    EnemyTroopsFound,
    EnemyBasesFound,
    RuinsFound,
    RuinsExplored,
    TroopsTrained,
    TroopsLost,
    EnemyTroopsBribed,
    EnemyTroopsDefeated,
    WildLifeTamed,
    WildLifeDefeated,
    GamesPlayed,
    GamesWon,
    LootBoxesUpgraded,
    BoostsUpgraded,
    MapObjectivesCompleted,
    // Not a statistic but the number of them, now 36. It must stay last, with new members directly
    // before it, because the lists are sized by it.
    COUNT
};
// Repeats the members by hand for reflection; one left out still compiles but has no described
// name.
BOOST_DESCRIBE_ENUM(StatTypes, TimePlayed, BuildingsBuilt, BuildingsUpgraded, BuildingsDestroyed, KnowledgeSpent,
    ResearchCompleted, RelicsFound, RelicCollectionsCompleted, GemsEarned, LootBoxesOpened, BoostsUsed,
    CampaignObjectivesCompleted, ResourcesEarnedByTapping, NaturalResourcesGathered, ManufacturedResourcesProduced,
    ResourcesSpent, TimesScouted, LargestScoutDistance, SettlementsMade, ExploredLand, WildLifeFound, EnemyTroopsFound,
    EnemyBasesFound, RuinsFound, RuinsExplored, TroopsTrained, TroopsLost, EnemyTroopsBribed, EnemyTroopsDefeated,
    WildLifeTamed, WildLifeDefeated, GamesPlayed, GamesWon, LootBoxesUpgraded, BoostsUpgraded, MapObjectivesCompleted,
    COUNT)

} // namespace Model
