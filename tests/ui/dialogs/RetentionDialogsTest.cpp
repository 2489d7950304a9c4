/*
 * Moves the clock to check when daily rewards are given, withheld or not asked for again, and
 * checks which answers in the rating dialog count as a rating. The calendar tests start from a
 * fixture that steps into a new month, then edit the stored calendar or replace the server's
 * answer before opening the rewards. Counts of sent commands show whether the client asked at all.
 * The rating test swaps in an address service that records instead of opening.
 */
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/Ticks.h"
#include "engine/device/Services.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/MonthlyRewardDatabase.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/SessionRecords.h"
#include "net/commands/PlayerSessionData.h"
#include "support/game/Sandbox.h"
#include "ui/shell/UIManager.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

constexpr int SecondsPerDay = 24 * 3600;

// The sandbox has claimed the first day's reward.
class DailyRewards : public testing::Test {
protected:
    // Starts early in a month, so that no test runs into the next.
    DailyRewards() {
        // Lands between the 2nd and the 5th of the next month, depending on this month's length:
        // from the 10th it is 23 days, which ends on the 2nd after a month of 31 days and on the
        // 5th after one of 28.
        const int dayOfMonth = Ticks::ToDate(Client::Instance().CurrentTicks).Day;
        game.Driver.Advance((33 - dayOfMonth) * SecondsPerDay);
        game.Restart();
        game.ReturnToHud();
    }

    static bool isTicked(int day) { return Sandbox::IsShown(Text::Format("Reward Day {0}/RewardClaimedImage", day)); }

    Sandbox game;
};

TEST_F(DailyRewards, TheCountdownRunsOutIntoTheNextDaysGift) {
    game.Driver.Tap("DailyRewardButton");
    EXPECT_FALSE(Sandbox::IsShown("LootResultsDialog"));
    EXPECT_TRUE(isTicked(1) && !isTicked(2));
    // Three and a half hours off 24 leave 20:30:00, and the moments already spent bring it just
    // under; the seconds are left open.
    game.Driver.Advance(3.5 * 3600);
    EXPECT_THAT(Sandbox::TextOf("NextRewardTime"), testing::StartsWith("20:29:"));

    // Together 24.5 hours have passed, so the next reward falls due while the window is open and
    // has to arrive without another tap.
    game.Driver.Advance(21 * 3600);
    const int month = RetentionManager::Instance().CurrentRewardCalendarMonth();
    game.Driver.Wait("Loot: " + MonthlyRewardDatabase::Instance().GetDefinitionByMonth(month)->GetReward(2)->Id);
    game.Driver.Tap("LootResultsDialog/OkayButton");
    EXPECT_TRUE(isTicked(2) && !isTicked(3));
    game.Driver.Back();
    EXPECT_TRUE(Sandbox::IsShown("ActionMenu"));
}

TEST_F(DailyRewards, AFullCalendarHasNoCountdown) {
    game.EditRecord([](PlayerSessionData& record) {
        // The record keeps the calendar as text, so it is parsed, changed and written back, which
        // leaves its other fields as they were.
        MonthlyRewardInfo calendar = MonthlyRewardInfo::Parse(record.MonthlyRewardInfo);
        calendar.CurrentDay = MonthlyRewardInfo::RewardsPerMonth;
        record.MonthlyRewardInfo = calendar.ToString();
    });
    game.Driver.Tap("DailyRewardButton");
    EXPECT_TRUE(isTicked(MonthlyRewardInfo::RewardsPerMonth));
    EXPECT_EQ(Sandbox::TextOf("NextRewardInfo"), Localize("Label MonthlyRewards AllClaimed"));
    EXPECT_FALSE(Sandbox::IsShown("NextRewardTime"));
}

