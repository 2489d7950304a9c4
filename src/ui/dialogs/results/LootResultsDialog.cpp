/*
 * Shows a list of loot, with an optional line of text above it, and decides what closing leads to.
 * SetLoot resets the dialog to its plain form, and SetText then adds a title, the text and a
 * callback.
 */
#include "ui/dialogs/results/LootResultsDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node LootResultsDialog::layout() {
    return Theme::Dialog(BIND(Title), {}, Theme::Celebrated("Art/UI/ChestOpen.png"),
        Column(Theme::Body(BIND(InfoText)).Centered().Tint(Palette::Ink)).As(BIND(InfoArea)),
        LootWidget::List().As(BIND(LootArea)),
        Theme::PrimaryButton(Key{"Button Okay"}, OnTap(&LootResultsDialog::OnClose))
            .Named("OkayButton")
            .Margin({0, 6}));
}

void LootResultsDialog::SetLoot(const std::vector<Loot>& lootList, bool asPopup) {
    isPopup = asPopup;
    // Drops the callback of the previous showing, which would otherwise run again. For the same
    // reason SetText has to come second, or its callback and text would be lost here.
    onClose = nullptr;
    Title->SetText(Localize("Title You Got Stuff"));
    InfoArea->SetActive(false);
    LootWidget::Present(*LootArea, lootList);
}

void LootResultsDialog::SetText(
    const std::string& title, const std::string& infoText, CloseDialogCallback onCloseCallback) {
    Title->SetText(title);
    InfoText->SetText(infoText);
    InfoArea->SetActive(true);
    onClose = std::move(onCloseCallback);
}

// A callback outranks isPopup, and nothing here hides the dialog in that case. With an empty
// callback, isPopup decides.
void LootResultsDialog::OnClose() {
    // A copy, since the callback may fill this popup anew.
    if (const CloseDialogCallback callback = onClose)
        callback();
    else if (isPopup)
        SetActive(false);
    else
        UIManager::Instance->ShowActionMenu();
}

} // namespace Game
