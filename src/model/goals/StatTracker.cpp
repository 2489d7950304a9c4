/*
 * Turns game events into running statistics. The constructor subscribes the handlers, and the
 * counting ones write through IncrementStat or SetStatIfLarger, which change two parallel lists
 * together: one for the current campaign and one for all time. Both lists are indexed by StatTypes
 * and must be at least COUNT long before a statistic is touched, which ClearState and the load
 * handler see to. Some handlers also add to a session summary, which opens on first use, is closed
 * by EndSessionAndGetData and is not part of the save.
 */
#include "model/goals/StatTracker.h"

#include "core/state/GameEvents.h"
#include "core/util/DeviceClock.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/items/ConsumableDefinition.h"
#include "model/goals/SavedState.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainEntity.h"

#include <algorithm>

namespace Model {
namespace {

// The number of a statistic is its position in both lists, so BuildingsBuilt, the second member,
// lives in slot 1.
constexpr size_t slotOf(StatTypes stat) {
    return static_cast<size_t>(stat);
}

// A save from before a statistic existed reads 0 for it.
void ensureStatSlotsExist(std::vector<int64_t>& stats) {
    // Lists grow but never shrink. With COUNT at 36, a saved list of 34 gains two zeros, while one
    // of 40 keeps its extra entries and writes them back at the next save.
    stats.resize(std::max(stats.size(), slotOf(StatTypes::COUNT)));
}

} // namespace

StatTracker::StatTracker() {
    // The lists get their full length before the first handler is subscribed, because the at()
    // calls in IncrementStat throw on an empty list.
    ClearState();

    // The lambda is generic because the handlers take different event types, so their member
    // pointers have different types too.
    const auto listen = [this](auto handler) { EventManager::Instance().AddListener(this, handler); };
    listen(&StatTracker::onSaveGameState);
    listen(&StatTracker::onLoadGameState);
    listen(&StatTracker::onTimePlayed);
    listen(&StatTracker::onStructureBuilt);
    listen(&StatTracker::onStructureUpgraded);
    listen(&StatTracker::onStructureDestroyed);
    listen(&StatTracker::onResourceSpent);
    listen(&StatTracker::onResearchCompleted);
    listen(&StatTracker::onRelicFound);
    listen(&StatTracker::onRelicCollectionCompleted);
    listen(&StatTracker::onGemEarned);
    listen(&StatTracker::onItemUsed);
    listen(&StatTracker::onItemUpgraded);
    listen(&StatTracker::onCampaignObjectiveCompleted);
    listen(&StatTracker::onMapObjectiveCompleted);
    listen(&StatTracker::onResourcesEarnedByTapping);
    listen(&StatTracker::onResourceGenerated);
    listen(&StatTracker::onTerrainScouted);
    listen(&StatTracker::onTerrainVisibleStateChanged);
    listen(&StatTracker::onTerrainRevealed);
    listen(&StatTracker::onRuinsExplored);
    listen(&StatTracker::onBattleResult);
    listen(&StatTracker::onGameCreated);
    listen(&StatTracker::onGameWon);
}

// Zeroes both lists by clearing the campaign list and copying it over the lifetime one. An open
// session summary is left as it is.
void StatTracker::ClearState() {
    StartNewCampaign();
    saveData.LifetimeStat = saveData.GameStat;
}

// Replaces the campaign list with COUNT zeros, whatever its length was, and leaves the lifetime
// list alone.
void StatTracker::StartNewCampaign() {
    saveData.GameStat.assign(slotOf(StatTypes::COUNT), 0);
}

// Adds the same amount to the campaign and lifetime entries. Both at() lookups run before the
// first addition, so an index out of range throws with neither list changed.
void StatTracker::IncrementStat(StatTypes stat, int64_t value) {
    if (value <= 0)
        return;
    for (int64_t* entry : {&saveData.GameStat.at(slotOf(stat)), &saveData.LifetimeStat.at(slotOf(stat))})
        *entry = Numeric::SaturatingAdd(*entry, value);
}

// Keeps a record instead of a sum, comparing with each list separately. If the campaign entry is
// 12 and the lifetime entry 20, a value of 15 raises the campaign to 15 and leaves the lifetime at
// 20.
void StatTracker::SetStatIfLarger(StatTypes stat, int64_t value) {
    for (int64_t* entry : {&saveData.GameStat.at(slotOf(stat)), &saveData.LifetimeStat.at(slotOf(stat))})
        *entry = std::max(*entry, value);
}

int64_t StatTracker::GetGameStat(StatTypes stat) const {
    return saveData.GameStat.at(slotOf(stat));
}

int64_t StatTracker::GetLifetimeStat(StatTypes stat) const {
    return saveData.LifetimeStat.at(slotOf(stat));
}

void StatTracker::StartSession() {
    // The start is read from the same clock that EndSessionAndGetData reads at the end. The two
    // must stay paired, or the difference means nothing.
    sessionData.emplace().SessionStartTime = DeviceClock::LocalTicks();
}

void StatTracker::AddSessionData(const std::string& category, int count) {
    if (!sessionData)
        StartSession();
    sessionData->Add(category, count);
}

// An open summary is not enough for true: the summary's own flag must be set as well.
bool StatTracker::HasSessionData() const {
    return sessionData && sessionData->HasSessionData;
}

std::string StatTracker::EndSessionAndGetData() {
    if (!sessionData)
        return "No Session";
    // Integer division drops the unfinished minute, so a session of 119 seconds reports 1.
    const int64_t minutes = (DeviceClock::LocalTicks() - sessionData->SessionStartTime) / TicksPerMinute;
    sessionData->Add("ActiveMins", Numeric::Saturate<int>(minutes));
    std::string summary = sessionData->GetCompiledString();
    // The text is built before the summary is destroyed. After this, the next AddSessionData
    // starts a new session with a new start time.
    sessionData.reset();
    return summary;
}

void StatTracker::onSaveGameState(const GameStateSaveEvent& e) {
    e.GameState.StatTracker = Json::Write(saveData);
}

void StatTracker::onLoadGameState(const GameStateLoadEvent& e) {
    saveData = ReadSavedState<Json::Droppable<SaveDataContainer>>("StatTracker", e.GameState.StatTracker).Value;
    // Both lists are stretched right after loading, since a shorter one would make at() throw for
    // the newer statistics.
    ensureStatSlotsExist(saveData.GameStat);
    ensureStatSlotsExist(saveData.LifetimeStat);
}

void StatTracker::onTimePlayed(const ProcessGameUpdateEvent& e) {
    IncrementStat(StatTypes::TimePlayed, e.UpdatesToProcess);
}

void StatTracker::onStructureBuilt(const StructureBuiltEvent& e) {
    IncrementStat(StatTypes::BuildingsBuilt);
    // A structure that generates a domain counts twice, once as a building and once as a
    // settlement.
    if (e.Structure->Definition->IsDomainGenerator)
        IncrementStat(StatTypes::SettlementsMade);
    AddSessionData("BuildCount", 1);
}

void StatTracker::onStructureUpgraded(const StructureUpgradedEvent&) {
    IncrementStat(StatTypes::BuildingsUpgraded);
    AddSessionData("UpgradeCount", 1);
}

void StatTracker::onStructureDestroyed(const StructureDemolishedEvent&) {
    IncrementStat(StatTypes::BuildingsDestroyed);
}

void StatTracker::onResourceSpent(const ResourceSpentEvent& e) {
    IncrementStat(StatTypes::ResourcesSpent, e.TotalResources);
    IncrementStat(StatTypes::KnowledgeSpent, e.TotalKnowledge);
}

void StatTracker::onResearchCompleted(const ResearchCompletedEvent&) {
    IncrementStat(StatTypes::ResearchCompleted);
}

void StatTracker::onRelicFound(const RelicFoundEvent&) {
    IncrementStat(StatTypes::RelicsFound);
}

void StatTracker::onRelicCollectionCompleted(const RelicCollectionCompletedEvent&) {
    IncrementStat(StatTypes::RelicCollectionsCompleted);
}

void StatTracker::onGemEarned(const GemsEarnedEvent& e) {
    // Gems count only when both flags are off, so rewards and purchases stay out of the earned
    // total.
    if (!e.IsRewardOrPurchased && !e.IsIgnoredForTracking)
        IncrementStat(StatTypes::GemsEarned, e.Count);
}

void StatTracker::onItemUsed(const ItemUsedEvent& e) {
    // Consumables of other types leave both the statistics and the session summary untouched.
    if (e.Definition->ConsumableTypeEnum == ConsumableTypes::LootBox) {
        IncrementStat(StatTypes::LootBoxesOpened);
        AddSessionData("UseLootBox", 1);
    } else if (e.Definition->ConsumableTypeEnum == ConsumableTypes::Boost) {
        IncrementStat(StatTypes::BoostsUsed);
        AddSessionData("UseBoost", 1);
    }
}

void StatTracker::onItemUpgraded(const ItemUpgradedEvent& e) {
    if (e.Definition->ConsumableTypeEnum == ConsumableTypes::LootBox) {
        IncrementStat(StatTypes::LootBoxesUpgraded);
        AddSessionData("UpgradeLootBox", 1);
        // The cost is optional. An upgrade without one, or paid in another way, is still counted
        // above but gets no entry for how it was paid.
        const std::optional<CostInfo>& cost = e.Definition->UpgradeCost;
        if (cost && cost->CostType == CostInfo::CostTypes::Ad)
            AddSessionData("UpgradeWithAd", 1);
        else if (cost && cost->CostType == CostInfo::CostTypes::Gems)
            AddSessionData("UpgradeWithGem", 1);
    } else if (e.Definition->ConsumableTypeEnum == ConsumableTypes::Boost) {
        IncrementStat(StatTypes::BoostsUpgraded);
        AddSessionData("UpgradeBoost", 1);
    }
}

void StatTracker::onCampaignObjectiveCompleted(const CampaignObjectiveCompletedEvent&) {
    IncrementStat(StatTypes::CampaignObjectivesCompleted);
}

void StatTracker::onMapObjectiveCompleted(const MapObjectiveCompletedEvent&) {
    IncrementStat(StatTypes::MapObjectivesCompleted);
}

void StatTracker::onResourcesEarnedByTapping(const TerrainLootSpawnEvent& e) {
    // The statistic grows by the amount of loot, the session entry by one per event: loot of 5
    // adds 5 here and 1 to "Tap".
    IncrementStat(StatTypes::ResourcesEarnedByTapping, e.Count);
    AddSessionData("Tap", 1);
}

void StatTracker::onResourceGenerated(const ResourceGenerationEvent& e) {
    IncrementStat(StatTypes::NaturalResourcesGathered, e.NaturalResources);
    IncrementStat(StatTypes::ManufacturedResourcesProduced, e.ManufacturedResources);
    IncrementStat(StatTypes::TroopsTrained, e.Troops);
}

void StatTracker::onTerrainScouted(const TerrainScoutedEvent& e) {
    IncrementStat(StatTypes::TimesScouted);
    // Scouting distances are not summed. The longest one so far is kept, for the campaign and for
    // all time.
    SetStatIfLarger(StatTypes::LargestScoutDistance, e.DistanceFromBase);
    AddSessionData("Scout", 1);
}

void StatTracker::onTerrainVisibleStateChanged(const TerrainVisibleStateChangedEvent& e) {
    // Water neither counts as explored land nor raises TerrainExploredEvent.
    if (e.TerrainEntity->VisibleState != VisibleStates::Explored || e.TerrainEntity->TerrainType == TerrainTypes::Water)
        return;
    IncrementStat(StatTypes::ExploredLand);
    // Raised after the count, so listeners that read ExploredLand already see this tile included.
    EventManager::Instance().Raise(TerrainExploredEvent{.Terrain = e.TerrainEntity});
}

void StatTracker::onTerrainRevealed(const TerrainRevealedEvent& e) {
    const StructureEntity* found = e.Terrain->Structure.get();
    if (!found)
        return;
    // A structure without an enemy definition can count only as ruins. This check must come before
    // the switch, which dereferences that definition.
    if (!found->EnemyDefinition) {
        if (found->Definition->IsRuins)
            IncrementStat(StatTypes::RuinsFound);
        return;
    }
    switch (found->EnemyDefinition->EnemyTypeEnum) {
    case EnemyTypes::Animal: IncrementStat(StatTypes::WildLifeFound); break;
    case EnemyTypes::Troop: IncrementStat(StatTypes::EnemyTroopsFound); break;
    case EnemyTypes::Base: IncrementStat(StatTypes::EnemyBasesFound); break;
    default: break;
    }
}

void StatTracker::onRuinsExplored(const RuinsExploredEvent&) {
    IncrementStat(StatTypes::RuinsExplored);
}

void StatTracker::onBattleResult(const CombatResultsEvent& e) {
    // The enemy type picks the pair of statistics. Against animals, 3 won over peacefully and 2
    // defeated add 3 to WildLifeTamed and 2 to WildLifeDefeated. Any other type, bases included,
    // goes to the EnemyTroops pair. The player's own losses are counted either way.
    const bool isWildlife = e.EnemyDefinition->EnemyTypeEnum == EnemyTypes::Animal;
    IncrementStat(StatTypes::TroopsLost, e.PlayerTroopsLost);
    IncrementStat(
        isWildlife ? StatTypes::WildLifeTamed : StatTypes::EnemyTroopsBribed, e.EnemyTroopsPeacefullyDefeated);
    IncrementStat(isWildlife ? StatTypes::WildLifeDefeated : StatTypes::EnemyTroopsDefeated, e.EnemyTroopsDefeated);
    AddSessionData("Battle", 1);
}

void StatTracker::onGameCreated(const GameCreatedEvent&) {
    IncrementStat(StatTypes::GamesPlayed);
}

void StatTracker::onGameWon(const GameWonEvent&) {
    IncrementStat(StatTypes::GamesWon);
}

} // namespace Model
