/*
 * Ends a campaign through the settings menu and checks what the player is then told and given. The
 * fixture's helper plants one met objective and a chosen gem count, confirms the ending and
 * returns the points the question showed. The first two tests compare those points with the
 * results, the holdings and the state after a restart, on either side of the doubling price. The
 * third feeds result entries straight into the dialog, with no campaign behind them.
 */
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "net/commands/PlayerSessionData.h"
#include "support/game/Sandbox.h"
#include "ui/dialogs/campaign/GameResultDialog.h"
#include "ui/shell/UIManager.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class CampaignEnd : public testing::Test {
protected:
    // Ends a campaign that has met one objective, and tells the points that the question showed.
    int64_t endCampaignHolding(int64_t gems) {
        game.EditRecord([gems](PlayerSessionData& record) {
            record.GemCount = gems;
            record.CompletedCampaignObjectives = "[1]";
        });
        game.Driver.Tap("SettingsButton");
        game.Driver.Tap("EndCampaignButton");
        // Read while the question is still open, so later checks compare against what the player
        // was told before confirming.
        const int64_t points = std::stoi(Sandbox::TextOf("ConfirmEndCampaignDialog/VictoryPoints/Amount"));
        game.Driver.Tap("ConfirmEndCampaignDialog/ConfirmButton");
        return points;
    }

    static int64_t doublingPrice() { return Client::Instance().CurrentVariables->DoubleVPCost; }

    Sandbox game;
};

TEST_F(CampaignEnd, TheResultsWaitOverARestartAndDoublingNeedsTheGems) {
    // One gem under the price, so asking for more points leads to the upsell and both points and
    // gems must stay as they were.
    const int64_t points = endCampaignHolding(doublingPrice() - 1);
    EXPECT_EQ(points, Client::Instance().CurrentVariables->CampaignObjectiveVP);
    game.Restart();
    game.Driver.Wait("GameResultDialog");
    EXPECT_EQ(Sandbox::TextOf("TotalVP/Amount"), std::to_string(points));

    game.Driver.Tap("GetMoreVPButton");
    game.Driver.Tap("UpsellDialog/CloseButton");
    game.Driver.Tap("GameResultDialog/EndButton");
    EXPECT_TRUE(Sandbox::IsShown("OstrelProgressionScreen"));
    EXPECT_EQ(Sandbox::Held("VictoryPoints"), points);
    EXPECT_EQ(Sandbox::Held("Gem"), doublingPrice() - 1);
}

TEST_F(CampaignEnd, GemsDoubleThePointsOnTheServerToo) {
    const int64_t points = endCampaignHolding(doublingPrice());
    game.Driver.Tap("GetMoreVPButton");
    // The first pass checks the running game, the second what comes back after a restart; the
    // streamed flag tells which pass failed.
    for (const bool hasRestarted : {false, true}) {
        if (hasRestarted)
            game.Restart();
        EXPECT_EQ(Sandbox::Held("VictoryPoints"), 2 * points) << hasRestarted;
        EXPECT_EQ(Sandbox::Held("Gem"), 0) << hasRestarted;
    }
}

TEST_F(CampaignEnd, EntriesAddUpByTheirSourceAndUnknownOnesStillCount) {
    UIManager::Instance->ShowGameResultDialog();
    game.Driver.Wait("GameResultDialog");
    GameResultDialog& results = *UIManager::Instance->GameResultDialog;

    // Amounts add up by the leading number: 120 + 80 = 200 for source 0, 20 + 30 = 50 for source
    // 2, and 40 for source 3. Source 9 has no line of its own but its 5 reaches the total, 295,
    // while the entry without an amount adds nothing.
    results.SetResults({"0,120", "0,80", "3,40", "2,20,7", "2,30,1", "9,5", "0"});
    const std::pair<const char*, const char*> lines[] = {
        {"IslandVP", "200"}, {"CampaignVP", ""}, {"EventBonusVP", "50"}, {"PassiveBonusVP", "40"}, {"TotalVP", "295"}};
    for (const auto& [line, points] : lines)
        EXPECT_EQ(Sandbox::TextOf(std::string(line) + "/Amount"), points) << line;
    EXPECT_EQ(Sandbox::TextOf("EventBonusVPText"), Localize("Label VP Bonus Event 1"));

    // With no entries the island line falls back to a zero, the bonus areas hide, and there is
    // nothing to double.
    results.SetResults({});
    EXPECT_EQ(Sandbox::TextOf("IslandVP/Amount"), "0");
    EXPECT_FALSE(Sandbox::IsShown("EventBonusVPArea") || Sandbox::IsShown("PassiveBonusVPArea"));
    EXPECT_THROW(game.Driver.Tap("GetMoreVPButton"), std::runtime_error);
}

} // namespace
} // namespace Game
