/*
 * Shows the month's rewards and counts down to the next claim. Enabling the dialog during play
 * rebuilds the list from RetentionManager and sets timerActive; game updates then drive
 * UpdateTimer, which does nothing while that flag is off. Claiming does not happen here: once a
 * new reward is due, the dialog closes itself.
 */
#include "ui/dialogs/retention/MonthlyRewardsDialog.h"

#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/goals/MonthlyRewardDatabase.h"
#include "model/goals/RetentionManager.h"
#include "ui/dialogs/retention/MonthlyRewardItem.h"
#include "ui/dialogs/store/Offers.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

#include <algorithm>

namespace Game {
namespace {

// Day by day; none for a month whose calendar is missing or incomplete.
std::vector<Loot> rewardsOf(int month) {
    std::vector<Loot> rewards;
    if (const Def<MonthlyRewardDefinition> calendar = MonthlyRewardDatabase::Instance().GetDefinitionByMonth(month)) {
        for (const Def<MonthlyRewardDefinition::RowInfo>& row : calendar->GetRowData()) {
            if (!row)
                return {};
            // Rows are joined end to end, so a reward's position gives its day: with five in the
            // first row, the second row starts at day 6.
            rewards.insert(rewards.end(), row->RowLoot.begin(), row->RowLoot.end());
        }
    }
    return rewards;
}

} // namespace

Node MonthlyRewardsDialog::layout() {
    return Theme::Dialog(Key{"Title MonthlyRewards"}, OnTap(&MonthlyRewardsDialog::OnClose),
        Theme::Body(Key{"Label MonthlyRewards Info"}).Centered(),
        ListOf<MonthlyRewardItem>(Grid(MonthlyRewardDefinition::RewardsPerRow).Gap(8)).As(BIND(Content)),
        Theme::CenteredRow(Theme::Icon("Art/UI/Hourglass.png", 44), Theme::Value(BIND(NextRewardInfo)),
            Theme::Figure(BIND(NextRewardTime)).Tint(Palette::Header).MinWidth(140)));
}

void MonthlyRewardsDialog::OnCreate() {
    ListenWhileShown(&MonthlyRewardsDialog::onGameUpdate);
}

void MonthlyRewardsDialog::OnEnable() {
    if (Main::Instance->IsPlaying)
        populateList();
}

void MonthlyRewardsDialog::populateList() {
    const RetentionManager& retention = RetentionManager::Instance();
    const int claimed = retention.LastRewardCalendarDay();
    Content->Clear();
    int day = 0;
    for (const Loot& reward : rewardsOf(retention.CurrentRewardCalendarMonth())) {
        ++day;
        // With 3 days claimed, days 1 to 3 get the stamp and day 4 does not.
        Content->Add(Text::Format("Reward Day {0}", day)).SetReward(reward, day <= claimed);
        // Days start at 1, so a claimed count of 0 matches none and opens no popup.
        if (day == claimed && retention.JustClaimedReward)
            UIManager::Instance->ShowLootResultsDialog({reward}, true);
    }

    // A day whose reward a full stack would swallow waits for room, and the line says so in place of the countdown.
    const auto month = MonthlyRewardDatabase::Instance().GetDefinitionByMonth(retention.CurrentRewardCalendarMonth());
    // Asks about the day after the last claimed one. It stays null unless a claim was refused and
    // the month has a calendar.
    const auto swallowed =
        retention.WasClaimRefused && month ? month->ItemBeyondLimit(claimed + 1, Offers::HeldCount) : nullptr;
    // After the loop, day is the number of rewards. With 28 rewards, 12 claimed keeps the
    // countdown running and 28 claimed stops it.
    timerActive = claimed < day && !swallowed;
    if (swallowed)
        NextRewardInfo->SetText(Offers::FullStackText(swallowed.get(), "Label MonthlyRewards AtItemLimit"));
    else
        NextRewardInfo->SetText(
            Localize(timerActive ? "Label MonthlyRewards NextReward" : "Label MonthlyRewards AllClaimed"));
    NextRewardTime->SetActive(timerActive);
    // Writes the time at once, so the label does not show an old value until the next game update.
    UpdateTimer();
}

void MonthlyRewardsDialog::UpdateTimer() {
    if (!timerActive)
        return;
    RetentionManager& retention = RetentionManager::Instance();
    // A reward claimed 20 hours ago leaves 4 hours. Once the day has passed, the difference would
    // turn negative and is held at zero.
    const int64_t next = Numeric::SaturatingAdd(retention.LastRewardCalendarTime(), TicksPerDay);
    const int64_t ticksLeft = std::max<int64_t>(Numeric::SaturatingSubtract(next, Client::Instance().CurrentTicks), 0);
    const Ticks::Span left = Ticks::ToSpan(ticksLeft);
    // Total hours, so a full day left reads as 24 hours and not as 0.
    NextRewardTime->SetText(Localize("Format Hour:Minute:Second", left.TotalHours(), left.Minutes, left.Seconds));

    // The HUD opens the calendar again, which claims the new day.
    if (ticksLeft == 0 && !retention.WasClaimRefused && retention.HasNewMonthlyReward())
        OnClose();
}

void MonthlyRewardsDialog::OnClose() {
    UIManager::Instance->ShowActionMenu();
}

} // namespace Game
