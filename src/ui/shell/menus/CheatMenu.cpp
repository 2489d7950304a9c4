/*
 * Builds the cheat dialog, which leads back to the action menu and whose time bar starts hidden.
 */
#include "ui/shell/menus/CheatMenu.h"

#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node CheatMenu::layout() {
    return Theme::Dialog(
        "Cheats", [] { UIManager::Instance->ShowActionMenu(); },
        Row(Theme::Value(BIND(TimeBarText))).As(BIND(TimeBar)).Hidden());
}

} // namespace Game
