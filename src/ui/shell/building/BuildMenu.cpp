/*
 * Fills a scrolling list with one deploy button for each unlocked structure and points a bouncing
 * arrow at the one the tutorial highlights. The list is built from scratch when the menu is
 * enabled, and again when research completes or is received while it shows, so rows and arrow
 * follow the unlock state.
 */
#include "ui/shell/building/BuildMenu.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "model/economy/research/UnlockManager.h"
#include "model/goals/TutorialManager.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/DeployButton.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node BuildMenu::layout() {
    Node rows = Theme::ScrollArea(ListOf<DeployButton>(Column().Gap(10)).As(BIND(Content)));
    // Taken before rows is moved into the menu; pointAt scrolls through this pointer later.
    list = &rows.Get<ScrollView>();
    return Theme::Menu(BIND(Title), OnTap(&BuildMenu::OnBackKey), std::move(rows),
        Theme::BouncingArrow(Theme::Pointing::Right).Pin(0.5f, 0.5f).As(BIND(BouncingArrow)).Hidden());
}

void BuildMenu::OnCreate() {
    ListenWhileShown(&BuildMenu::onResearchCompleted);
    ListenWhileShown(&BuildMenu::onResearchReceived);
}

void BuildMenu::populateList() {
    Title->SetText(Localize("Title Build"));
    BouncingArrow->SetActive(false);
    // The arrow may still hang on a row's picture from the last fill, so it goes back to the menu
    // before the rows are cleared.
    BouncingArrow->SetParent(Object());
    Content->Clear();

    const TutorialManager& tutorial = TutorialManager::Instance();
    const std::string highlight = tutorial.HasTutorialHighlight ? tutorial.GetHighlight("Building") : "";
    const UnlockManager& unlocks = UnlockManager::Instance();
    DeployButton* highlighted = nullptr;
    for (const auto& structure : unlocks.GetAllUnlockedStructures()) {
        DeployButton& button = Content->Add("Build: " + structure->Id);
        button.SetDefinition(structure, unlocks.GetNewlyUnlockedStructures());
        if (structure->Id == highlight)
            highlighted = &button;
    }
    if (highlighted)
        pointAt(*highlighted);
}

// The arrow lies on the row's picture, where it hides none of its words.
void BuildMenu::pointAt(DeployButton& button) {
    BouncingArrow->SetParent(button.Icon->Object());
    BouncingArrow->SetActive(true);
    list->RevealSoon(*button.Object().Get<Element>());
}

} // namespace Game
