/*
 * Checks upgrade purchases, the bonuses they give and the leader's points, from the player record
 * to the commands sent to the server. startWith loads a record and empties the transport, the test
 * then acts on the progression manager, and answer plays the server's part. Purchases and leader
 * points change local values at once and are sent later, so the tests look both at the values and
 * at what is waiting in the transport. The last tests cover LeaderStatInfo alone: its text form,
 * its reset and which changes it accepts.
 */
#include "EconomyTest.h"

#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "net/commands/CommandController.h"
#include "support/ScriptedTransport.h"

namespace Model {
namespace {

using testing::IsEmpty;

class Progression : public EconomyTest {
protected:
    // Members are initialized before this body runs, so transport already exists although it is
    // declared further down.
    Progression() { CommandController::Instance().SetNetClient(transport, {}, {}); }

    Def<OstrelUpgradeDefinition> upgrade(int id) const { return database.GetOstrelUpgradeDefinitionById(id); }

    // Answers with success and then runs the controller's queue, so the effects of the reply can
    // be checked as soon as this returns.
    void answer(const NetLink::BinaryPayload& fields = {}) {
        transport->Answer(NetLink::CommandResults::Success, fields);
        CommandController::Instance().ProcessTaskQueueOnMainThread();
    }

    // Starts a session and forgets whatever the other managers report to the server about it.
    void startWith(const PlayerSessionData& record) {
        Sync(record);
        transport->Waiting.clear();
    }

