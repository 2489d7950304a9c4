/*
 * Lists the relic collections, one row for each definition in the database. The rows are built
 * anew whenever the window is enabled, so they pick up relics found since.
 */
#include "ui/dialogs/relics/RelicsMenu.h"

#include "model/economy/relics/RelicCollectionDatabase.h"
#include "ui/dialogs/relics/RelicCollectionItem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node RelicsMenu::layout() {
    return Theme::Menu(Key{"Title Relic Collections"}, OnTap(&RelicsMenu::OnBackKey),
        Theme::Body(Key{"Label Relic Collections Info"}).Centered(),
        Theme::ScrollArea(ListOf<RelicCollectionItem>(Column().Gap(Theme::Gap)).As(BIND(Content))));
}

void RelicsMenu::OnBackKey() {
    UIManager::Instance->ShowPauseMenu();
}

void RelicsMenu::populateList() {
    // Without this, opening the menu a second time would add the rows again.
    Content->Clear();
    for (const auto& collection : RelicCollectionDatabase::Instance().GetAllDefinitions())
        Content->Add("RelicCollection: " + collection->Id).SetDefinition(collection);
}

} // namespace Game
