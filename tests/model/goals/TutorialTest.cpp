/*
 * Exercises the tutorial from its single conditions up to whole courses that are saved and
 * resumed. The condition tests register a callback, then perform real deeds in the game or raise
 * the event a window would raise, and compare what the condition reports. The flow tests load a
 * short course and drive it with taps, buildings and server replies, while a watcher lists the
 * steps that were shown. Saving, clearing and restoring the state stands for closing and reopening
 * the game. The managers are shared singletons, so a fresh island or restored state separates one
 * case from the next.
 */
#include "core/state/SaveFile.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "support/model/GoalsTest.h"
#include "support/model/TutorialWatcher.h"

using namespace Model;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

template <class Event>
void announce(const Event& e) {
    EventManager::Instance().Raise(e);
}

class TutorialConditions : public GoalsTest {
protected:
    void upgrade(int x, int y) { EXPECT_TRUE(entities.TryUpgradeStructureOnTerrain(Tile(x, y))); }
    void study(const char* id) { upgrades.StartResearching(UpgradeDatabase::Instance().GetDefinitionById(id)); }

    // Sets the stock to exactly this amount: what is held is taken out first, so the near misses
    // of one unit do not depend on what the island starts with.
    void holdWood(int64_t amount) {
        inventory.SubtractResource("Wood", Held("Wood"));
        inventory.AddResource("Wood", amount);
        inventory.Update();
    }

    void beat(const char* enemy) {
        PlaceEnemy(enemy, 10, 10);
        Attack(10, 10);
    }
};

