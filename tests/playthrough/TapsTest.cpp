// The real game and server, played with taps and the clock alone. Each sitting is a process of its own, so nothing
// but the save and the server's record carries over to the next.

#include "core/app/Main.h"
#include "core/state/Client.h"
#include "core/state/SaveFile.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "core/util/Ticks.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/goals/TutorialManager.h"
#include "model/world/CampaignMapInfo.h"
#include "model/world/TerrainManager.h"
#include "support/TempFolder.h"
#include "support/game/Sandbox.h"
#include "support/play/ModelHands.h"
#include "support/play/Pupil.h"
#include "support/play/Strategy.h"
#include "support/play/Survey.h"

#include <gmock/gmock.h>

#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

namespace Play {
namespace {

using namespace testing;
using Game::Sandbox;

// A fixed day keeps the islands and the loot the same from run to run.
constexpr int64_t StartTime = Ticks::UnixEpoch + 20'000 * TicksPerDay;
constexpr int64_t Minute = 60;

// What the player remembers from one sitting to the next.
struct Memory {
    IslandReport Report;
    std::vector<std::string> StepsSeen;
    bool HasFinishedTutorial = false;
    // Json reaches the members through this list, so a new member must be named here too or it is
    // lost between sittings.
    BOOST_DESCRIBE_CLASS(Memory, (), (Report, StepsSeen, HasFinishedTutorial), (), ())
};

// Each sitting runs in a forked child that changes only its own copy of this fixture. What the
// player learned returns to the parent through memory.json, and the game's own state stays in the
// save in the same folder.
class Playthrough : public Test {
protected:
    // False if the child failed, which has then printed why.
    static bool inChildProcess(const std::function<void()>& work) {
        // Text still in the buffer would be copied into the child by fork and printed twice.
        std::fflush(stdout);
        if (const pid_t child = fork(); child != 0) {
            // Stays nonzero if waitpid fails, which then counts as a failed child.
            int status = -1;
            waitpid(child, &status, 0);
            return status == 0;
        }
        // An exception must not leave this function in the child, or the child would go on running
        // the test runner's code as a second copy.
        EXPECT_NO_THROW(work());
        std::fflush(stdout);
        // Ends the child without running exit handlers or static destructors, which belong to the
        // parent's test run. It does not flush either, hence the line above. The status is 1 if an
        // expectation failed and 0 otherwise.
        _exit(HasFailure());
    }

    // Starts the game, plays, and quits. With OSTREL_SHOTS set to a folder, the last screen is saved there.
    bool sitting(const std::function<void(TapHands&, Player&)>& play) {
        // Counted before the fork, so that the parent keeps the count and the child sees it for
        // the name of its picture.
        ++sittings;
        const bool wentWell = inChildProcess([&] {
            TapHands hands(folder.Path, StartTime);
            Player player(hands);
            // Lets the player's active time run on from the sitting before instead of starting at
            // zero.
            player.Report = memory.Report;
            // Catching here lets the picture and the memory still be written after an exception.
            EXPECT_NO_THROW(play(hands, player));
            if (const char* shots = std::getenv("OSTREL_SHOTS"))
                hands.Driver.Shot(std::string(shots) + "/Sitting" + std::to_string(sittings) + ".png");
            memory.Report = player.Report;
            SafeFile::Write(folder / "memory.json", Json::Write(memory));
        });
        // If the child died before writing, this reads the memory of the sitting before, or an
        // empty object if there was none.
        memory = Json::Read<Memory>(SafeFile::Read(folder / "memory.json").value_or("{}"));
        return wentWell;
    }

    // Follows the tutorial up to a step not seen before, or to its end.
    void followTutorial(TapHands& hands, Player& player) {
        Pupil pupil(hands, player);
        for (;;) {
            // Between two tutorials a reward may be showing.
            while (Pupil::CurrentStep().empty() && hands.CloseWindow()) {
            }
            const std::string step = Pupil::CurrentStep();
            // Updated on each pass, before any return, because the callers loop on this flag.
            memory.HasFinishedTutorial =
                TutorialManager::Instance().HasCompletedTutorial(TutorialManager::FinalTutorialId);
            if (step.empty()) {
                // No step is showing, which is right only when the final tutorial is complete.
                // Otherwise the failure ends the function here.
                ASSERT_TRUE(memory.HasFinishedTutorial) << "the tutorial broke off";
                return;
            }
            // A new step is only noted, not carried out, so the caller can quit the game while it
            // is showing. If sitting 1 notes step A, sitting 2 finds A again after loading,
            // finishes it, notes B and stops. Each step is thus proved to survive a restart.
            if (std::ranges::count(memory.StepsSeen, step) == 0)
                return memory.StepsSeen.push_back(step);
            pupil.FinishStep();
        }
    }

