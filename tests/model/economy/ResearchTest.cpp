/*
 * Tests how research takes in knowledge over time, survives saves and island changes, and opens up
 * structures and further research. The tests pick an upgrade with StartResearching and let
 * ProcessUpdates pay for it from a set production rate, or skip the payment with
 * CompleteCurrentResearch. UnlockManager then uses the researched upgrades and the building events
 * to decide what is available and what is marked as new. Many expectations build on state left by
 * the lines before them, so the order of steps within a test matters.
 */
#include "EconomyTest.h"

#include "core/state/SaveFile.h"
#include "model/economy/research/UnlockManager.h"
#include "model/economy/research/UpgradeDatabase.h"

namespace Model {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

class Research : public EconomyTest {
protected:
    static Def<UpgradeDefinition> entry(std::string_view id) {
        return UpgradeDatabase::Instance().GetDefinitionById(id);
    }

    void produceKnowledge(int64_t perSecond) { inventory.GetResourceInfo("Knowledge").Production = perSecond; }

    // Finishes an upgrade without any knowledge being produced. CompleteCurrentResearch acts on
    // the current selection, so StartResearching has to come first.
    void complete(std::string_view id) {
        upgrades.StartResearching(entry(id));
        upgrades.CompleteCurrentResearch();
    }

    UnlockManager& unlocks = UnlockManager::Instance();
};

TEST_F(Research, NamesAndDescriptionsFallBackToTheBuilding) {
    EXPECT_EQ(entry("Scouting1")->LocalizedName(), "Scouts");
    EXPECT_EQ(entry("Scouting1")->LocalizedDescription(), "See more");
    EXPECT_EQ(entry("Sawmill1")->LocalizedDescription(), "Build a Sawmill");
    EXPECT_EQ(entry("House2")->LocalizedName(), "House 2");
    EXPECT_EQ(entry("House2")->LocalizedDescription(), "Raise a House to 2");
}

TEST_F(Research, ProductionFlowsInUntilTheCostIsMet) {
    Sync({.OstrelUpgradeMap = R"({"2":10})"});
    produceKnowledge(10);
    EventLog<ResourceSpentEvent> spent;
    EventLog<ResearchCompletedEvent> completed;
    upgrades.ProcessUpdates(60);
    EXPECT_EQ(spent.Count(), 0u);

    upgrades.StartResearching(entry("Scouting1"));
    EXPECT_TRUE(client.TakeQueuedSave());
    upgrades.ProcessUpdates(60);
    // 60 seconds at 10 come to 600, and the synced upgrade map raises that by half to 900.
    EXPECT_EQ(upgrades.GetUpgradeProgress("Scouting1"), 900);

    // Switching away and back keeps the 900 already paid. The next minute could bring 900 more,
    // but the cost of 1000 leaves room for just 100, which is what the second event reports.
    upgrades.StartResearching(entry("Sawmill1"));
    upgrades.StartResearching(entry("Scouting1"));
    upgrades.ProcessUpdates(60);
    ASSERT_EQ(spent.Count(), 2u);
    EXPECT_EQ(spent.Events[0].TotalKnowledge, 900);
    EXPECT_EQ(spent.Events[1].TotalKnowledge, 100);
    EXPECT_EQ(completed.Count(), 1u);
    EXPECT_TRUE(upgrades.IsResearched("Scouting1"));

    upgrades.StartResearching(entry("Scouting1"));
    EXPECT_EQ(upgrades.UpgradeBeingResearched, nullptr);
}

TEST_F(Research, ABoostCountsOnlyForTheSecondsItHasLeft) {
    produceKnowledge(10);
    Use("Insight");
    MoveClock(39 * TicksPerSecond);
    upgrades.StartResearching(entry("House2"));
    // The boost doubles the 10 a second and has 20 seconds left here, so the 100 that House2 costs
    // takes 5 seconds.
    EXPECT_THAT(upgrades.GetUpgradeTimeRemainingInSeconds(), Optional(DoubleEq(5)));

    upgrades.StartResearching(entry("Scouting1"));
    EXPECT_THAT(upgrades.GetUpgradeTimeRemainingInSeconds(), Optional(DoubleEq(20 + 60)));
    // One update longer than the boost has to be split where the boost ends: 400 from the first 20
    // seconds plus 400 from the other 40 gives 800. Doubling the whole minute would give 1200.
    upgrades.ProcessUpdates(60);
    EXPECT_EQ(upgrades.GetUpgradeProgress("Scouting1"), 20 * 20 + 40 * 10);
}

TEST_F(Research, GemsFinishItOnlyWhileKnowledgeIsProduced) {
    // The price moves in steps and not by the minute: 30 and 59 minutes both cost 5 gems, and 29
    // minutes cost nothing.
    for (const auto& [minutes, gems] : {std::pair{29, 0}, {30, 5}, {59, 5}, {60, 10}, {125, 15}})
        EXPECT_EQ(Upgrades::GetUpgradeCompletionCost(minutes), gems);

    int64_t price = -1;
    EXPECT_FALSE(upgrades.CanCompleteResearchWithPremiumCurrency(price));
    upgrades.StartResearching(entry("Sawmill1"));
    EXPECT_FALSE(upgrades.CanCompleteResearchWithPremiumCurrency(price));
    // Without production no time can be worked out, so there is no value here and no price to
    // offer.
    EXPECT_EQ(upgrades.GetUpgradeTimeRemainingInSeconds(), std::nullopt);

    produceKnowledge(10);
    inventory.AddGems(14, false, false);
    EXPECT_FALSE(upgrades.CanCompleteResearchWithPremiumCurrency(price));
    // The price is filled in even when the answer is no, here because 14 gems are one short.
    EXPECT_EQ(price, 15);
    inventory.AddGems(1, false, false);
    EXPECT_TRUE(upgrades.CanCompleteResearchWithPremiumCurrency(price));
}

TEST_F(Research, TheHistoryKeepsThreeAndTheBadgeGoesOutWhenNothingIsOpen) {
    upgrades.StartNewCampaign();
    EXPECT_FALSE(upgrades.IsResearched("Retired1"));
    // Four completions go into a history of three, so Scouting1, the oldest, drops out. The checks
    // come before complete because the last pass is where both answers change.
    for (const char* id : {"Scouting1", "House2", "Sawmill1", "DeepSandAnchors1"}) {
        EXPECT_TRUE(upgrades.HasUpgradesToResearch());
        EXPECT_FALSE(upgrades.HasSandAnchors);
        complete(id);
    }
    EXPECT_THAT(upgrades.ResearchHistory, ElementsAre("House2", "Sawmill1", "DeepSandAnchors1"));
    EXPECT_TRUE(upgrades.HasSandAnchors);
    EXPECT_FALSE(upgrades.HasUpgradesToResearch());
}

TEST_F(Research, TheNextIslandForgetsIslandBoundResearchButNotItsProgress) {
    // Received upgrades count as researched but get no progress entry and no place in the history,
    // as the JSON below shows.
    upgrades.ReceiveUpgrade("FoundMonolith");
    upgrades.ReceiveUpgrade("MapObjectiveEscape");
    complete("Monolith1");
    complete("DeepSandAnchors1");
    upgrades.StartResearching(entry("House2"));
    // House2 is selected at this point, yet the state carried to the next island names no current
    // research.
    const std::string carried = upgrades.GetUpgradesStateJson(true);
    EXPECT_EQ(carried, R"({"UpgradeBeingResearched":"",)"
                       R"("ResearchedUpgrades":["FoundMonolith","MapObjectiveEscape","Monolith1","DeepSandAnchors1"],)"
                       R"("UpgradeProgress":["Monolith1","DeepSandAnchors1"],"UpgradeProgressAmount":[125,100],)"
                       R"("ResearchHistory":["Monolith1","DeepSandAnchors1"]})");

    Sync({.UpgradesState = "{}"});
    EXPECT_EQ(upgrades.UpgradeBeingResearched, entry("House2")) << "a continued island keeps its own state";

    terrain.Info.IslandNumber = 3;
    Sync({.UpgradesState = carried, .IsNewIsland = true});
    // The marks for Monolith1, FoundMonolith and MapObjectiveEscape are gone on the new island,
    // while DeepSandAnchors1 stays and Basics1 is added.
    EXPECT_THAT(upgrades.ResearchedUpgrades, ElementsAre(testing::Key("DeepSandAnchors1"), testing::Key("Basics1")));
    EXPECT_TRUE(upgrades.HasSandAnchors);
    produceKnowledge(1);
    upgrades.StartResearching(entry("Monolith1"));
    // Monolith1 costs 175 on island 3, and the 125 paid earlier still count, which leaves 50
    // seconds at 1 a second.
    EXPECT_THAT(upgrades.GetUpgradeTimeRemainingInSeconds(), Optional(DoubleEq(175 - 125)));
}

TEST_F(Research, ABrokenStateFailsASaveButNotANewIsland) {
    const std::string broken = R"({"ResearchedUpgrades":["House2"],"UpgradeProgress":["House2"]})";
    EXPECT_THROW(SaveFile::Restore({.UpgradeEntity = broken}), DataError);
    // House2 has a progress entry without an amount. That does not stop a new island, but the
    // House2 research mark is discarded along with the rest.
    Sync({.UpgradesState = broken, .IsNewIsland = true});
    EXPECT_THAT(upgrades.ResearchedUpgrades, ElementsAre(testing::Key("Basics1")));
}

TEST_F(Research, UnlocksBuildableStructuresAndFirstLevelsOnce) {
    EventLog<StructureUnlockedEvent> structures;
    upgrades.StartNewCampaign();
    EXPECT_THAT(Ids(unlocks.GetAllUnlockedUpgrades()), ElementsAre("Scouting1"));

    complete("Scouting1");
    EventManager::Instance().Raise(GameStartedEvent{});
    EXPECT_THAT(Ids(unlocks.GetAllUnlockedStructures()), ElementsAre("Sawmill1", "Granary1", "House1"));
    EXPECT_EQ(structures.Count(), 3u);

    EventLog<ResearchUnlockedEvent> research;
    // The second house finds House1 already recorded as built, so it neither announces
    // DeepSandAnchors1 again nor adds another entry.
    for (const int x : {0, 1}) {
        Place("House1", x);
        EventManager::Instance().Raise(StructureBuiltEvent{.Structure = Tile(x).Structure});
    }
    ASSERT_EQ(research.Count(), 1u);
    EXPECT_EQ(research.Events[0].Definition->Id, "DeepSandAnchors1");
    EXPECT_THAT(Ids(unlocks.GetAllBuiltStructures()), ElementsAre("House1"));
}

TEST_F(Research, NewMarksLastUntilThePlayerCouldActOnThem) {
    upgrades.StartNewCampaign();
    EXPECT_FALSE(unlocks.HasNewBuildableStructure());
    inventory.AddResourceLoot("Wood", 10);
    EXPECT_TRUE(unlocks.HasNewBuildableStructure());
    // Opening the menu uses up the mark for what can be afforded now. When stone makes a further
    // structure affordable, the mark returns.
    unlocks.OnBuildMenuOpened();
    EXPECT_FALSE(unlocks.HasNewBuildableStructure());
    inventory.AddResourceLoot("Stone", 10);
    EXPECT_TRUE(unlocks.HasNewBuildableStructure());

    // This takes Granary1 off the new lists but does not record it as built, so StructuresBuilt
    // stays empty. Opening the upgrade menu resets HasNewUpgrades, while Scouting1 stays in
    // NewUpgradesUnlocked until it is viewed itself.
    unlocks.OnNewStructureBuilt("Granary1");
    unlocks.OnUpgradeMenuOpened();
    EXPECT_EQ(SaveFile::Capture().UnlockManager,
        R"({"HasNewUpgrades":false,"HasNewStructures":true,"UpgradesUnlocked":["Scouting1"],)"
        R"("StructuresUnlocked":["House1","Granary1"],"StructuresBuilt":[],"NewStructuresUnlocked":["House1"],)"
        R"("NewStructuresNotViewedWhileBuildable":[],"NewUpgradesUnlocked":["Scouting1"]})");
    unlocks.OnNewUpgradeViewed("Scouting1");
    EXPECT_THAT(unlocks.GetNewlyUnlockedUpgrades(), IsEmpty());
}

TEST_F(Research, TheStartOfPlayReconcilesASaveWithTheContent) {
    SaveFile::Restore({.UpgradeEntity = R"({"UpgradeBeingResearched":"Gone1","ResearchedUpgrades":["Scouting1"]})",
        .UnlockManager = R"({"UpgradesUnlocked":["Gone1"],"StructuresUnlocked":["Gone1"],
            "StructuresBuilt":["Gone1","House1"],"NewStructuresNotViewedWhileBuildable":["Gone1"]})"});
    EXPECT_EQ(upgrades.UpgradeBeingResearched, nullptr);
    EXPECT_FALSE(unlocks.HasNewBuildableStructure());

    EventManager::Instance().Raise(GameStartedEvent{});
    EXPECT_FALSE(unlocks.HasBuiltStructure("Gone1"));
    // The unlocks are worked out again from what remains: the built House1 leads to
    // DeepSandAnchors1, and the researched Scouting1 leads to both the Sawmill1 upgrade and the
    // Sawmill1 structure.
    EXPECT_THAT(Ids(unlocks.GetAllUnlockedUpgrades()), ElementsAre("DeepSandAnchors1", "Sawmill1"));
    EXPECT_THAT(Ids(unlocks.GetAllUnlockedStructures()), ElementsAre("Sawmill1"));
}

} // namespace
} // namespace Model
