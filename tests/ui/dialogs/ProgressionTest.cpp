/*
 * Follows victory points and leader points from being earned to being spent. The first tests open
 * the progression screen with a number of newly won points and watch the count halt at every
 * level; the others buy upgrades between campaigns, pick a starting island and spend and reset
 * leader points. Restarts in between show which choices reached the server. The fixture's helpers
 * tap series of buttons, find the leader and look up where a level begins.
 */
#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspector.h"
#include "engine/input/Input.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "net/commands/PlayerSessionData.h"
#include "support/game/Sandbox.h"
#include "ui/dialogs/progression/OstrelProgressionScreen.h"
#include "ui/dialogs/progression/StartingIslandDialog.h"
#include "ui/shell/UIManager.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

class Progression : public testing::Test {
protected:
    // A button that cannot be pressed throws and leaves the rest untapped, so the lists inside the
    // throw checks hold one button each.
    void tap(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons)
            game.Driver.Tap(button);
    }

    // The map has to be free of windows before the tile is tapped, hence the return to the HUD
    // first.
    void openLeader() {
        game.ReturnToHud();
        const TerrainEntity& base = *EntityManager::Instance().TryGetOldestOwnedBaseLocation();
        game.Driver.TapTile(base.X, base.Y);
        game.Driver.Tap("LeaderStatsButton");
    }

    // The total of points at which the level begins, so adding to it gives a total a known
    // distance into that level.
    static int64_t levelStart(int level) {
        return OstrelProgressionDatabase::Instance().GetOstrelLevelDefinitionByLevel(level)->TotalVP;
    }

    static OstrelProgressionManager& progression() { return OstrelProgressionManager::Instance(); }

    Sandbox game;
};

TEST_F(Progression, TheCountStopsExactlyAtEveryLevelAndEndsOnWhatIsHeld) {
    const int64_t total = levelStart(4) + 3;
    Sandbox::Hold("VictoryPoints", total);
    Sandbox::Hold("TotalVictoryPoints", total);
    // The argument is the points just won, so the count starts at 1 and has to pass the starts of
    // levels 2, 3 and 4 before ending three points into level 4.
    UIManager::Instance->ShowOstrelProgressionScreen(total - 1);
    for (const int level : {2, 3, 4}) {
        game.Driver.Wait("OstrelLevelUpDialog");
        // The pause serves twice: the count must stand still at the level's start meanwhile, and
        // the dialog takes no tap in its first moments.
        game.Driver.Frames(30);
        EXPECT_EQ(Sandbox::TextOf("TotalVPAmount/Amount"), std::to_string(levelStart(level)));
        EXPECT_EQ(Sandbox::TextOf("LevelText"), std::to_string(level));
        game.Driver.Tap("OstrelLevelUpDialog/OkayButton");
    }
    EXPECT_FALSE(Sandbox::IsShown("AddingVPDialog"));
    EXPECT_EQ(Sandbox::TextOf("CurrentVPAmount/Amount"), std::to_string(total));
    // What is shown is the distance still to go, not the total at which level 5 begins.
    EXPECT_EQ(Sandbox::TextOf("NextLevelVP/Amount"), std::to_string(levelStart(5) - total));

    // Three points are too few for a share of them in every frame, and the top has no level to wait for.
    Sandbox::Hold("TotalVictoryPoints", levelStart(OstrelProgressionDatabase::Instance().GetMaxOstrelLevel()) + 3);
    // The total is three past the start of the highest level and three points are new, so the
    // count begins on that level and no level-up dialog may hold it up.
    UIManager::Instance->ShowOstrelProgressionScreen(3);
    game.Driver.Frames(5);
    EXPECT_FALSE(Sandbox::IsShown("AddingVPDialog"));
    EXPECT_EQ(Sandbox::TextOf("NextLevel"), Localize("Label Max Level"));
}