TEST_F(TutorialConditions, EachKindIgnoresANearMissAndAnswersToItsOwnDeed) {
    // The miss comes as close as possible without counting, and the hit completes it. Because the
    // hit runs after the miss, it may build on what the miss left behind. staysMet tells whether
    // the condition can still be seen as met afterwards, as with wood in stock, or was a passing
    // event, such as a tap.
    struct Case {
        std::string kind, data;
        std::function<void()> miss, hit;
        bool staysMet;
    };
    const auto houses = [&](std::initializer_list<int> columns) {
        for (const int x : columns)
            Build("House1", x, 2);
    };
    // Where OwnResource names a building, the amount comes from that building's price: House1
    // takes 25 wood, so 24 is a miss.
    const Case cases[] = {
        {"CollectResource", "Wood,5", [] { announce(TerrainLootSpawnEvent{.ResourceID = "Food"}); },
            [] { announce(TerrainLootSpawnEvent{.ResourceID = "Wood"}); }, false},
        {"OwnResource", "Wood,7", [&] { holdWood(6); }, [&] { holdWood(7); }, true},
        {"OwnResource", "Building,House1,Wood", [&] { holdWood(24); }, [&] { holdWood(25); }, true},
        {"CanBuild", "House1", [&] { holdWood(24); }, [&] { holdWood(25); }, true},
        {"Tap", "", [] {}, [] { announce(UserTappedScreenEvent{}); }, false},
        {"Build", "House1", [&] { Build("Warehouse1", 2, 1); }, [&] { houses({1}); }, true},
        {"Build", "Airship1,2", [&] { houses({1}); }, [&] { houses({3}); }, false},
        {"OwnBuilding", "House1,1,House2,1",
            [&] {
                // Two of House1 are not enough, since a House2 is wanted as well. Upgrading one of
                // them supplies it and leaves the other as the House1.
                houses({1, 3});
            },
            [&] { upgrade(1, 2); }, true},
        {"Upgrade", "House1", [&] { houses({1}); }, [&] { upgrade(1, 2); }, true},
        {"Researching", "Scouting1", [&] { study("SmallResearch1"); }, [&] { study("Scouting1"); }, true},
        {"Researched", "Scouting1", [&] { study("Scouting1"); }, [&] { Play(5); }, true},
        {"ScoutCount", "Any,3", [&] { Research("Scouting1"); },
            [&] { EXPECT_TRUE(terrain.TryScoutingTerrain(Tile(5, 2))); }, false},
        {"OpenDialog", "BattleResult", [] { announce(DialogClosedEvent{.DialogName = "BattleResult"}); },
            [] { announce(DialogOpenedEvent{.DialogName = "BattleResult"}); }, false},
        {"CloseDialog", "BattleResults", [] { announce(DialogClosedEvent{.DialogName = "BattleResult"}); },
            [] { announce(DialogClosedEvent{.DialogName = "BattleResults"}); }, false},
        {"StartBattle", "Wolf", [&] { beat("Raider"); }, [&] { beat("Wolf"); }, false},
        {"DefeatEnemy", "Wolf", [&] { beat("Raider"); }, [&] { beat("Wolf"); }, false},
        {"OpenTab", "BoostsTab", [] { announce(TabSelectedEvent{.TabName = "GemsTab"}); },
            [] { announce(TabSelectedEvent{.TabName = "BoostsTab"}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.data);
        // Without a new island, buildings, stock and research from the row before would already
        // satisfy conditions such as OwnBuilding.
        NewIsland(1);
        upgrades.ReceiveUpgrade("Basics1");
        TutorialCondition condition(c.kind, c.data);
        int timesMet = 0;
        // The first part names the owner of the callback and the second is what to call.
        condition.RegisterEvents(true, {this, [&](const auto&) { ++timesMet; }});

        c.miss();
        EXPECT_EQ(timesMet, 0);
        EXPECT_FALSE(condition.IsConditionAlreadyMet());
        c.hit();
        // The count must be exactly one, so a condition that reports the same deed twice fails as
        // well.
        EXPECT_EQ(timesMet, 1);
        EXPECT_EQ(condition.IsConditionAlreadyMet(), c.staysMet);
    }
}

TEST_F(TutorialConditions, AConditionDoesNotLatchAndAnyUnregisteringSilencesIt) {
    TutorialCondition tap("Tap", "");
    int first = 0, second = 0;
    tap.RegisterEvents(true, {&first, [&](const auto&) { ++first; }});
    announce(UserTappedScreenEvent{});
    tap.RegisterEvents(true, {&second, [&](const auto&) { ++second; }});
    announce(UserTappedScreenEvent{});
    // Names the first owner alone, yet the second goes quiet too: had it stayed registered, the
    // third tap would have raised its count to 2. Before that, two taps reach the first callback,
    // as being met once does not end the registration.
    tap.RegisterEvents(false, {&first});
    announce(UserTappedScreenEvent{});
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(TutorialConditions, ChecklistLinesFillInNamesAndCounts) {
    // The two formats number their places differently. For Gather, {0} is the amount and {1} the
    // name; for Build, {0} is the name and {1} the amount. The structure's name is looked up
    // without its level, House for House1.
    Reload("Localization-EN", R"([
        {"Id": "Format Condition Gather X", "Text": "Gather {0} {1}"}, {"Id": "Resource Wood Name", "Text": "Logs"},
        {"Id": "Format Condition Build X", "Text": "Build {1} {0}"}, {"Id": "Structure House Name", "Text": "Huts"}])");
    EXPECT_EQ(TutorialCondition("OwnResource", "Building,House1,Wood").BuildProgressEntryText(), "Gather 25 Logs");
    EXPECT_EQ(TutorialCondition("Build", "House1,3").BuildProgressEntryText(), "Build 3 Huts");
    // An unknown kind reads as Invalid, and a missing text gives a visible notice rather than an
    // exception.
    EXPECT_EQ(TutorialCondition("Dance", "").BuildProgressEntryText(), "Missing condition text: Invalid");
}

TEST_F(TutorialConditions, MistakesInTheContentFailTheLoadAndNameTheStep) {
    // In turn: a highlight without its second half, a requirement without data, an unknown
    // building, a building without a count, an amount that is no number, a resource that is not in
    // House1's price, and a reward without an amount.
    for (const std::string mistake : {R"("Highlight": "Menu:Build,Shop")", R"("Req3Type": "Build")",
             R"("AdvanceType2": "Build", "AdvanceData2": "Castle1")",
             R"("Req1Type": "OwnBuilding", "Req1Data": "House1,1,House2")",
             R"("Req1Type": "OwnResource", "Req1Data": "Wood,many")",
             R"("Req1Type": "OwnResource", "Req1Data": "Building,House1,Stone")",
             R"("AdvanceType1": "Reward", "AdvanceData1": "Gems")"}) {
        EXPECT_THAT([&] { Reload("Tutorials", R"([{"Id": "Intro", "Part": 1, )" + mistake + "}]"); },
            testing::ThrowsMessage<DataError>(HasSubstr("tutorial Intro part 1")))
            << mistake;
    }
}

// Intro's parts are deliberately not together in the file.
constexpr char Course[] = R"([
  {"Id": "Intro", "Part": 1, "TriggerType": "StartGame", "AdvanceType1": "Tap",
   "Req1Type": "OwnResource", "Req1Data": "Wood,5", "Req3Type": "Build", "Req3Data": "House1"},
  {"Id": "Gift", "Part": 1, "TriggerType": "FinishTutorial", "TriggerData": "Intro", "AdvanceType1": "Tap"},
  {"Id": "Intro", "Part": 2, "Highlight": "Menu:Build,Building:House1,Menu:Shop",
   "AdvanceType1": "Build", "AdvanceData1": "House1", "AdvanceType2": "OpenTab", "AdvanceData2": "Skip"},
  {"Id": "Gift", "Part": 2, "RestoreAction": "RestartTutorial", "AdvanceType1": "Tap"},
  {"Id": "Gift", "Part": 3, "RestoreAction": "FinishTutorial", "AdvanceType1": "Tap"},
  {"Id": "Gift", "Part": 4, "Title": "x", "Text": "x", "AdvanceType1": "Reward", "AdvanceData1": "Gems:25"},
  {"Id": "Farewell", "Part": 1, "TriggerType": "FinishTutorial", "TriggerData": "Gift", "AdvanceType1": "Tap"}
])";

