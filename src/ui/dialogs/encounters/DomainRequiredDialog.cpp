/*
 * Shows a notice whose close control, Okay button and back key all end in Close, where IsPopup
 * decides between hiding this window and going to the action menu.
 */
#include "ui/dialogs/encounters/DomainRequiredDialog.h"

#include "ui/dialogs/encounters/EncounterLayout.h"
#include "ui/shell/UIManager.h"

namespace Game {

Node DomainRequiredDialog::layout() {
    return Theme::Dialog(Key{"Title Domain Required"}, OnTap(&DomainRequiredDialog::Close),
        Encounter::Introduction("Art/ResourceIcons/Domain radius.png", Theme::Body(Key{"Label Domain Required"})),
        Theme::PrimaryButton(Key{"Button Okay"}, OnTap(&DomainRequiredDialog::Close)).Named("OkayButton"));
}

void DomainRequiredDialog::Close() {
    if (IsPopup)
        SetActive(false);
    else
        UIManager::Instance->ShowActionMenu();
}

} // namespace Game
