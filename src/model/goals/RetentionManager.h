#pragma once

#include "core/util/Singleton.h"
#include "model/goals/Funnels.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Model {

struct CombatVictoryEvent;
struct GameCreatedEvent;
struct GameStateLoadEvent;
struct GameStateSaveEvent;
struct GameWonEvent;
struct GemsEarnedEvent;
struct ItemEarnedEvent;
struct MonthlyRewardInfo;
struct RelicCollectionCompletedEvent;
struct RelicFoundEvent;
struct RuinsExploredEvent;
struct StructureBuiltEvent;
struct StructureUpgradedEvent;
struct SyncInitialSessionDataEvent;
struct TerrainLootSpawnEvent;
struct TerrainScoutedEvent;

// Reports the player's first milestones, decides when to ask for a rating, and keeps the reward calendar.
class RetentionManager : public Singleton<RetentionManager> {
public:
    using Funnels = Model::Funnels;

    struct SaveDataContainer {
        int LastRateMeVersion = 0;    // The version in which the player was last asked for a rating.
        int CurrentRateMeVersion = 0; // The version whose days are being counted.
        int64_t CurrentRateMeStartTime = 0;
        int CurrentRewardCalendarMonth = 0;
        int64_t LastRewardCalendarTime = 0;
        int LastRewardCalendarDay = 0;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (),
            (LastRateMeVersion, CurrentRateMeVersion, CurrentRateMeStartTime, CurrentRewardCalendarMonth,
                LastRewardCalendarTime, LastRewardCalendarDay),
            (), ())
    };

    Funnels CurrentFunnel = Funnels::None;
    int RatedCount = 0; // Since the game was launched.
    bool CanShowRateUs = false;
    int EarnedRewardCount = 0;
    bool JustClaimedReward = false;
    // The server turned down the last claim. Until the next start-up, only the player can ask again.
    bool WasClaimRefused = false;

    RetentionManager();

    void ClearState();
    // Nothing here belongs to an island.
    void ClearStateForNewGame() {}

    // The player is being asked for a rating, and will not be again in this version.
    void LogRateUs();
    // The player chose to rate the game.
    void LogRateUsSuccess();

    // Whether a reward can be claimed now. Also turns the calendar to a new month and clears JustClaimedReward.
    bool HasNewMonthlyReward();
    // Records a claim that the server granted.
    void ClaimedMonthlyReward();
    // The calendar does not open by itself in front of a new player who is still in the tutorial.
    bool CanAutoShowMonthlyReward() const;
    int CurrentRewardCalendarMonth() const { return saveData.CurrentRewardCalendarMonth; }
    int LastRewardCalendarDay() const { return saveData.LastRewardCalendarDay; }
    // The time of the last claim, as the wait for the next counts it: one stamped later than now, by a clock that ran
    // ahead, is taken as made now.
    int64_t LastRewardCalendarTime();

private:
    // How pleasing the moment is. A better one may ask for a rating after its own wait or that of any lesser one.
    enum class RateTier { Windfall = 1, Victory, Routine };

    void enterFunnel(Funnels funnel);
    void checkIfCanShowRateUs(RateTier tier);
    MonthlyRewardInfo calendar() const;
    void setCalendar(const MonthlyRewardInfo& info);

    void onRelicCollectionCompleted(const RelicCollectionCompletedEvent& e);
    void onRelicFound(const RelicFoundEvent& e);
    void onGemsEarned(const GemsEarnedEvent& e);
    void onItemEarned(const ItemEarnedEvent& e);
    void onRuinsExplored(const RuinsExploredEvent& e);
    void onCombatVictory(const CombatVictoryEvent& e);
    void onTerrainScouted(const TerrainScoutedEvent& e);
    void onStructureBuilt(const StructureBuiltEvent& e);
    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void onSyncInitialSessionData(const SyncInitialSessionDataEvent& e);
    void onGameCreated(const GameCreatedEvent& e);
    void onResourcesEarnedByTapping(const TerrainLootSpawnEvent& e);
    void onStructureUpgraded(const StructureUpgradedEvent& e);
    void onGameWon(const GameWonEvent& e);

    SaveDataContainer saveData;
};

} // namespace Model