    // Lives as long as the test, so all its sittings share one save and one memory.
    TempFolder folder;
    Memory memory;
    int sittings = 0;
};

IslandReport finishIsland(Player& player) {
    const IslandReport report = player.FinishIsland();
    std::cout << report.ToString() << std::endl;
    EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, report.Island + 1);
    return report;
}

void bankAndBuyUpgrade(TapHands& hands, Player&) {
    hands.ReturnToMap();
    // These taps lead from the map through the settings to the end of the campaign, each button
    // appearing as a result of the tap before.
    for (const char* button :
        {"SettingsButton", "EndCampaignButton", "ConfirmEndCampaignDialog/ConfirmButton", "GameResultDialog/EndButton"})
        hands.Driver.Tap(button);
    const auto isCounting = [] { return Sandbox::IsShown("AddingVPDialog"); };
    const auto isLevellingUp = [] { return Sandbox::IsShown("OstrelLevelUpDialog"); };
    // The points are counted up in a dialog that a level-up can interrupt more than once. RunUntil
    // stops at either event; a level-up is confirmed and the wait goes on, and the loop ends when
    // the counting is over with no level-up showing.
    while (hands.Driver.RunUntil([&] { return !isCounting() || isLevellingUp(); }) && isLevellingUp()) {
        hands.Driver.Wait("OstrelLevelUpDialog");
        hands.Driver.Tap("OstrelLevelUpDialog/OkayButton");
    }

    // Read only after the counting has ended and before anything is bought, so the comparison
    // below measures the price alone.
    const int64_t banked = Sandbox::Held(ResourceIds::VictoryPoints);
    EXPECT_GT(banked, 0);
    hands.Driver.Tap("BonusesTab");
    hands.Driver.Tap("OstrelUpgrade: BonusKnowledge/UpgradeButton");
    EXPECT_LT(Sandbox::Held(ResourceIds::VictoryPoints), banked);
    hands.Driver.Tap("OstrelProgressionScreen/StartButton");
    hands.WaitForPlay();
}

TEST_F(Playthrough, FromTheFirstTapToTheSecondCampaign) {
    // One sitting for each new step. The assertion leaves the test at the first failed sitting, so
    // a tutorial that is stuck cannot keep the loop going.
    while (!memory.HasFinishedTutorial)
        ASSERT_TRUE(sitting([&](TapHands& hands, Player& player) { followTutorial(hands, player); }))
            << "after " << PrintToString(memory.StepsSeen);
    std::cout << "Tutorial: " << memory.Report.ActiveSeconds / Minute << " min" << std::endl;
    EXPECT_THAT(memory.StepsSeen, IsSupersetOf({"Welcome-1", "Scouting-1", "Wolf-1", "Wolf-2", "StoreTutorial-2"}));

    ASSERT_TRUE(sitting([](TapHands&, Player& player) {
        EXPECT_TRUE(TutorialManager::Instance().HasFinishedTutorial);
        EXPECT_THAT(finishIsland(player).ActiveSeconds, AllOf(Ge(30 * Minute), Le(45 * Minute)));
    }));
    for (int island = 2; island <= 3; ++island)
        ASSERT_TRUE(sitting([](TapHands&, Player& player) { finishIsland(player); }));
    ASSERT_TRUE(sitting(bankAndBuyUpgrade));

    ASSERT_TRUE(sitting([](TapHands&, Player& player) {
        EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, 1);
        EXPECT_EQ(Pupil::CurrentStep(), "");
        // The research of the first campaign is gone, while the knowledge bonus bought with its
        // points remains above 1.
        EXPECT_FALSE(Client::Instance().Upgrades.IsResearched("Scouting1"));
        EXPECT_GT(OstrelProgressionManager::Instance().GetKnowledgeBonus(), 1);
        // Stops at five active minutes even without the research, so the expectation after the
        // loop decides which of the two ended it.
        while (!Client::Instance().Upgrades.IsResearched("Scouting1") && player.Report.ActiveSeconds < 5 * Minute)
            player.Make(ChooseMove());
        EXPECT_TRUE(Client::Instance().Upgrades.IsResearched("Scouting1"));
    }));
}

