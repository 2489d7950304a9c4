/*
 * Watches play for the right moment to ask for a rating, records how far the player has come
 * through a series of funnel steps, and keeps the state of the monthly reward calendar. Most
 * handlers do one or both of the first two: they offer the event to the rating check with a tier,
 * then try to enter a funnel step. The funnel moves forward only, and a step is logged as it is
 * entered. The calendar's rules live in MonthlyRewardInfo; the methods here copy the state out,
 * let it decide, and store the result.
 */
#include "model/goals/RetentionManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/EnumUtil.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/SavedState.h"
#include "model/goals/SessionRecords.h"
#include "model/goals/StatTracker.h"
#include "model/goals/TutorialManager.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "net/commands/CommandController.h"
#include "net/commands/PlayerSessionData.h"

namespace Model {
namespace {

constexpr int ResearchBeforeRating = 10;
constexpr int UpgradesForFunnel = 10;

// The tracker hears of every event before this manager does, so the figure includes the event being handled.
int64_t lifetime(StatTypes stat) {
    return StatTracker::Instance().GetLifetimeStat(stat);
}

bool hasWonBefore() {
    return lifetime(StatTypes::GamesWon) > 0;
}

// Converted to int to match the version numbers kept in saveData.
int currentVersion() {
    return static_cast<int>(Client::Instance().CurrentVersion);
}

} // namespace

RetentionManager::RetentionManager() {
    const auto listen = [this](auto handler) { EventManager::Instance().AddListener(this, handler); };
    listen(&RetentionManager::onRelicCollectionCompleted);
    listen(&RetentionManager::onRelicFound);
    listen(&RetentionManager::onGemsEarned);
    listen(&RetentionManager::onItemEarned);
    listen(&RetentionManager::onRuinsExplored);
    listen(&RetentionManager::onCombatVictory);
    listen(&RetentionManager::onTerrainScouted);
    listen(&RetentionManager::onStructureBuilt);
    listen(&RetentionManager::onSaveGameState);
    listen(&RetentionManager::onLoadGameState);
    listen(&RetentionManager::onSyncInitialSessionData);
    listen(&RetentionManager::onGameCreated);
    listen(&RetentionManager::onResourcesEarnedByTapping);
    listen(&RetentionManager::onStructureUpgraded);
    listen(&RetentionManager::onGameWon);
}

// Resets the saved part alone. The funnel step and the count of earned rewards lie outside it and
// keep their values.
void RetentionManager::ClearState() {
    saveData = {};
}

void RetentionManager::enterFunnel(Funnels funnel) {
    // Relies on the enum's order. An earlier or repeated step is ignored, so handlers can call
    // this on every event, and steps that were jumped over are not logged afterwards.
    if (funnel <= CurrentFunnel)
        return;
    CurrentFunnel = funnel;
    CommandController::Instance().LogFunnel(funnel);
}

// Raises CanShowRateUs but does not lower it, so a later event of a less favourable tier cannot
// take the chance away. LogRateUs and a load clear it.
void RetentionManager::checkIfCanShowRateUs(RateTier tier) {
    if (lifetime(StatTypes::ResearchCompleted) < ResearchBeforeRating || saveData.LastRateMeVersion == currentVersion())
        return;

    const Client& client = Client::Instance();
    // The first event to pass the test above in a new version starts the clock, so waiting time
    // from an older version does not count.
    if (saveData.CurrentRateMeVersion != currentVersion()) {
        saveData.CurrentRateMeVersion = currentVersion();
        saveData.CurrentRateMeStartTime = client.CurrentTicks;
    }

    // Whole days: 47 hours count as 1.
    const int64_t days =
        Numeric::SaturatingSubtract(client.CurrentTicks, saveData.CurrentRateMeStartTime) / TicksPerDay;
    const AppVariablesDefinition& app = *client.CurrentAppVariables;
    // Each tier has its own waiting time, and the last one serves every tier. With times of 2, 5
    // and 9 days, a Victory event on day 6 passes by the second test, and from day 9 any event
    // passes.
    if ((tier <= RateTier::Windfall && days >= app.RateTier1Time) ||
        (tier <= RateTier::Victory && days >= app.RateTier2Time) || days >= app.RateTier3Time)
        CanShowRateUs = true;
}

// Storing the version makes checkIfCanShowRateUs return early until the version changes, so the
// player is asked once for each.
void RetentionManager::LogRateUs() {
    saveData.LastRateMeVersion = currentVersion();
    CanShowRateUs = false;
}

void RetentionManager::LogRateUsSuccess() {
    // Counts up first, so the number sent includes this rating.
    CommandController::Instance().LogRateGame(++RatedCount);
}

// Gathers three saved fields and EarnedRewardCount, which is kept outside saveData. It returns a
// copy, so changes are lost unless setCalendar stores them; a field added to one of the two must
// be added to the other.
MonthlyRewardInfo RetentionManager::calendar() const {
    return {.CurrentMonth = saveData.CurrentRewardCalendarMonth,
        .CurrentDay = saveData.LastRewardCalendarDay,
        .LastRewardTime = saveData.LastRewardCalendarTime,
        .EarnedRewardCount = EarnedRewardCount};
}

void RetentionManager::setCalendar(const MonthlyRewardInfo& info) {
    saveData.CurrentRewardCalendarMonth = info.CurrentMonth;
    saveData.LastRewardCalendarDay = info.CurrentDay;
    saveData.LastRewardCalendarTime = info.LastRewardTime;
    EarnedRewardCount = info.EarnedRewardCount;
}

// Not a plain query: it ends the state left by the last claim, and stores the calendar whatever
// the answer, so that any change made by IsRewardDue is kept.
bool RetentionManager::HasNewMonthlyReward() {
    JustClaimedReward = false;
    MonthlyRewardInfo info = calendar();
    const bool isDue = info.IsRewardDue(Client::Instance().CurrentTicks);
    setCalendar(info);
    return isDue;
}

int64_t RetentionManager::LastRewardCalendarTime() {
    MonthlyRewardInfo info = calendar();
    // The stored time may be adjusted against the current time before it is returned, so reading
    // it can change saveData.
    if (info.ClampTo(Client::Instance().CurrentTicks))
        setCalendar(info);
    return saveData.LastRewardCalendarTime;
}

void RetentionManager::ClaimedMonthlyReward() {
    MonthlyRewardInfo info = calendar();
    // Holds whether the claim succeeded, until the next call of HasNewMonthlyReward clears it.
    JustClaimedReward = info.TryClaim(Client::Instance().CurrentTicks);
    setCalendar(info);
}

bool RetentionManager::CanAutoShowMonthlyReward() const {
    // A refused claim stops the window from opening by itself until new session data arrives.
    // Otherwise one earned reward is enough, even if the tutorial is unfinished.
    return !WasClaimRefused && (EarnedRewardCount > 0 || TutorialManager::Instance().HasFinishedTutorial);
}

void RetentionManager::onRelicCollectionCompleted(const RelicCollectionCompletedEvent& e) {
    checkIfCanShowRateUs(RateTier::Windfall);
    const Def<RelicCollectionDefinition> collection = RelicCollectionDatabase::Instance().GetDefinitionById(e.Id);
    // Some collections name no victory. They still count for the rating check above, but do not
    // move the funnel.
    if (collection && !collection->RewardVictory.empty())
        enterFunnel(Funnels::UnlockedVictoryCondition);
}

void RetentionManager::onRelicFound(const RelicFoundEvent&) {
    checkIfCanShowRateUs(RateTier::Windfall);
}

void RetentionManager::onGemsEarned(const GemsEarnedEvent& e) {
    // Gems that were bought or given as a reward are no sign of a lucky moment in play, so they do
    // not prompt for a rating.
    if (!e.IsRewardOrPurchased && !e.IsIgnoredForTracking)
        checkIfCanShowRateUs(RateTier::Windfall);
}

void RetentionManager::onItemEarned(const ItemEarnedEvent& e) {
    if (!e.IsRewardOrPurchased)
        checkIfCanShowRateUs(RateTier::Windfall);
}

void RetentionManager::onRuinsExplored(const RuinsExploredEvent&) {
    checkIfCanShowRateUs(RateTier::Victory);
    if (hasWonBefore())
        enterFunnel(Funnels::ExploredRuinsAfterWinning);
}

void RetentionManager::onCombatVictory(const CombatVictoryEvent&) {
    checkIfCanShowRateUs(RateTier::Victory);
    enterFunnel(Funnels::BeatEnemy);
}

void RetentionManager::onTerrainScouted(const TerrainScoutedEvent&) {
    checkIfCanShowRateUs(RateTier::Routine);
    enterFunnel(Funnels::Scouted);
}

void RetentionManager::onStructureBuilt(const StructureBuiltEvent& e) {
    checkIfCanShowRateUs(RateTier::Routine);
    // The general step is tried before the particular ones. Since the funnel does not go back, a
    // step tried after a later one would be dropped without being logged.
    enterFunnel(Funnels::BuiltBuilding);

    const std::string& buildingId = e.Structure->Definition->BuildingId;
    if (buildingId == "Warehouse") {
        enterFunnel(Funnels::BuiltWarehouse);
    } else if (buildingId == "TownHall") {
        enterFunnel(Funnels::BuiltTownHall);
        if (hasWonBefore())
            enterFunnel(Funnels::BuiltTownHallAfterWinning);
    }
}

void RetentionManager::onSaveGameState(const GameStateSaveEvent& e) {
    e.GameState.RetentionManager = Json::Write(saveData);
}

void RetentionManager::onLoadGameState(const GameStateLoadEvent& e) {
    saveData =
        ReadSavedState<Json::Droppable<SaveDataContainer>>("RetentionManager", e.GameState.RetentionManager).Value;
    // The flag is not part of the save, so one raised in the game before must not carry over. The
    // next suitable event can raise it again.
    CanShowRateUs = false;
}

void RetentionManager::onSyncInitialSessionData(const SyncInitialSessionDataEvent& e) {
    WasClaimRefused = false;
    // Set directly and not through enterFunnel, since the step comes from the session data and
    // must not be logged again.
    CurrentFunnel = EnumUtil<Funnels>::TryParse(e.SessionData.CurrentFunnel);
    // Overwrites the same calendar fields that a load restores, so whichever of the two comes last
    // decides them.
    setCalendar(MonthlyRewardInfo::Parse(e.SessionData.MonthlyRewardInfo));
}

void RetentionManager::onGameCreated(const GameCreatedEvent&) {
    enterFunnel(Funnels::GameStart);
    if (hasWonBefore())
        enterFunnel(Funnels::PlayedNewGameAfterWinning);
}

void RetentionManager::onResourcesEarnedByTapping(const TerrainLootSpawnEvent&) {
    enterFunnel(Funnels::HarvestedByTapping);
}

void RetentionManager::onStructureUpgraded(const StructureUpgradedEvent&) {
    // At least ten, not exactly ten, so a player already past that number still enters the step;
    // repeats are ignored by enterFunnel.
    if (lifetime(StatTypes::BuildingsUpgraded) >= UpgradesForFunnel)
        enterFunnel(Funnels::UpgradedTenBuildings);
}

void RetentionManager::onGameWon(const GameWonEvent&) {
    enterFunnel(Funnels::WonGame);
    // This win is already in the figure, so the first win reads 1 and the second reads 2. Using
    // hasWonBefore here would be true on the very first win.
    if (lifetime(StatTypes::GamesWon) > 1)
        enterFunnel(Funnels::WonGameAfterWinning);
}

} // namespace Model
