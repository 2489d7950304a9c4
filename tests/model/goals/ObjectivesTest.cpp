/*
 * Plays islands and campaigns through and checks when an objective counts as completed. A map
 * objective finishes the island, which shows as an event plus the upgrade named by Escape. A
 * campaign objective is unlocked by a relic, and its completion is sent out as a list of objective
 * numbers. ObjectiveManager is moved by what happens in the world, such as fights, aid, building,
 * exploring and research, and StartGame catches up on what was already achieved.
 */
#include "core/state/SaveFile.h"
#include "core/util/EnumUtil.h"
#include "core/util/Json.h"
#include "model/economy/relics/RelicManager.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/ObjectiveManager.h"
#include "model/goals/StatTracker.h"
#include "support/model/GoalsTest.h"

#include <set>

using namespace Model;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char Escape[] = "MapObjectiveEscape";
// Name of the request that carries a JSON list of completed objectives. Completing one sends its
// number alone; starting the game sends the full list, which may be empty.
constexpr char Report[] = "FinishCampaignObjectives";

class MapObjectives : public GoalsTest {
protected:
    using enum MapObjectiveTypes;

    // Map ids run one above the enum values, so the objective with value 0 is played on map 1.
    // PrepareMap runs before the terrain starts and StartMap after it. The event log is emptied
    // last so that a test sees nothing from the setup.
    void start(MapObjectiveTypes objective, int islandNumber = 1, int researchObject = 0) {
        NewIsland(static_cast<int>(objective) + 1, islandNumber);
        objectives.PrepareMap(researchObject);
        terrain.StartMap();
        objectives.StartMap();
        completions.Events.clear();
    }

    void expectOpen() {
        EXPECT_THAT(completions.Events, IsEmpty());
        EXPECT_FALSE(objectives.IsMapObjectiveCompleted(objectives.CurrentMapObjective()));
        EXPECT_FALSE(upgrades.IsResearched(Escape));
    }

    // The log must hold exactly one event, so a test that has already seen a completion has to
    // clear it first. HasAllObjectivesCompleted separates a finished island from one half of a
    // double objective.
    void expectIslandFinishedBy(MapObjectiveTypes objective) {
        ASSERT_EQ(completions.Count(), 1u);
        EXPECT_EQ(completions.Events[0].MapObjectiveType, objective);
        EXPECT_TRUE(completions.Events[0].HasAllObjectivesCompleted);
        EXPECT_TRUE(objectives.IsMapObjectiveCompleted(objective));
        EXPECT_TRUE(upgrades.IsResearched(Escape));
    }

    ObjectiveManager& objectives = ObjectiveManager::Instance();
    EventLog<MapObjectiveCompletedEvent> completions;
};

TEST_F(MapObjectives, ClearingTheIslandTakesItsLastEnemy) {
    for (const MapObjectiveTypes objective : {DefeatAllEnemies, Assault}) {
        start(objective);
        PlaceEnemy("Camp", 10, 10);
        PlaceEnemy("Wolf", 13, 4);
        // Beating the camp in battle and pacifying the wolf count alike; what matters is that no
        // enemy is left.
        Attack(10, 10);
        expectOpen();
        Pacify(13, 4);
        expectIslandFinishedBy(objective);
    }
}

TEST_F(MapObjectives, DefeatingTheBasesMaySpareTheRestAndCompletesOnce) {
    start(DefeatAllBases);
    PlaceEnemy("Camp", 10, 10);
    PlaceEnemy("Wolf", 13, 4);
    PlaceEnemy("Raider", 4, 13);
    Attack(13, 4);
    expectOpen();
    Attack(10, 10);
    expectIslandFinishedBy(DefeatAllBases);
    // The raider is still standing when the objective completes, and beating it later must not
    // raise a second event.
    Attack(4, 13);
    EXPECT_EQ(completions.Count(), 1u);
}

TEST_F(MapObjectives, ATribeIsSavedOnceNothingStandsOnItsLand) {
    start(SaveTribe);
    PlaceAlly("FriendlyBase", 10, 10);
    PlaceAlly("FriendlyConstruction", 9, 10);
    PlaceAlly("FriendlyConstruction", 11, 10);
    Assist(11, 10);
    expectOpen();
    // The site at 9, 10 is not assisted by itself, yet helping the base finishes the island.
    Assist(10, 10);
    expectIslandFinishedBy(SaveTribe);
}

TEST_F(MapObjectives, ATribeIsRebuiltWithItsLastSite) {
    start(RebuildTribe);
    PlaceAlly("FriendlyConstruction", 9, 10);
    PlaceAlly("FriendlyConstruction", 11, 10);
    Assist(9, 10);
    expectOpen();
    Assist(11, 10);
    expectIslandFinishedBy(RebuildTribe);
}

