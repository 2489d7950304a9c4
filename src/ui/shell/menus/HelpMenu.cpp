/*
 * Builds the help dialog, with ways to the FAQ, to support and back to the pause menu.
 */
#include "ui/shell/menus/HelpMenu.h"

#include "core/state/Client.h"
#include "core/util/Text.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node HelpMenu::layout() {
    return Theme::Dialog(Key{"Title Help"}, OnTap(&HelpMenu::OnBackKey),
        Theme::Card(Theme::Body(Key{"Label Help Info"})),
        Theme::SecondaryButton(Key{"Button FAQ"}, [] { UIManager::Instance->ShowFAQ(); }).Named("FAQButton"),
        Theme::SecondaryButton(Key{"Button Contact Support"}, OnTap(&HelpMenu::OnSupportPressed))
            .Named("SupportButton"),
        Theme::Note(BIND(PlayerId)).Centered());
}

// The id is read at each opening and not in the layout, so the note shows the id that the client
// holds by then.
void HelpMenu::OnEnable() {
    PlayerId->SetText(Text::Format("Player Id: {0}", Client::Instance().GetPlayerId()));
}

void HelpMenu::OnBackKey() {
    UIManager::Instance->ShowPauseMenu();
}

void HelpMenu::OnSupportPressed() {
    UIManager::Instance->ShowContactSupport({}, "support");
}

} // namespace Game