// Runs the course above on a first island. Intro starts with the game, finishing it triggers Gift,
// and finishing Gift triggers Farewell; the tests enter this chain at different points.
class TutorialFlow : public GoalsTest {
protected:
    TutorialFlow() {
        Reload("Tutorials", Course);
        NewIsland(1);
    }

    static void tap() { announce(UserTappedScreenEvent{}); }
    // Reading empties the list, so a check covers the steps shown since the previous one.
    std::vector<std::string> shown() { return std::exchange(watcher.Shown, {}); }

    // Jumps straight to a part without its trigger, then throws away the record of that start so
    // that the test sees what follows it.
    void begin(const char* id, int part) {
        tutorial.StartTutorial(*TutorialDatabase::Instance().GetDefinitionByIdAndPart(id, part));
        shown();
    }

    // The capture has to come before ClearState, or the step in progress would be lost instead of
    // restored. StartGame comes last, since it decides whether the restored step continues.
    void restart() {
        const GameState save = SaveFile::Capture();
        tutorial.ClearState();
        SaveFile::Restore(save);
        StartGame();
    }

    TutorialManager& tutorial = TutorialManager::Instance();
    TutorialWatcher watcher;
};

TEST_F(TutorialFlow, TheCourseRunsThroughItsRewardToTheEnd) {
    StartGame();
    EXPECT_FALSE(tutorial.HasTutorialHighlight);
    tap();
    EXPECT_TRUE(tutorial.HasTutorialHighlight);
    // The step highlights two menu entries, Build and Shop; the first one listed is returned.
    EXPECT_EQ(tutorial.GetHighlight("Menu"), "Build");
    EXPECT_EQ(tutorial.GetHighlight("Research"), "");
    EXPECT_EQ(host.ArrowRefreshes, 1);

    // Either advance condition is enough, so the building ends part 2 without the tab being
    // opened. Intro ends with it and Gift begins.
    Build("House1", 1, 2);
    EXPECT_FALSE(tutorial.HasTutorialHighlight);
    EXPECT_EQ(host.ArrowRefreshes, 2);
    EXPECT_THAT(SentTexts("LogTutorialCompleted"), ElementsAre("Intro"));

    // Three taps lead from Gift-1 to Gift-4, where the game waits for the server to grant the
    // reward.
    for (int i = 0; i < 3; ++i)
        tap();
    EXPECT_THAT(shown(), ElementsAre("Intro-1", "Intro-2", "Gift-1", "Gift-2", "Gift-3", "Gift-4"));
    EXPECT_TRUE(host.IsWaitingIconShown);

    const Loot gems{LootTypes::Gems, "Gem", 25};
    Grant("FinishTutorialWithReward", {gems});
    EXPECT_FALSE(host.IsWaitingIconShown);
    ASSERT_EQ(host.RewardPopups.size(), 1u);
    EXPECT_THAT(host.RewardPopups[0].Loot, ElementsAre(gems));
    // The row's own title is "x"; the popup's title is found by the step's id and part.
    EXPECT_THAT(host.RewardPopups[0].Title, HasSubstr("Tutorial Gift-4 Title"));
    // Farewell is held back until the reward popup has been closed.
    EXPECT_THAT(shown(), IsEmpty());

    host.RewardPopups[0].Close();
    tap();
    EXPECT_THAT(SentTexts("LogTutorialCompleted"), ElementsAre("Farewell"));
    restart();
    // This one entry dates from the closing of the popup. The restart added nothing, as the whole
    // course is done.
    EXPECT_THAT(shown(), ElementsAre("Farewell-1"));
}