TEST_F(MapObjectives, OnlyTheIslandsOwnObjectCanBeStudiedToFinishIt) {
    // PrepareMap marks the upgrade for object 2 as researched and leaves object 1 closed, so
    // studying MysteriousObject11 does not count here.
    start(ResearchObject, 1, /*researchObject=*/2);
    EXPECT_TRUE(upgrades.IsResearched("MapObjectiveResearchObject2"));
    EXPECT_FALSE(upgrades.IsResearched("MapObjectiveResearchObject1"));
    Research("MysteriousObject11");
    expectOpen();
    Research("MysteriousObject21");
    expectIslandFinishedBy(ResearchObject);
}

TEST_F(MapObjectives, AManufacturingCityGoesByItsRateAndNotItsStock) {
    start(ManufacturingCity);
    ASSERT_EQ(objectives.SupplyId(), "Plank");
    Build("Sawmill1", 3, 2);
    Play(60);
    // The stock has to pass the target first, since otherwise an open objective would say nothing
    // about rate versus stock.
    ASSERT_GT(Held("Plank"), objectives.SupplyCount());
    expectOpen();
    Build("Sawmill1", 1, 2);
    Play(1);
    expectIslandFinishedBy(ManufacturingCity);
}

TEST_F(MapObjectives, TheManufacturingTaskGrowsAlongTheCampaign) {
    struct Case {
        int island, least, most;
        std::set<std::string> resources;
    };
    // Each case gives the island, the smallest and largest amount and the possible resources.
    // Amounts come in steps of ten, so island 8 with 180 to 380 has (380 - 180) / 10 + 1 = 21
    // different ones. The many rolls give each of them a chance to turn up.
    for (const Case& c : {Case{1, 110, 150, {"Plank"}}, {7, 160, 320, {"Plank"}}, {8, 180, 380, {"Plank", "Basket"}}}) {
        start(ManufacturingCity, c.island);
        std::set<int> counts;
        std::set<std::string> resources;
        for (int roll = 0; roll < 500; ++roll) {
            objectives.StartMap();
            counts.insert(objectives.SupplyCount());
            resources.insert(objectives.SupplyId());
        }
        EXPECT_EQ(*counts.begin(), c.least) << c.island;
        EXPECT_EQ(*counts.rbegin(), c.most) << c.island;
        EXPECT_EQ(std::ssize(counts), (c.most - c.least) / 10 + 1) << c.island;
        EXPECT_EQ(resources, c.resources) << c.island;
    }
}

TEST_F(MapObjectives, TheTidesOfResistanceNeedBothHalvesAcrossASave) {
    start(TidesOfResistance);
    PlaceEnemy("Raider", 13, 4);
    PlaceAlly("FriendlyConstruction", 9, 10);
    Attack(13, 4);
    ASSERT_EQ(completions.Count(), 1u);
    // Beating the last enemy completes just one half, so the event does not report the island as
    // finished and the escape stays closed.
    EXPECT_FALSE(completions.Events[0].HasAllObjectivesCompleted);

    const GameState save = SaveFile::Capture();
    // Clearing first makes sure that what is checked below comes from the save and not from the
    // manager's memory.
    objectives.ClearState();
    SaveFile::Restore(save);
    StartGame();
    EXPECT_TRUE(objectives.IsMapObjectiveCompleted(TidesOfResistance));
    EXPECT_FALSE(upgrades.IsResearched(Escape));

    completions.Events.clear();
    Assist(9, 10);
    // The second half is reported under RebuildTribe, although the island's objective is
    // TidesOfResistance.
    expectIslandFinishedBy(RebuildTribe);
}

TEST_F(MapObjectives, TheAirshipCountsOnlyWhereEscapeIsTheObjective) {
    start(IdealSpot);
    Build("Airship1", 3, 2);
    expectOpen();

    // The zombie island has no definition of its own.
    for (const int mapId : {static_cast<int>(EscapeIsland) + 1, 0}) {
        // The start helper cannot reach map 0, because it adds one to an enum value. Map 0 is
        // expected to behave like the escape island: a house changes nothing and the airship
        // finishes it.
        NewIsland(mapId);
        objectives.StartMap();
        completions.Events.clear();
        Build("House1", 1, 2);
        expectOpen();
        Build("Airship1", 3, 2);
        expectIslandFinishedBy(EscapeIsland);
    }
}

TEST_F(MapObjectives, TheIdealSpotMustBeClaimedByASettlement) {
    start(IdealSpot);
    // Two goal tiles let each condition be missed separately: first a house on a goal, then a town
    // hall off it. The third building meets both.
    Tile(3, 2).IsGoal = Tile(12, 12).IsGoal = true;
    Build("House1", 3, 2);
    Build("TownHall1", 12, 2);
    expectOpen();
    Build("TownHall1", 12, 12);
    expectIslandFinishedBy(IdealSpot);
}