// A tap meant for the window that has just gone must not land on the one that comes up: neither on the next level's
// Hooray, nor on the start of a new campaign behind the last one.
TEST_F(Progression, AWindowTakesNoTapInItsFirstMoments) {
    const int64_t total = levelStart(3) + 3;
    Sandbox::Hold("VictoryPoints", total);
    Sandbox::Hold("TotalVictoryPoints", total);
    UIManager::Instance->ShowOstrelProgressionScreen(total - 1);
    // Presses the raw input at the button's place instead of using the driver's tap, which throws
    // on a refused button. A tap that is ignored then shows only in the state, as it would for a
    // player.
    const auto tapAt = [this](const std::string& name) {
        const glm::vec2 point = Inspector::TouchPoint(*Inspector::Find(name));
        Input::Press(Input::MouseFinger, point);
        Input::Release(Input::MouseFinger, point);
        game.Driver.Frames(3);
    };

    for (const int level : {2, 3}) {
        ASSERT_TRUE(game.Driver.RunUntil([] { return Sandbox::IsShown("OstrelLevelUpDialog"); }));
        // Sent as soon as the dialog shows, so it must be ignored; the same tap after 30 frames
        // must count.
        tapAt("OstrelLevelUpDialog/OkayButton");
        EXPECT_EQ(Sandbox::TextOf("LevelText"), std::to_string(level)) << "the tap came too soon";
        game.Driver.Frames(30);
        tapAt("OstrelLevelUpDialog/OkayButton");
        // The next level's dialog may already be up by now, so the dialog alone proves nothing; it
        // must not still be showing this level.
        EXPECT_FALSE(Sandbox::IsShown("OstrelLevelUpDialog") && Sandbox::TextOf("LevelText") == std::to_string(level));
    }
    ASSERT_TRUE(game.Driver.RunUntil([] { return !Sandbox::IsShown("AddingVPDialog"); }));
    // Tapped as soon as the count has gone, this must neither leave the screen nor put a request
    // to the server under way.
    tapAt("OstrelProgressionScreen/StartButton");
    game.Driver.Frames(30);
    EXPECT_TRUE(Sandbox::IsShown("OstrelProgressionScreen"));
    EXPECT_FALSE(Sandbox::IsShown("WaitingForServerSpinner"));
    EXPECT_EQ(Sandbox::TextOf("TotalVPAmount/Amount"), std::to_string(total));
}

TEST_F(Progression, UpgradesBoughtBetweenCampaignsReachTheServerBeforeTheNextStarts) {
    game.EditRecord([](PlayerSessionData& record) {
        record.VictoryPoints = 600;
        record.TotalVictoryPoints = levelStart(8);
        record.HighestMap = 7;
    });
    tap({"SettingsButton", "EndCampaignButton", "ConfirmEndCampaignDialog/ConfirmButton"});
    game.Driver.Wait("GameResultDialog");
    game.Driver.Frames(300);
    game.Driver.Tap("GameResultDialog/EndButton");
    game.Driver.Wait("OstrelProgressionScreen");
    game.Driver.RunUntil([] { return !Sandbox::IsShown("AddingVPDialog"); });
    // Taken once the count is over, as the ended campaign may have added points to the 600 planted
    // above.
    const int64_t before = Sandbox::Held("VictoryPoints");

    // A single purchase takes this upgrade to its maximum.
    tap({"OstrelUpgrade: UnlockMaps/UpgradeButton"});
    EXPECT_EQ(Sandbox::TextOf("OstrelUpgrade: UnlockMaps/UpgradeAmount"), Localize("Label Max"));
    EXPECT_THROW(tap({"OstrelUpgrade: StartDeepSandAnchors/UpgradeButton"}), std::runtime_error);
    tap({"BonusesTab", "OstrelUpgrade: BonusKnowledge/UpgradeButton", "OstrelUpgrade: BonusKnowledge/UpgradeButton"});
    EXPECT_EQ(Sandbox::TextOf("OstrelUpgrade: BonusKnowledge/UpgradeAmount"), "+25%");
    tap({"OstrelUpgrade: BonusVP/UpgradeButton"});
    EXPECT_EQ(Sandbox::TextOf("OstrelUpgrade: BonusVP/UpgradeAmount"), Localize("Label Unlock")) << "too dear";
    const std::string shown = Sandbox::TextOf("CurrentVPAmount/Amount");
    // The three purchases took 400, 50 and 100, so 550 in all, and the refused one took nothing.
    EXPECT_EQ(shown, std::to_string(before - 400 - 50 - 100));

    tap({"OstrelProgressionScreen/StartButton", "StartingIslandDialog/StartButton"});
    // With 7 as the furthest island, the latest start is 6, which the dialog offers without any
    // choosing. The restart that follows shows that the server knows both the island and the
    // purchases.
    ASSERT_TRUE(game.Driver.RunUntil([] { return Main::Instance->IsPlaying && Main::Instance->IslandNumber == 6; }));
    game.Restart();
    EXPECT_EQ(Main::Instance->IslandNumber, 6);
    EXPECT_EQ(std::to_string(Sandbox::Held("VictoryPoints")), shown);
    EXPECT_EQ(progression().GetKnowledgeBonus(), 1.5);
}