TEST_F(TutorialFlow, ASavedStepContinuesWithItsTicks) {
    StartGame();
    // Intro's first part has two requirements, Req1 and Req3, which become places 0 and 1. Place 2
    // does not exist, so ticking it leaves no trace in the saved list. The ticks carry over into
    // part 2, which has no requirements of its own.
    tutorial.SetReqComplete(1);
    tutorial.SetReqComplete(2);
    tap();
    EXPECT_EQ(SaveFile::Capture().TutorialManager,
        R"({"CurrentTutorial":"Intro","CurrentPart":2,"ReqMetList":[false,true],"CompletedTutorials":[]})");

    // Created after the first start, so the count covers the restart alone.
    const EventLog<TutorialContinuedEvent> continued;
    restart();
    EXPECT_EQ(continued.Count(), 1u);
    EXPECT_EQ(tutorial.GetHighlight("Building"), "House1");
    EXPECT_TRUE(tutorial.IsReqComplete(1));
    EXPECT_FALSE(tutorial.IsReqComplete(0) || tutorial.IsReqComplete(2));
}

TEST_F(TutorialFlow, ASavedStepMayRestartOrFinishItsTutorialInstead) {
    begin("Gift", 2);
    restart();
    EXPECT_THAT(shown(), ElementsAre("Gift-1"));

    begin("Gift", 3);
    restart();
    EXPECT_TRUE(tutorial.HasCompletedTutorial("Gift"));
    // Gift was cut short at part 3, before its reward in part 4, but the reward is still requested
    // from the server.
    EXPECT_THAT(SentTexts("FinishTutorialWithReward"), ElementsAre("Gift"));
}

TEST_F(TutorialFlow, AfterARefusedRewardTheFollowUpWaitsForTheNextStart) {
    Build("House1", 1, 2);
    begin("Gift", 4);
    // A refusal removes the waiting icon without a popup, and Farewell does not follow at once.
    // Gift still counts as finished, which is why the next start goes on to Farewell.
    Refuse("FinishTutorialWithReward");
    EXPECT_FALSE(host.IsWaitingIconShown);
    EXPECT_THAT(host.RewardPopups, IsEmpty());
    EXPECT_THAT(shown(), IsEmpty());

    restart();
    EXPECT_THAT(shown(), ElementsAre("Farewell-1"));
}

TEST_F(TutorialFlow, NothingStartsOnALaterIslandOrForAPlayerWhoHasFinished) {
    begin("Intro", 1);
    // This record marks the tutorials as finished, so even the Intro step in the save is not
    // continued.
    Sync({.LastTutorial = "StoreTutorialEnd"});
    restart();
    EXPECT_THAT(shown(), IsEmpty());

    // The record no longer says StoreTutorialEnd, which leaves the second island as the reason for
    // the silence.
    Sync({.LastTutorial = "Gift"});
    Build("House1", 1, 2);
    NewIsland(1, /*islandNumber=*/2);
    StartGame();
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(TutorialFlow, ASavedStepThatTheContentHasLostIsDropped) {
    // An unknown tutorial, a part past the end and a negative part. The saved step is discarded
    // and the game starts as a new one would, with Intro-1.
    for (const char* lost : {R"({"CurrentTutorial": "Gone", "CurrentPart": 1})",
             R"({"CurrentTutorial": "Gift", "CurrentPart": 9})", R"({"CurrentTutorial": "Gift", "CurrentPart": -1})"}) {
        GameState save = SaveFile::Capture();
        save.TutorialManager = lost;
        SaveFile::Restore(save);
        StartGame();
        EXPECT_THAT(shown(), ElementsAre("Intro-1")) << lost;
    }
}

TEST_F(TutorialFlow, TheSearchTakesTheFilesOrderAndAnEmptyTriggerMatchesAnything) {
    // Z stands before A, so an alphabetical search would give a different answer. Y carries the
    // trigger on its second part and is not found, since a tutorial is entered through its first.
    // None of them has trigger data, so they match "Whatever".
    Reload("Tutorials", R"([
        {"Id": "Z", "Part": 1, "TriggerType": "FinishTutorial"}, {"Id": "Y", "Part": 1},
        {"Id": "Y", "Part": 2, "TriggerType": "FinishTutorial"}, {"Id": "A", "Part": 1, "TriggerType": "FinishTutorial"}])");
    const auto next = [](const std::vector<std::string>& completed) -> std::string {
        const auto part = TutorialDatabase::Instance().GetTutorialTriggeredBy(
            TutorialDefinition::TriggerTypes::FinishTutorial, "Whatever", completed);
        return part ? part->Id : "none";
    };
    EXPECT_EQ(next({}), "Z");
    EXPECT_EQ(next({"Z"}), "A");
    EXPECT_EQ(next({"A", "Z"}), "none");
}

} // namespace