TEST_F(DailyRewards, ADayThatAFullStackWouldSwallowWaitsForRoomAndSaysSo) {
    const auto month = MonthlyRewardDatabase::Instance().GetDefinitionByMonth(
        RetentionManager::Instance().CurrentRewardCalendarMonth());
    int day = 2;
    // Looks for the first day from the second on whose reward is an item, as only items run into a
    // stack limit here. Running past the last reward ends the search too, and the assertion below
    // then reports it.
    while (month->GetReward(day) && month->GetReward(day)->LootType != LootTypes::Item)
        ++day;
    ASSERT_TRUE(month->GetReward(day)) << "the month gives no item";
    const std::string item = month->GetReward(day)->Id;
    game.EditRecord([&](PlayerSessionData& record) {
        MonthlyRewardInfo calendar = MonthlyRewardInfo::Parse(record.MonthlyRewardInfo);
        // The day before counts as the last one claimed and the last claim lies far back, so the
        // item's day is due at once and only the full stack holds it up.
        calendar.CurrentDay = day - 1;
        calendar.LastRewardTime = 0;
        record.MonthlyRewardInfo = calendar.ToString();
        record.ItemMap = "{\"" + item + "\":9999}";
    });
    // Set-up has already sent claims, so this and the next test compare against a count taken
    // beforehand, not against zero.
    const int claims = game.Wire.TimesSent("GetMonthlyReward");
    game.Driver.Tap("DailyRewardButton");
    EXPECT_EQ(Sandbox::TextOf("NextRewardInfo"),
        Localize("Label MonthlyRewards AtItemLimit", ItemDatabase::Instance().GetDefinitionById(item)->LocalizedName(),
            "9999"));
    // The expected text above comes from the same localization call, so this makes sure that the
    // limit really appears in it.
    EXPECT_THAT(Sandbox::TextOf("NextRewardInfo"), testing::HasSubstr("(9999)"));
    EXPECT_FALSE(Sandbox::IsShown("NextRewardTime") || isTicked(day));
    EXPECT_EQ(game.Wire.TimesSent("GetMonthlyReward"), claims);
}

TEST_F(DailyRewards, ARefusedClaimIsNotRetriedUntilTheNextStartUp) {
    const int claims = game.Wire.TimesSent("GetMonthlyReward");
    game.Wire.Replace("GetMonthlyReward", NetLink::CommandResults::Failure);
    game.Driver.Advance(SecondsPerDay);
    game.Driver.Tap("DailyRewardButton");
    game.Driver.Advance(5);
    EXPECT_FALSE(Sandbox::IsShown("LootResultsDialog") || isTicked(2));
    game.Driver.Tap("MonthlyRewardsDialog/CloseButton");
    game.ReturnToHud();
    // One claim in all: neither the open window, the seconds passing nor the return to the HUD may
    // send a second after the refusal.
    EXPECT_EQ(game.Wire.TimesSent("GetMonthlyReward"), claims + 1);

    game.Driver.Advance(SecondsPerDay);
    // A new start lifts the hold, and the reward's loot has to show by itself.
    game.Restart();
    game.Driver.Wait("LootResultsDialog");
}

// Reports success without opening anything and keeps the addresses in order, so the test can tell
// a mail from a visit to the store.
struct AddressBook : AddressService {
    std::vector<std::string> Opened;

    bool Open(const std::string& address) override {
        Opened.push_back(address);
        return true;
    }
};

TEST(RateUs, FewStarsLeadToAMailAndOnlyTheStorePageCountsAsARating) {
    Sandbox game;
    Services::Current().Addresses = std::make_unique<AddressBook>();
    // The services own the address book; this reference only looks into it and sees addresses
    // added later.
    const auto& opened = static_cast<AddressBook&>(*Services::Current().Addresses).Opened;
    // The count returned is a running one that is not reset between answers, so the checks below
    // expect 0, 1 and 2.
    const auto answer = [&game](std::initializer_list<const char*> buttons) {
        UIManager::Instance->ShowRateUsDialog();
        for (const char* button : buttons)
            game.Driver.Tap(button);
        EXPECT_FALSE(Sandbox::IsShown("RateUsDialog"));
        return RetentionManager::Instance().RatedCount;
    };

    EXPECT_EQ(answer({"LowStarButton", "EmailButton"}), 0);
    EXPECT_EQ(answer({"LowStarButton", "RateUsButton"}), 1);
    EXPECT_EQ(answer({"FiveStarButton"}), 2);
    const std::string storePage = Client::Instance().CurrentAppVariables->UrlAndroidApp;
    EXPECT_THAT(opened, testing::ElementsAre(testing::StartsWith("mailto:"), storePage, storePage));
}

} // namespace
} // namespace Game