    const OstrelProgressionDatabase& database = OstrelProgressionDatabase::Instance();
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
};

TEST_F(Progression, TheLevelFollowsTheLifetimeTotal) {
    // The limits 100 and 300 belong to the higher level. A negative total still gives level 1, and
    // a huge one stays at the top level.
    for (const auto& [total, level] : {std::pair{-1, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {9000, 3}})
        EXPECT_EQ(database.GetOstrelLevel(total), level) << total;
    EXPECT_EQ(database.GetMaxOstrelLevel(), 3);
    EXPECT_EQ(database.GetAllOstrelUpgradeDefinitions().front()->IdName, "UnlockLeader");
}

TEST_F(Progression, APurchaseNeedsTheLevelTheRoomAndThePoints) {
    struct Case {
        int id, level;
        int64_t spendable, lifetime;
        bool isAllowed;
    };
    // Upgrade 1 costs 50 plus 25 for each level owned, so level 4 needs 150. Upgrade 3 is full at
    // level 3, upgrade 2 still has room at 500, and upgrade 5 opens at a lifetime total of 300.
    // Upgrade 11 is refused whatever the points.
    for (const Case c : {Case{1, 0, 50, 0, true}, {1, 4, 149, 0, false}, {1, 4, 150, 0, true}, {3, 2, 999, 0, true},
             {3, 3, 999, 0, false}, {2, 500, 999, 0, true}, {5, 0, 999, 299, false}, {5, 0, 999, 300, true},
             {11, 0, 999, 999, false}})
        EXPECT_EQ(
            OstrelProgressionManager::VerifyCanLevelUpUpgrade(c.id, c.level, c.spendable, c.lifetime), c.isAllowed)
            << c.id << " at " << c.level;

    // The cost is the start plus three increments, which only fits when it is computed in 64 bits.
    const OstrelUpgradeDefinition steep({.StartCost = INT32_MAX, .IncrementCost = INT32_MAX});
    EXPECT_EQ(steep.GetUpgradeCost(3), 4 * int64_t{INT32_MAX});
}

TEST_F(Progression, PurchasesReachTheServerTogetherFiveSecondsAfterTheLast) {
    startWith({.VictoryPoints = 200, .TotalVictoryPoints = 200});
    EXPECT_TRUE(progression.TryLevelUpUpgrade(1));
    MoveClock(4 * TicksPerSecond);
    EXPECT_TRUE(progression.TryLevelUpUpgrade(1));
    // The two purchases cost 50 and 75 and leave 75, but the third would cost 100. Spending lowers
    // only the spendable points, not the lifetime total.
    EXPECT_FALSE(progression.TryLevelUpUpgrade(1));
    EXPECT_EQ(progression.GetOstrelUpgradeLevel(1), 2);
    EXPECT_EQ(Held("VictoryPoints"), 75);
    EXPECT_EQ(Held("TotalVictoryPoints"), 200);

    // The second purchase at four seconds restarts the wait, so the command is due at nine seconds
    // and not at five.
    progression.Update(StartTime + 9 * TicksPerSecond - 1);
    EXPECT_THAT(transport->Waiting, IsEmpty());
    progression.Update(StartTime + 9 * TicksPerSecond);
    bool isDone = false;
    // Nothing is left to send, so the callback runs at once and no second command appears, even
    // though the first is still unanswered.
    progression.FinalizeUpgrades([&] { isDone = true; });
    EXPECT_TRUE(isDone);
    ASSERT_EQ(transport->Waiting.size(), 1u);
    EXPECT_TRUE(transport->Waiting[0].Is("FinalizeUpgrades"));
    EXPECT_EQ(transport->Waiting[0].Arguments().ReadString(), "[1,1]");
}

TEST_F(Progression, BoughtResearchAndFeaturesComeFromTheRecord) {
    progression.StartNewIsland();
    EXPECT_FALSE(upgrades.IsResearched("Scouting1"));
    EXPECT_FALSE(progression.IsFeatureUnlocked(Features::Leader));

    // The key that is not a number is skipped without losing the others. StartNewIsland comes
    // after the record is loaded, so that the bought research is there to apply.
    startWith({.OstrelUpgradeMap = R"({"9":1,"10":1,"11":4,"x":2})", .HighestMap = 6});
    progression.StartNewIsland();
    EXPECT_TRUE(upgrades.IsResearched("Scouting1"));
    EXPECT_TRUE(progression.IsFeatureUnlocked(Features::Leader));
    EXPECT_EQ(progression.GetVictoryPointBonus(), 1) << "that upgrade is not active";
    EXPECT_EQ(progression.GetFurthestMap(), 6);
}

TEST_F(Progression, DescriptionsShowPercentagesOrCounts) {
    // The second argument is the level owned: three levels at 5% read +15%, and level 0 shows what
    // the first level would give.
    EXPECT_EQ(upgrade(2)->GetLocalizedDescription(1, 0), "+5%");
    EXPECT_EQ(upgrade(2)->GetLocalizedDescription(1, 3), "+15%");
    EXPECT_EQ(upgrade(5)->GetLocalizedDescription(2, 0), "Needs level 3");
    EXPECT_EQ(upgrade(5)->GetLocalizedDescription(3, 3), "+6 each");
}

TEST_F(Progression, BonusesAddTheCappedLevelsAndTheCappedLeaderShare) {
    struct Case {
        int level, points;
        double bought, share;
    };
    // An upgrade level gives 5% up to ten levels, so 12 still gives 0.5. A leader point gives 1%
    // up to 10%. The two shares are added, 1 + 0.2 + 0.03 = 1.23, not multiplied.
    for (const Case c : {Case{4, 3, 0.2, 0.03}, {12, 3, 0.5, 0.03}, {0, 3, 0, 0.03}, {4, 50, 0.2, 0.1}}) {
        const std::string level = std::to_string(c.level);
        startWith({.OstrelUpgradeMap = R"({"1":)" + level + R"(,"7":)" + level + "}",
            .LeaderStatInfo = LeaderStatInfo{.Amiable = c.points, .Industrious = c.points, .Curios = 7}.ToString()});
        EXPECT_DOUBLE_EQ(progression.GetNaturalProductionBonus(), 1 + c.bought + c.share);
        EXPECT_DOUBLE_EQ(progression.GetNaturalProductionBonusFromOstrelUpgrade(), 1 + c.bought);
        // This getter returns the bare share, while its upgrade counterpart includes the 1.
        EXPECT_DOUBLE_EQ(progression.GetNaturalProductionBonusFromLeaderStats(), c.share);
        EXPECT_DOUBLE_EQ(progression.GetTamingCostReduction(), 1 - c.bought - c.share);
        EXPECT_DOUBLE_EQ(progression.GetTamingCostReductionFromOstrelUpgrade(), 1 - c.bought);
    }
}

TEST_F(Progression, ExtrasCapsAndTerrainsFollowTheirUpgrades) {
    startWith({.OstrelUpgradeMap = R"({"2":30,"4":3,"5":1,"6":3,"8":1})"});
    // Thirty levels at 5% count in full here, unlike the capped bonuses above.
    EXPECT_DOUBLE_EQ(progression.GetKnowledgeBonus(), 2.5);
    EXPECT_EQ(progression.GetExtraScoutRadius(), 4);
    EXPECT_EQ(progression.ModifyMaxWithOstrelUpgrade(ResourceTypes::Citizen, 10), 12);
    EXPECT_EQ(progression.ModifyMaxWithOstrelUpgrade(ResourceTypes::Food, 100), 115);
    // Supply and Knowledge gain only 5 and 10, not the 15% that Food gets.
    EXPECT_EQ(progression.ModifyMaxWithOstrelUpgrade(ResourceTypes::Supply, 50'000), 50'005);
    EXPECT_EQ(progression.ModifyMaxWithOstrelUpgrade(ResourceTypes::Knowledge, 100'000), 100'010);

    const TerrainBonuses terrains = progression.GetAllTerrainBonuses();
    EXPECT_EQ(terrains[TerrainTypes::FertileGrass], 1.5);
    EXPECT_EQ(terrains[TerrainTypes::Dirt], 1);
    EXPECT_EQ(terrains[TerrainTypes::Wasteland3], 1);
}

TEST_F(Progression, LeaderPointsCanBeTakenBackUntilTheServerHasThem) {
    using enum LeaderStatTypes;
    startWith({.LeaderStatInfo = "2,0,1,0,0,0,None"});
    // This point came with the record, so it cannot be taken back, and with no change there is
    // nothing to send.
    progression.RefundLeaderPoint(Belligerent);
    progression.FinalizeLeaderPoints();
    EXPECT_THAT(transport->Waiting, IsEmpty());

    // Two points are available: TribeCurios takes none, two Amiable points are accepted and the
    // third is refused. One is then refunded, which leaves one available and one spent.
    for (const LeaderStatTypes stat : {TribeCurios, Amiable, Amiable, Amiable})
        progression.SpendLeaderPoint(stat);
    progression.RefundLeaderPoint(Curios);
    progression.RefundLeaderPoint(Amiable);
    int replies = 0;
    progression.FinalizeLeaderPoints([&] { ++replies; });
    EXPECT_TRUE(host.IsWaitingIconShown);
    EXPECT_EQ(transport->Waiting.at(0).Arguments().ReadString(), "1,1,1,0,0,0,None");

    answer();
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(host.IsWaitingIconShown);
    // The server has confirmed the point, so this refund must do nothing.
    progression.RefundLeaderPoint(Amiable);
    EXPECT_EQ(progression.GetLeaderStatInfo().Amiable, 1);
}

TEST_F(Progression, AResetTakesTheServersStatsUnlessItWasRefused) {
    startWith({.LeaderStatInfo = "0,2,0,0,0,0,None"});
    // An empty text means refusal and keeps the old stats. That case runs first, because the
    // second one replaces them.
    for (const auto& [reply, stats] : {std::pair{"", "0,2,0,0,0,0,None"}, {"2,0,0,0,0,1,None", "2,0,0,0,0,1,None"}}) {
        progression.ResetLeaderPoints();
        answer(NetLink::BinaryPayload().WriteBool(false).WriteString(reply));
        EXPECT_EQ(progression.GetLeaderStatInfo().ToString(), stats);
        EXPECT_FALSE(host.IsWaitingIconShown);
    }
}

TEST(LeaderStats, TheCommaFormReadsBackOrGivesAFreshRecord) {
    EXPECT_EQ(LeaderStatInfo::Parse("5,1,2,3,4,1,Gulls,extra"), (LeaderStatInfo{5, 1, 2, 3, 4, 1, "Gulls"}));
    // One bad or absent field discards the whole record, and an empty last field counts as bad. An
    // extra field at the end, as above, does no harm.
    for (const char* text : {"", "5,1,2", "5,1,2,3,4,1,", "5,1,x,3,4,1,None"})
        EXPECT_EQ(LeaderStatInfo::Parse(text).ToString(), "-1,0,0,0,0,0,None") << text;
}

TEST(LeaderStats, AResetReturnsEveryPoint) {
    // Seven points are spent, so 3 becomes 10. The -1 of a fresh record counts as 0 and gives 7,
    // not 6.
    for (const auto& [available, returned] : {std::pair{3, 10}, {-1, 7}}) {
        LeaderStatInfo stats{available, 1, 2, 0, 4};
        EXPECT_TRUE(stats.HasSpentPoints());
        stats.ResetStats();
        EXPECT_EQ(stats, (LeaderStatInfo{.AvailablePoints = returned, .ResetCount = 1}));
    }
}

TEST(LeaderStats, OnlySpendingAvailablePointsIsAValidChange) {
    const LeaderStatInfo before{3, 1, 0, 0, 0, 1};
    // Spending must match the drop in available points, as in 1 + 2 = 3. Lowering a stat, changing
    // the reset count or going below zero is refused even when the sum fits. In the last case the
    // stats grow by 2 + 2 * 2147483647, exactly 2 to the 32nd, which would wrap to 0 in 32 bits
    // and look unchanged.
    for (const auto& [after, isValid] : {std::pair{"3,1,0,0,0,1,None", true}, {"0,2,0,0,2,1,None", true},
             {"1,2,0,0,2,1,None", false}, {"3,0,1,0,0,1,None", false}, {"3,1,0,0,0,0,None", false},
             {"-7,11,0,0,0,1,None", false}, {"3,3,2147483647,2147483647,0,1,None", false}})
        EXPECT_EQ(before.IsValidDelta(LeaderStatInfo::Parse(after)), isValid) << after;
}

} // namespace
} // namespace Model
