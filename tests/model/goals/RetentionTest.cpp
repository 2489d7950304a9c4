/*
 * Tests what reacts to a player's progress over time: funnel steps, the rating prompt and the
 * monthly reward calendar. RetentionManager responds to game events and depends on counts from
 * StatTracker, so a deed must already be counted when it looks. Waits are measured on a clock that
 * the tests move by hand, and the reward day advances when a claim is granted, not when it is
 * requested. MonthlyRewardDatabase turns a day number into its loot.
 */
#include "core/state/SaveFile.h"
#include "model/economy/relics/RelicManager.h"
#include "model/goals/MonthlyRewardDatabase.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/SessionRecords.h"
#include "model/goals/StatTracker.h"
#include "net/commands/CommandController.h"
#include "support/model/GoalsTest.h"

using namespace Model;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Retention : public GoalsTest {
protected:
    Retention() { NewIsland(1); }

    // Reads the flag and resets it in one step, so each answer belongs to the event just raised
    // and not to an earlier one.
    template <class Event>
    bool armsRateUs(const Event& e) {
        EventManager::Instance().Raise(e);
        return std::exchange(retention.CanShowRateUs, false);
    }

    std::vector<int> funnelsSent() { return SentNumbers("LogFunnel"); }

    RetentionManager& retention = RetentionManager::Instance();
    StatTracker& stats = StatTracker::Instance();
};

TEST_F(Retention, FunnelsOnlyMoveForwardFromWhereTheRecordLeftThem) {
    Build("Warehouse1", 1, 2);
    EXPECT_THAT(funnelsSent(), ElementsAre(3, 4));

    // An unknown step name starts the funnel over, so 3 is sent again. The town hall then carries
    // it to 7, and the warehouse's 4 lies behind that and is not sent.
    Sync({.CurrentFunnel = "Nonsense"});
    Build("TownHall1", 10, 10);
    Build("Warehouse1", 3, 2);
    EXPECT_THAT(funnelsSent(), ElementsAre(3, 7));

    // The record already stands at Scouted, so scouting sends nothing. The relic then moves the
    // funnel from 6 to 9 without the steps between.
    Sync({.CurrentFunnel = "Scouted"});
    EventManager::Instance().Raise(TerrainScoutedEvent{});
    PlaceEnemy("Wolf", 14, 2);
    Attack(14, 2);
    RelicManager::Instance().CollectRelic("ResearchSmall", 0);
    EXPECT_THAT(funnelsSent(), ElementsAre(6, 9));
}

TEST_F(Retention, TheDeedThatReachesACountIsItselfCounted) {
    upgrades.ReceiveUpgrade("Basics1");
    Build("House1", 1, 2);
    Build("House1", 3, 2);
    funnelsSent();
    // Eight upgrades plus the next one make nine, which sends nothing. The tenth sends step 8 in
    // the same event that brings the count to ten.
    stats.IncrementStat(StatTypes::BuildingsUpgraded, 8);
    entities.TryUpgradeStructureOnTerrain(Tile(1, 2));
    EXPECT_THAT(funnelsSent(), IsEmpty());
    entities.TryUpgradeStructureOnTerrain(Tile(3, 2));
    EXPECT_THAT(funnelsSent(), ElementsAre(8));

    EventManager& events = EventManager::Instance();
    events.Raise(RuinsExploredEvent{});
    events.Raise(GameWonEvent{});
    events.Raise(GameCreatedEvent{});
    Build("TownHall1", 10, 10);
    events.Raise(RuinsExploredEvent{});
    events.Raise(GameWonEvent{});
    EXPECT_THAT(funnelsSent(), ElementsAre(10, 11, 12, 13, 14));
}