// The research that a player reaches before paying the tutorial any heed.
class HeadstrongPlayer : public Playthrough, public WithParamInterface<const char*> {};

TEST_P(HeadstrongPlayer, CanStillFinishTheTutorial) {
    ASSERT_TRUE(sitting([&](TapHands& hands, Player& player) {
        while (!Client::Instance().Upgrades.IsResearched(GetParam())) {
            // Leaves the lambda, and with it the sitting, if the research is not reached within 45
            // active minutes.
            ASSERT_LT(player.Report.ActiveSeconds, 45 * Minute);
            player.Make(ChooseMove());
        }
        // Unlike the test above, this plays the whole tutorial in one sitting, since
        // followTutorial returns at each new step and is called again. An assertion that fails in
        // there leaves only that function, so HasFailure is needed to end the loop.
        while (!memory.HasFinishedTutorial && !HasFailure())
            followTutorial(hands, player);
    }));
}

INSTANTIATE_TEST_SUITE_P(Playthrough, HeadstrongPlayer, Values("Quarry1", "Barracks1", "MapObjectiveEscape"));

// A village some minutes old, as it was saved before there were campaigns: no island definition, clock or objective.
void writeLegacySave(const std::string& dataFolder) {
    // Plays a day before StartTime, so the village is already a day old when the first sitting
    // opens it.
    ModelHands hands(StartTime - TicksPerDay);
    Player player(hands);
    while (!Client::Instance().Upgrades.IsResearched("Sawmill1") && player.Report.ActiveSeconds < 45 * Minute)
        player.Make(ChooseMove());
    // Must be changed before Capture, which takes the save from the running model.
    TerrainManager::Instance().Info.MapId = CampaignMapInfo::ZombieIslandId;
    TerrainManager::Instance().Info.MapStartTime = 0;

    GameState save = SaveFile::Capture();
    save.GameVersion = GameState::GameVersions::Version_WorldWide1_2_2;
    save.PlayerId = 0;
    save.DeviceId = save.ObjectiveManager = save.TutorialManager = "";
    save.WinningConditionsManager = R"({"WinningConditionUnlocked":[true],"WinningConditionCompleted":[false]})";
    SaveFile(dataFolder, /*isLegacy=*/true).Write(save);
}

TEST_F(Playthrough, LegacySaveIsPlayedOnAndLeftByAirship) {
    // Runs in a child because building the village fills the game's singletons. They vanish with
    // the process, so the sittings below start from the file alone.
    ASSERT_TRUE(inChildProcess([&] { writeLegacySave(folder.Path); }));
    // Used in two sittings: the first shows that the old save loads, the second that the village
    // is still treated as legacy after the game has saved and been reopened.
    const auto expectLegacyVillage = [](TapHands&, Player& player) {
        EXPECT_TRUE(Game::Main::Instance->IsPreMetaSaveGame);
        EXPECT_NE(Survey().Find("Barracks1"), nullptr);
        EXPECT_TRUE(Client::Instance().Upgrades.IsResearched("Sawmill1"));
        player.Make(ChooseMove());
    };
    ASSERT_TRUE(sitting(expectLegacyVillage));
    ASSERT_TRUE(sitting([&](TapHands& hands, Player& player) {
        expectLegacyVillage(hands, player);
        finishIsland(player);
    }));
    ASSERT_TRUE(sitting([](TapHands&, Player&) {
        EXPECT_FALSE(Game::Main::Instance->IsPreMetaSaveGame);
        EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, 2);
        EXPECT_TRUE(Client::Instance().Upgrades.IsResearched("Toolmaker1"));
    }));
    // Once the island has been left, the old file must be gone, or it could be taken up again.
    EXPECT_FALSE(SaveFile(folder.Path, /*isLegacy=*/true).Exists());
}

} // namespace
} // namespace Play
