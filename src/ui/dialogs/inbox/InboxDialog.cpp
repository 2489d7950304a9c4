/*
 * Builds the inbox frame of header, close button and mail icon, and shows the single-mail dialog,
 * which inherits this same layout, when a mail is read.
 */
#include "ui/dialogs/inbox/InboxDialog.h"

#include "ui/dialogs/inbox/InboxMessageDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node InboxDialog::layout() {
    return Kivo::WithDialogAnimation(
        Theme::Dialog(BIND(Header), Theme::CloseButton(OnTap(&InboxDialog::OnCloseButton)).As(BIND(CloseButton)),
            Theme::Icon("Art/UI/Mail.png", 128).AlignX(Align::Center)));
}

void InboxDialog::OnReadMessage() {
    UIManager::Instance->InboxMessageDialog->Show();
}

} // namespace Game