// The waits are 1, 7 and 30 days.
TEST_F(Retention, ABetterMomentAsksForARatingSooner) {
    stats.IncrementStat(StatTypes::ResearchCompleted, 9);
    EXPECT_FALSE(armsRateUs(RelicFoundEvent{}));
    MoveClock(100 * TicksPerDay);
    stats.IncrementStat(StatTypes::ResearchCompleted);
    EXPECT_FALSE(armsRateUs(RelicFoundEvent{})) << "the days count from the first event after the tenth research";

    // One tick short of a day is refused and the full day is accepted. The save in between must
    // therefore keep the moment the wait began.
    MoveClock(TicksPerDay - 1);
    EXPECT_FALSE(armsRateUs(RelicFoundEvent{}));
    MoveClock(1);
    SaveFile::Restore(SaveFile::Capture());
    EXPECT_TRUE(armsRateUs(RelicFoundEvent{}));
    EXPECT_TRUE(armsRateUs(GemsEarnedEvent{.Count = 1}));
    EXPECT_FALSE(armsRateUs(GemsEarnedEvent{.Count = 1, .IsRewardOrPurchased = true}));
    EXPECT_FALSE(armsRateUs(ItemEarnedEvent{.IsRewardOrPurchased = true}));
    EXPECT_FALSE(armsRateUs(RuinsExploredEvent{}));

    // 1 + 6 days reach the 7 needed for ruins, and 23 more reach the 30 needed for scouting.
    MoveClock(6 * TicksPerDay);
    EXPECT_TRUE(armsRateUs(RuinsExploredEvent{}));
    EXPECT_FALSE(armsRateUs(TerrainScoutedEvent{}));
    MoveClock(23 * TicksPerDay);
    EXPECT_TRUE(armsRateUs(TerrainScoutedEvent{}));

    retention.LogRateUs();
    EXPECT_FALSE(armsRateUs(RelicFoundEvent{}));
    retention.LogRateUsSuccess();
    retention.LogRateUsSuccess();
    EXPECT_THAT(SentNumbers("LogRateGame"), ElementsAre(1, 2));
}

TEST(MonthlyRule, OneClaimADayUpToTwentyInTheMonth) {
    const auto at = [](int month, int day, int hour, int year = 2026) {
        return Ticks::FromDate({.Year = year, .Month = month, .Day = day, .Hour = hour});
    };
    struct Case {
        MonthlyRewardInfo before;
        int64_t now;
        bool isPaid;
        int day;
    };
    int row = 0;
    // A claim needs 24 full hours since the last one, not just a new date: after one on the 9th at
    // 23:00, the next is refused until the 10th at 23:00. Day 20 is the ceiling, a different month
    // restarts at 1 after a single hour, and April of the next year continues the count. Adding a
    // day to the INT64_MAX stamp would overflow. Cases are copied because TryClaim changes them.
    for (Case c : {Case{{}, at(4, 9, 0), true, 1}, {{4, 3, at(4, 9, 23)}, at(4, 10, 23) - 1, false, 3},
             {{4, 3, at(4, 9, 23)}, at(4, 10, 23), true, 4}, {{4, 19, at(4, 20, 0)}, at(4, 30, 0), true, 20},
             {{4, 20, at(4, 20, 0)}, at(4, 30, 0), false, 20}, {{4, 20, at(4, 30, 23)}, at(5, 1, 0), true, 1},
             {{4, 3, at(4, 9, 0)}, at(4, 1, 0, 2027), true, 4}, {{4, 3, INT64_MAX}, at(4, 9, 0), false, 3}}) {
        EXPECT_EQ(c.before.TryClaim(c.now), c.isPaid) << "row " << row;
        EXPECT_EQ(c.before.CurrentDay, c.day) << "row " << row++;
    }
    // A claim stamped by a clock that ran a year ahead counts as made when it is next seen.
    MonthlyRewardInfo ahead{4, 3, at(4, 9, 0, 2027)};
    // This refused call also moves the stamp to its own time, and the next claim is due one day
    // after that.
    EXPECT_FALSE(ahead.TryClaim(at(4, 9, 0)));
    EXPECT_FALSE(ahead.TryClaim(at(4, 10, 0) - 1));
    EXPECT_TRUE(ahead.TryClaim(at(4, 10, 0)));
}