TEST_F(MapObjectives, AGameStartCatchesUpOnlyOnAnIslandThatHasBegun) {
    start(DefeatAllEnemies);
    // This island is created but its StartMap is not called, so the catch-up in StartGame must
    // leave it alone.
    NewIsland(static_cast<int>(IdealSpot) + 1);
    StartGame();
    expectOpen();

    start(DefeatAllEnemies);
    // No enemy was placed, so the objective is already met. The start helper has emptied the log,
    // which means the one event seen here comes from StartGame.
    StartGame();
    expectIslandFinishedBy(DefeatAllEnemies);
}

TEST_F(MapObjectives, ContentThatCannotSupplyAnObjectiveIsAnError) {
    NewIsland(99);
    EXPECT_THAT([&] { objectives.StartMap(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("island 99")));

    NewIsland(static_cast<int>(ManufacturingCity) + 1);
    // Wood has no ObjTier and Plank has tier 2, so this island finds no resource it could ask for
    // and StartMap throws.
    Reload("Resources", R"([{"Id": "Wood", "Type": "Supply"}, {"Id": "Plank", "Type": "Supply", "ObjTier": 2}])");
    EXPECT_THROW(objectives.StartMap(), DataError);
}

class CampaignObjectives : public GoalsTest {
protected:
    using enum CampaignObjectiveTypes;

    CampaignObjectives() { NewIsland(static_cast<int>(MapObjectiveTypes::IdealSpot) + 1); }

    // A relic bears the name of the objective it unlocks, so the enum name serves as the relic id.
    void unlock(CampaignObjectiveTypes objective) {
        RelicManager::Instance().CollectRelic(std::string(EnumUtil<CampaignObjectiveTypes>::Name(objective)), 0);
    }

    ObjectiveManager::ObjectiveStatus status(CampaignObjectiveTypes objective) {
        return objectives.GetCampaignObjectiveStatusList().at(static_cast<size_t>(objective));
    }

    ObjectiveManager& objectives = ObjectiveManager::Instance();
    EventLog<CampaignObjectiveCompletedEvent> completions;
};

TEST_F(CampaignObjectives, EachMonumentAndResearchIsMadeAvailableThenCompletesItsOwnObjective) {
    struct Case {
        CampaignObjectiveTypes objective;
        std::string requirement;
        std::function<void()> achieve;
    };
    for (const Case& c : {Case{BuildSmallMonument, "WinConditionSmallMonument", [&] { Build("SmallMonument1", 1, 2); }},
             {BuildMediumMonument, "WinConditionMediumMonument", [&] { Build("MediumMonument1", 3, 2); }},
             {BuildLargeMonument, "WinConditionLargeMonument", [&] { Build("LargeMonument1", 2, 1); }},
             {ResearchSmall, "WinConditionSmallResearch", [&] { Research("SmallResearch1"); }},
             {ResearchMedium, "WinConditionMediumResearch", [&] { Research("MediumResearch1"); }},
             {ResearchLarge, "WinConditionLargeResearch", [&] { upgrades.ReceiveUpgrade("LargeResearch1"); }}}) {
        SCOPED_TRACE(c.requirement);
        EXPECT_FALSE(upgrades.IsResearched(c.requirement));
        unlock(c.objective);
        EXPECT_TRUE(upgrades.IsResearched(c.requirement));
        EXPECT_FALSE(status(c.objective).Completed);

        c.achieve();
        EXPECT_TRUE(status(c.objective).Completed);
        // SentTexts hands over what was sent since it was last asked, so each pass sees its own
        // report alone, such as [2] for the small monument.
        ASSERT_THAT(SentTexts(Report), ElementsAre(Json::Write(std::vector{c.objective})));
        EXPECT_EQ(completions.Events.back().WinningConditionType, c.objective);
    }

    // Another small monument completes nothing new, so the events stay at six, while StartGame
    // sends the complete list once more.
    Build("SmallMonument1", 2, 3);
    StartGame();
    EXPECT_EQ(completions.Count(), 6u);
    EXPECT_THAT(SentTexts(Report), ElementsAre("[2,3,4,5,6,7]"));
}

TEST_F(CampaignObjectives, PacifyingCountsForBothCombatObjectivesAndAttackingForOne) {
    unlock(DefeatAllEnemies);
    unlock(DefeatAllEnemiesPacifist);
    PlaceEnemy("Camp", 10, 10);
    for (const int x : {7, 9, 11})
        PlaceEnemy("Raider", x, 2);

    // Both targets are 3. After this attack and the pacified camp the counts are 2 and 1. The
    // raider at 9, 2 makes them 3 and 2, which completes the first objective, and the last raider
    // completes the pacifist one.
    Attack(7, 2);
    Pacify(10, 10);
    EXPECT_EQ(status(DefeatAllEnemies).Progress, 2);
    EXPECT_EQ(status(DefeatAllEnemiesPacifist).Progress, 1);
    EXPECT_EQ(status(DefeatAllEnemiesPacifist).ProgressMax, 3);
    EXPECT_THAT(SentTexts(Report), IsEmpty());
    Pacify(9, 2);
    EXPECT_THAT(SentTexts(Report), ElementsAre("[0]"));
    Pacify(11, 2);
    EXPECT_THAT(SentTexts(Report), ElementsAre("[1]"));
}

TEST_F(CampaignObjectives, ExploringCompletesOnTheTileThatReachesTheTarget) {
    auto variables = *client.CurrentVariables;
    // The target is set relative to the land explored so far. With 40 tiles explored it becomes
    // 42, so the first tile below falls one short and the second completes it.
    variables.ExploreMapCount = static_cast<int>(StatTracker::Instance().GetGameStat(StatTypes::ExploredLand)) + 2;
    client.CurrentVariables = std::make_shared<VariablesDefinition>(variables);
    unlock(FullyExploreMap);

    Tile(14, 14).TryUpgradeVisibleState(VisibleStates::Explored);
    EXPECT_FALSE(status(FullyExploreMap).Completed);
    Tile(15, 14).TryUpgradeVisibleState(VisibleStates::Explored);
    EXPECT_THAT(SentTexts(Report), ElementsAre("[8]"));
}

TEST_F(CampaignObjectives, AMonumentBuiltWhileLockedCountsLaterButAResearchNever) {
    Build("SmallMonument1", 1, 2);
    Research("SmallResearch1");
    StartGame();
    EXPECT_THAT(SentTexts(Report), ElementsAre("[]"));
    EXPECT_EQ(status(BuildSmallMonument).Title, "");

    // Both objectives are unlocked after the fact. The standing monument is counted at the start,
    // but the earlier research earns no credit. One [2] reports the completion, the other is the
    // list sent at the start.
    Sync({.RelicMap = R"({"BuildSmallMonument": "10000", "ResearchSmall": "10000"})"});
    StartGame();
    EXPECT_THAT(SentTexts(Report), ElementsAre("[2]", "[2]"));
    EXPECT_THAT(status(ResearchSmall).Title, testing::HasSubstr("WinningCondition ResearchSmall Title"));
    EXPECT_FALSE(status(ResearchSmall).Completed);
}

TEST_F(CampaignObjectives, UnlocksOutlastTheCampaignAndCompletionsDoNot) {
    unlock(BuildLargeMonument);
    Build("LargeMonument1", 1, 2);

    objectives.StartNewCampaign();
    NewIsland(1);
    ASSERT_FALSE(upgrades.IsResearched("WinConditionLargeMonument"));
    // The requirement upgrade is gone at this point. StartNewIsland grants it again for the
    // unlocked objective and leaves the small monument closed.
    objectives.StartNewIsland();
    EXPECT_TRUE(upgrades.IsResearched("WinConditionLargeMonument"));
    EXPECT_FALSE(upgrades.IsResearched("WinConditionSmallMonument"));
    EXPECT_NE(status(BuildLargeMonument).Title, "");
    EXPECT_FALSE(status(BuildLargeMonument).Completed);
}

TEST_F(CampaignObjectives, AnOlderSavesFlagsAreCarriedOverAndShortListsPadded) {
    GameState old = SaveFile::Capture();
    old.ObjectiveManager = R"({"MapObjective": 7})";
    // The flags of this save sit in a separate field as lists of two. Restoring moves them into
    // ObjectiveManager's state and fills the lists up to nine entries with false. The failed flags
    // are not kept, and the old field is written back empty.
    old.WinningConditionsManager =
        R"({"WinningConditionUnlocked": [true, true], "WinningConditionCompleted": [false, true],
        "WinningConditionFailed": [true]})";
    SaveFile::Restore(old);

    const GameState saved = SaveFile::Capture();
    EXPECT_EQ(saved.WinningConditionsManager, "");
    EXPECT_EQ(saved.ObjectiveManager,
        R"({"CampaignObjectiveUnlocked":[true,true,false,false,false,false,false,false,false],)"
        R"("CampaignObjectiveCompleted":[false,true,false,false,false,false,false,false,false],)"
        R"("MapObjectiveCompleted":[false,false],"MapObjective":7,"SupplyId":"","SupplyCount":0,)"
        R"("ResearchObjectVariant":0})");
}

} // namespace