TEST_F(Progression, EverySixIslandsReachedEarnAStartFiveIslandsLater) {
    UIManager::Instance->ShowOstrelProgressionScreen(0);
    StartingIslandDialog& dialog = *UIManager::Instance->OstrelProgressionScreen->StartingIslandDialog;
    dialog.SetActive(true);
    const auto expectIsland = [](int island) {
        EXPECT_EQ(Sandbox::TextOf("IslandNumber"), Localize("Format Island X", island));
    };
    for (const auto& [furthest, latest] : {std::pair{5, 1}, {11, 6}, {18, 16}, {17, 11}}) {
        // The latest start is 1 + 5 for each full six islands: 5 gives 1, 11 gives 6, 17 gives 11
        // and 18 gives 16. It is also the preselected one, so there is nothing further to the
        // right.
        dialog.SetData(furthest);
        expectIsland(latest);
        EXPECT_THROW(tap({"RightButton"}), std::runtime_error);
    }
    // The last case left the dialog on island 11, so two steps left pass 6 and reach 1, where the
    // choice ends, and one step right returns to 6.
    tap({"LeftButton", "LeftButton"});
    EXPECT_THROW(tap({"LeftButton"}), std::runtime_error);
    tap({"RightButton"});
    expectIsland(6);
}

TEST_F(Progression, LeaderPointsAreSettledOnClosingAndOnlyTheFirstResetIsFree) {
    game.EditRecord([](PlayerSessionData& record) {
        record.OstrelUpgradeMap = R"({"6":1})";
        record.GemCount = 30;
    });
    const auto storage = [] { return Client::Instance().Inventory.GetResourceInfo("Wood").MaxValue(); };
    const int64_t plainStorage = storage();
    openLeader();
    // A point can be taken back while the window is open, so the first two taps cancel out. Two
    // industrious points and one curios point then use up all three, and a fourth is refused.
    tap({"AddAmiableButton", "RemoveAmiableButton", "AddIndustriousButton", "AddIndustriousButton", "AddCuriosButton"});
    EXPECT_THROW(tap({"AddCuriosButton"}), std::runtime_error);
    tap({"BonusesTab"});
    EXPECT_EQ(Sandbox::TextOf("Bonus: MaxResource/FirstText"), "+ 10.00%");
    game.Driver.Back();
    // Storage is compared only after the window has closed, since closing is what puts the points
    // into effect.
    EXPECT_GT(storage(), plainStorage);

    game.Restart();
    openLeader();
    EXPECT_EQ(Sandbox::TextOf("IndustriousPoints"), "2");
    // Points settled earlier can no longer be taken back one by one; only a reset returns them,
    // all three together.
    EXPECT_THROW(tap({"RemoveIndustriousButton"}), std::runtime_error);
    tap({"ResetButton", "FreeButton"});
    EXPECT_EQ(Sandbox::TextOf("PointsText"), "3");
    EXPECT_EQ(storage(), plainStorage);

    // The window is closed and opened again between spending and resetting, so that the point is
    // settled and there is something to reset.
    const auto spendAndReset = [this] {
        tap({"AddAmiableButton", "LeaderStatsDialog/CloseButton", "LeaderStatsButton", "ResetButton", "PaidButton"});
    };
    spendAndReset();
    // The first paid reset takes 25 of the 30 gems. The 5 left cannot pay for a second, which
    // leads to the upsell.
    EXPECT_EQ(Sandbox::Held("Gem"), 5);
    spendAndReset();
    EXPECT_TRUE(Sandbox::IsShown("UpsellDialog"));
    game.Restart();
    EXPECT_EQ(Sandbox::Held("Gem"), 5);
    // The second round's amiable point stays spent, as its reset was never paid for, leaving two
    // of the three points free.
    EXPECT_EQ(progression().GetLeaderStatInfo().ToString(), "2,1,0,0,0,2,None");
}

} // namespace
} // namespace Game
