/*
 * Builds the level-up window and fills it for one level at a time. SetLevel writes the number,
 * rebuilds the list from the upgrade database and shows the window. The button or the back key
 * then hides it and hands control to the AddingVPDialog of the enclosing screen.
 */
#include "ui/dialogs/progression/OstrelLevelUpDialog.h"

#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "ui/dialogs/progression/AddingVPDialog.h"
#include "ui/dialogs/progression/OstrelProgressionScreen.h"
#include "ui/dialogs/progression/ProgressionItem.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node OstrelLevelUpDialog::layout() {
    const auto row = [] { return Make<ProgressionItem>(ProgressionItem::Purpose::ForShow); };
    return Theme::Dialog(Key{"Title Ostrel Level Up"}, {},
        Theme::Celebrated("Art/UI/Star.png", 170).Add(Theme::OutlinedText(BIND(LevelText), 64).Pin(0.5f, 0.54f)),
        Theme::Banner(Key{"Label New Unlocks"}).As(BIND(NewUnlocksText)),
        Theme::ScrollArea(ListOf<ProgressionItem>(Column().Padding({16, 0}), row).As(BIND(ContentArea))),
        Theme::PrimaryButton(Key{"Button Yay"}, OnTap(&OstrelLevelUpDialog::OnCloseButton))
            .Named("OkayButton")
            .Margin({0, 6}));
}

void OstrelLevelUpDialog::SetLevel(int ostrelLevel) {
    LevelText->SetText(std::to_string(ostrelLevel));
    ContentArea->Clear();
    // Only an exact match is listed: for level 3, upgrades that need level 2 or 4 are left out.
    for (const auto& upgrade : OstrelProgressionDatabase::Instance().GetAllOstrelUpgradeDefinitions())
        if (upgrade->OstrelLevel == ostrelLevel)
            ContentArea->Add("OstrelUpgrade: " + upgrade->IdName)
                .SetDefinition(upgrade, ostrelLevel, /*isFirstItem=*/false);
    // A level without upgrades hides the banner, but the dialog still opens.
    NewUnlocksText->SetActive(!ContentArea->Rows().empty());
    SetActive(true);
}

void OstrelLevelUpDialog::OnCloseButton() {
    // Hiding comes first, so that a level-up shown again by ContinueOrFinish would not be closed
    // straight away.
    SetActive(false);
    Object().GetInParents<OstrelProgressionScreen>()->AddingVPDialog->ContinueOrFinish();
}

} // namespace Game
