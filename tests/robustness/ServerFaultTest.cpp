/*
 * Spoils single replies of the server and checks that the player is told what the game should
 * tell, and gets back into play. A Step names a command and the action that sends it; recover rigs
 * the reply, provokes the command, answers the dialog and finds the way on. On top of that, check
 * compares the island before and after. FlakyServer reuses the same rigging under a random player,
 * with many commands spoiled at once.
 */
#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/SafeFile.h"
#include "model/economy/inventory/Inventory.h"
#include "model/goals/ShopDatabase.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "net/commands/CommandNames.h"
#include "robustness/RandomPlayer.h"
#include "robustness/Testbed.h"
#include "ui/shell/UIManager.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace Game {
namespace {

// Rubbish is a reply that reports success and goes on with random bytes.
BOOST_DEFINE_ENUM_CLASS(Fault, Gone, Silent, Disagreeing, Rubbish)

// A command, and how the game is brought to send it.
struct Step {
    // Provoke may return before the command has gone out, since recover runs frames until the wire
    // has seen it.
    std::string_view Command;
    std::function<void()> Provoke;
    // Decides what rubbish leads to: an error dialog if this is true, and no word at all if it is
    // false.
    bool NeedsAnAnswerToStart = false;
    // The island number must then go up by one, in place of the fingerprint staying equal.
    bool LeavesTheIsland = false;
};

class FailingServer : public testing::TestWithParam<Fault> {
protected:
    // Spoils the step's reply, expects the right dialog, and gets back into the game through it.
    void recover(const Step& step) {
        SCOPED_TRACE(step.Command);
        // Counted first, so that an earlier use of the same command is not taken for this one.
        const int sentBefore = wire.TimesSent(step.Command);
        // The fault has to be in place before the command goes out.
        spoil(step.Command);
        step.Provoke();
        ASSERT_TRUE(driver.RunUntil([&] { return wire.TimesSent(step.Command) > sentBefore; }));
        if (GetParam() == Fault::Gone) {
            // The server dies only after the wire has stopped waiting for the command, so that the
            // command has gone out first.
            driver.RunUntil([&] { return !wire.IsWaitingFor(step.Command); });
            driver.Server()->Kill();
        }

        // The server is started before the popup is confirmed, so that after Gone there is one to
        // answer whatever the confirmation sets off.
        if (const char* title = expectedTitle(step)) {
            ASSERT_TRUE(driver.RunUntil([&] { return TitleOfPopup() == Localize(title); })) << TitleOfPopup();
            driver.Server()->Start();
            ConfirmPopup(driver);
        } else if (step.Command == CommandNames::GetLiveServerVersion) {
            // Any four bytes are a version, and a newer one rightly leaves nothing to do but update.
            ASSERT_TRUE(driver.RunUntil([] { return IsPlaying() || !TitleOfPopup().empty(); }));
            Main::Instance->RestartSession();
        }
        ASSERT_TRUE(player.FindTheWayOn());
        EXPECT_FALSE(SafeFile::Exists(bed.Game.Folder / "ss/data.qmd.unreadable-1"));
    }

    void check(const Step& step) {
        const std::string island = IslandFingerprint();
        const int islandNumber = TerrainManager::Instance().Info.IslandNumber;
        // An assertion that fails inside recover ends only recover, so it has to be passed on
        // here. The trace is set again below because the one in recover ended with it.
        ASSERT_NO_FATAL_FAILURE(recover(step));
        SCOPED_TRACE(step.Command);
        if (step.LeavesTheIsland)
            EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, islandNumber + 1);
        else
            EXPECT_EQ(IslandFingerprint(), island);
    }

    // The order of these members matters: driver and wire refer into bed, and the player is built
    // from both bed and driver.
    Testbed bed{500, Sandbox::Tutorial::Skipped};
    Drive::Driver& driver = bed.Game.Driver;
    Wiretap& wire = bed.Game.Wire;
    RandomPlayer player{driver, bed.Random};

    void spoil(std::string_view command) {
        // From 0 to 23 bytes, so rubbish can also be a success with nothing after it.
        NetLink::Bytes noise(static_cast<size_t>(bed.Random.Next(24)));
        bed.Random.NextBytes(noise);
        switch (GetParam()) {
        case Fault::Gone: return wire.Swallow(command);
        case Fault::Silent: return wire.TimeOut(command);
        case Fault::Disagreeing: return wire.Replace(command, NetLink::CommandResults::InvalidData);
        case Fault::Rubbish:
            return wire.Replace(command, NetLink::CommandResults::Success, NetLink::BinaryPayload().AppendBytes(noise));
        }
    }

private:
    // Null where the game goes on without a word.
    static const char* expectedTitle(const Step& step) {
        // This comes first because a lost reply shows the same title for every command, the
        // version check included. For rubbish, GetCampaignIslandInfo expects the reply error,
        // while StartCampaignIsland expects null.
        if (GetParam() == Fault::Gone || GetParam() == Fault::Silent)
            return "Title Server Not Found";
        if (step.Command == CommandNames::GetLiveServerVersion)
            return nullptr;
        if (GetParam() == Fault::Disagreeing)
            return "Title Server Data Mismatch";
        return step.NeedsAnAnswerToStart ? "Title Server Reply Error" : nullptr;
    }
};