TEST_F(Retention, TheCalendarFollowsTheRecordAndOnlyGrantedClaims) {
    Sync({.MonthlyRewardInfo = "1,5"});
    EXPECT_FALSE(retention.CanAutoShowMonthlyReward());
    // The last claim lies exactly one day back, so the next one is due now.
    Sync({.MonthlyRewardInfo = MonthlyRewardInfo{1, 5, StartTime - TicksPerDay, 41}.ToString()});
    EXPECT_TRUE(retention.CanAutoShowMonthlyReward());

    CommandController::Instance().GetMonthlyReward({});
    Refuse("GetMonthlyReward");
    EXPECT_EQ(retention.LastRewardCalendarDay(), 5);

    CommandController::Instance().GetMonthlyReward({});
    Grant("GetMonthlyReward", {{LootTypes::Gems, "Gem", 5}});
    EXPECT_EQ(retention.LastRewardCalendarDay(), 6);
    EXPECT_EQ(retention.LastRewardCalendarTime(), StartTime);
    EXPECT_TRUE(retention.JustClaimedReward);
    // HasNewMonthlyReward also clears JustClaimedReward, so the flag has to be read before this
    // call.
    EXPECT_FALSE(retention.HasNewMonthlyReward());
    EXPECT_FALSE(retention.JustClaimedReward);
}

using MonthlyRewards = ModelTest;

TEST_F(MonthlyRewards, DaysAreCountedRowByRowAndKeepTheirPlacesPastGaps) {
    Reload("MonthlyRewards", R"([
        {"Month": 1, "Row1": "A", "Row2": "Missing", "Row3": "B", "Row4": "A",
         "RowId": "A", "Item1": "Gems:25", "Item2": "Item:Chest", "Item3": "Pony:1", "Item4": "Gems:0", "Item5": "Item:Haste:2"},
        {"Month": 101, "RowId": "B", "Item1": "Gems:1", "Item2": "Gems:2", "Item3": "Gems:3", "Item4": "Gems:4", "Item5": "Gems:5"}])");
    const auto january = MonthlyRewardDatabase::Instance().GetDefinitionByMonth(1);
    // Each row holds five days, so day 12 is in row (12 - 1) / 5 = 2, the third, at item (12 - 1)
    // % 5 = 1, the second: two gems from B. Day 6 falls in the missing row and has no reward, but
    // later rows keep their numbers. Day 3 has an unknown loot type and yields an empty Loot,
    // which differs from having no value.
    const std::pair<int, std::optional<Loot>> days[] = {{0, {}}, {1, Loot{LootTypes::Gems, "Gem", 25}},
        {2, Loot{LootTypes::Item, "Chest", 1}}, {3, Loot{}}, {6, {}}, {12, Loot{LootTypes::Gems, "Gem", 2}},
        {20, Loot{LootTypes::Item, "Haste", 2}}, {21, {}}};
    for (const auto& [day, reward] : days)
        EXPECT_EQ(january->GetReward(day), reward) << day;
}

TEST_F(MonthlyRewards, MistakesInTheFileFailTheLoad) {
    // Repeated months, repeated row ids, an unknown item and gems without a count all fail,
    // whereas an item may leave out its count.
    for (const char* file :
        {R"([{"Month": 1}, {"Month": 1}])", R"([{"Month": 1, "RowId": "A"}, {"Month": 2, "RowId": "A"}])",
            R"([{"Month": 1, "RowId": "A", "Item1": "Item:Unknown"}])",
            R"([{"Month": 1, "RowId": "A", "Item1": "Gems"}])"})
        EXPECT_THAT([&] { Reload("MonthlyRewards", file); },
            testing::ThrowsMessage<DataError>(testing::HasSubstr("MonthlyRewards")))
            << file;
}

} // namespace
