/*
 * Asks for confirmation and then resets the leader's points, free or for gems. Setup must run at
 * each opening, because it picks the button and the price from the current state. Both buttons end
 * in resetStats, which closes the dialog only once the manager calls back.
 */
#include "ui/dialogs/progression/ConfirmStatResetDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/StatTracker.h"
#include "model/world/EntityManager.h"
#include "ui/dialogs/progression/LeaderStatsDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node ConfirmStatResetDialog::layout() {
    Node price = Row(Theme::ButtonText(Key{"Button Reset Stats"}).Tint(Palette::Yellow),
        Theme::Icon("Art/ResourceIcons/Gem.png", 40), Theme::ButtonText(BIND(PaidCost)));
    // The two buttons lie on top of each other, and Setup shows exactly one.
    return Theme::Dialog(Key{"Title Confirm Reset Stats"}, OnTap(&ConfirmStatResetDialog::OnClose),
        Theme::Body(Key{"Label Confirm Reset Stats"}).FontSize(26).Centered().Tint(Palette::Ink).Padding({14, 22}),
        Stack(Theme::PrimaryButton(BIND(FreeButtonText), OnTap(&ConfirmStatResetDialog::OnFreeReset))
                  .As(BIND(FreeButton)),
            Theme::ColoredButton(Palette::Sea, price.Gap(8), OnTap(&ConfirmStatResetDialog::OnPaidReset))
                .As(BIND(PaidButton)))
            .Margin({0, 0, 0, 8}));
}

void ConfirmStatResetDialog::Setup() {
    // No reset so far means the free button; from a count of 1 on it is the paid one.
    const bool isFree = OstrelProgressionManager::Instance().GetLeaderStatInfo().ResetCount == 0;
    FreeButton->SetActive(isFree);
    PaidButton->SetActive(!isFree);
    FreeButtonText->SetText(Text::Format("{0} ({1})", Localize("Button Reset Stats"), Localize("Label Free")));
    PaidCost->SetText(std::to_string(Client::Instance().CurrentVariables->ResetStatsCost));
}

void ConfirmStatResetDialog::OnPaidReset() {
    // The cost is read again at the tap, and without enough gems no reset is requested.
    if (UIManager::Instance->HasGemsOrUpsell(Client::Instance().CurrentVariables->ResetStatsCost))
        resetStats(/*isPaid=*/true);
}

void ConfirmStatResetDialog::resetStats(bool isPaid) {
    StatTracker::Instance().AddSessionData(isPaid ? "SC_ResetStats" : "ResetStats", 1);
    OstrelProgressionManager::Instance().ResetLeaderPoints(Guard([this] {
        // The leader's points feed the storage bonus, so the limits are worked out again after the
        // reset, before the dialog beneath is refreshed.
        EntityManager::Instance().RebuildMaxResources();
        UIManager::Instance->LeaderStatsDialog->Refresh();
        OnClose();
    }));
}

} // namespace Game