TEST_P(FailingServer, AtEachStepOfAStart) {
    const auto restart = [] { Main::Instance->RestartSession(); };
    const auto sail = [] { Main::Instance->AdvanceToNextIsland(); };
    // The fingerprint includes this house, so the restarts below must bring it back.
    Sandbox::Place("House1");
    // The steps build on each other. The last three each move one island on, so the test ends
    // three islands from where it began.
    for (const Step& step :
        {Step{CommandNames::GetLiveServerVersion, restart}, {CommandNames::GetPlayerSessionDataWithUUID, restart, true},
            {CommandNames::AdvanceToNextIsland, sail, false, true},
            {CommandNames::GetCampaignIslandInfo, sail, true, true},
            {CommandNames::StartCampaignIsland, sail, false, true}})
        ASSERT_NO_FATAL_FAILURE(check(step));
}

TEST_P(FailingServer, InPlay) {
    bed.FillThePurse();
    UIManager& ui = *UIManager::Instance;
    // The dialog is opened first and the command is then sent directly, with the window waiting
    // for the reply as it would in play.
    const auto useItem = [&] {
        ui.ShowItemInfoDialog(Client::Instance().Inventory.GetItemInfo("Chest"));
        CommandController::Instance().UseItem(
            Client::Instance().Inventory.GetItemInfo("Chest"), ui.WaitForServer([](const auto&) {}));
    };
    const auto buy = [&] {
        ui.ShowShopMenu();
        CommandController::Instance().PurchaseStoreItemWithGems(
            ShopDatabase::Instance().GetDefinitionById("Chest1"), ui.WaitForServer([](bool) {}));
    };
    const auto claimReward = [&] {
        // Lets a whole day, 86,400 seconds, go by before the rewards are opened.
        driver.Advance(86'400);
        ui.ShowMonthlyRewardsDialog();
    };
    const auto askForPoints = [&] {
        driver.Tap("ActionMenu/SettingsButton");
        driver.Tap("PauseMenu/EndCampaignButton");
    };
    for (const Step& step : {Step{CommandNames::UseItem, useItem}, {CommandNames::PurchaseStoreItemWithGems, buy},
             {CommandNames::GetMonthlyReward, claimReward}, {CommandNames::GetCampaignVPResultList, askForPoints}}) {
        // Built since the last save.
        Sandbox::Place("House1");
        ASSERT_NO_FATAL_FAILURE(check(step));
    }
}

TEST_P(FailingServer, BetweenCampaigns) {
    // The order is needed: ending a campaign leads to the progression screen, and its start button
    // is what the second command is sent from. There is no island to compare across this, so
    // recover is used without check.
    for (const std::string_view command : {CommandNames::EndCampaignAndBankVP, CommandNames::StartNewCampaign}) {
        const bool isEnding = command == CommandNames::EndCampaignAndBankVP;
        ASSERT_NO_FATAL_FAILURE(
            recover({command, [&] {
                         if (isEnding) {
                             Main::Instance->EndCampaign();
                             driver.Wait("GameResultDialog/EndButton");
                         }
                         driver.Tap(isEnding ? "GameResultDialog/EndButton" : "OstrelProgressionScreen/StartButton");
                     }}));
        EXPECT_TRUE(Sandbox::IsShown(isEnding ? "OstrelProgressionScreen" : "ActionMenu"));
    }
}

// Whichever window happens to be waiting, and whatever else the player does meanwhile.
class FlakyServer : public FailingServer {};

TEST_P(FlakyServer, NeverStrandsARandomPlayer) {
    using namespace CommandNames;
    bed.FillThePurse();
    bed.FillTheIsland();
    // The faults are set anew for each round. No dialog is expected by name here; Play itself
    // fails if its player finds no way on.
    for (int round = 0; round < 2; ++round) {
        for (const std::string_view command :
            {EndCampaignAndBankVP, FinalizeLeaderPoints, FinalizeUpgrades, FinishCampaignObjectives, GetAdLoot,
                GetCampaignVPResultList, GetLoot, GetMonthlyReward, LogSessionData, PurchaseStoreItemWithGems,
                ResetLeaderPoints, SpendPremiumCurrencyGeneric, UpgradeItem, UseItem})
            spoil(command);
        ASSERT_TRUE(player.Play(200));
    }
}

std::string nameOf(const testing::TestParamInfo<Fault>& fault) {
    // Gives the tests readable names, such as Faults/FailingServer.InPlay/Silent.
    return boost::describe::enum_to_string(fault.param, "");
}

// Gone is left out because the server is killed and started again only in recover, which this test
// does not use.
INSTANTIATE_TEST_SUITE_P(Faults, FlakyServer, testing::Values(Fault::Silent, Fault::Rubbish), nameOf);
INSTANTIATE_TEST_SUITE_P(
    Faults, FailingServer, testing::Values(Fault::Gone, Fault::Silent, Fault::Disagreeing, Fault::Rubbish), nameOf);

} // namespace
} // namespace Game
