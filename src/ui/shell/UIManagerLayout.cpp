#include "ui/shell/UIManager.h"

#include "ui/dialogs/campaign/GameResultDialog.h"
#include "ui/dialogs/encounters/DomainRequiredDialog.h"
#include "ui/dialogs/encounters/EnemyInfoDialog.h"
#include "ui/dialogs/encounters/FriendlyTribeInfoDialog.h"
#include "ui/dialogs/encounters/RuinsDialog.h"
#include "ui/dialogs/encounters/ScoutingDialog.h"
#include "ui/dialogs/inbox/InboxDialog.h"
#include "ui/dialogs/inbox/InboxMessageDialog.h"
#include "ui/dialogs/items/ItemInfoDialog.h"
#include "ui/dialogs/progression/LeaderStatsDialog.h"
#include "ui/dialogs/progression/OstrelProgressionScreen.h"
#include "ui/dialogs/relics/RelicCollectionCompletedDialog.h"
#include "ui/dialogs/relics/RelicInfoDialog.h"
#include "ui/dialogs/relics/RelicsMenu.h"
#include "ui/dialogs/results/BattleResultDialog.h"
#include "ui/dialogs/results/LootResultsDialog.h"
#include "ui/dialogs/retention/MonthlyRewardsDialog.h"
#include "ui/dialogs/retention/RateUsDialog.h"
#include "ui/dialogs/store/LimitedTimeOfferDialog.h"
#include "ui/dialogs/store/StoreCheckout.h"
#include "ui/dialogs/store/StoreMenu.h"
#include "ui/dialogs/store/TradingScreen.h"
#include "ui/dialogs/store/UpsellDialog.h"
#include "ui/shell/building/BuildMenu.h"
#include "ui/shell/building/BuildingInfoDialog.h"
#include "ui/shell/building/BuildingManagementScreen.h"
#include "ui/shell/building/DeployMenu.h"
#include "ui/shell/hud/ActionMenu.h"
#include "ui/shell/hud/InfoToast.h"
#include "ui/shell/hud/ResourceBar.h"
#include "ui/shell/menus/AchievementsMenu.h"
#include "ui/shell/menus/CheatMenu.h"
#include "ui/shell/menus/HelpMenu.h"
#include "ui/shell/menus/PauseMenu.h"
#include "ui/shell/objectives/MapObjectivesDialog.h"
#include "ui/shell/objectives/ObjectiveMetDialog.h"
#include "ui/shell/popups/GenericDialog.h"
#include "ui/shell/research/UpgradeMenu.h"
#include "ui/shell/resources/ResourceScreen.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/tutorial/TutorialManagerView.h"
#include "ui/shell/tutorial/TutorialMessage.h"
#include "ui/shell/tutorial/TutorialProgressView.h"
#include "view/world/map/WorldMapDialog.h"

namespace Game {
namespace {

template <class T>
Node window(const Binding& field) {
    return Make<T>().As(field).Hidden();
}

void hide(std::initializer_list<Component*> windows) {
    for (Component* window : windows)
        window->SetActive(false);
}

} // namespace

// A window's field and class share their name.
#define WINDOW(name) window<Game::name>(BIND(name))

// Later windows lie over earlier ones.
Node UIManager::layout() {
    Node hud = Stack(WINDOW(ActionMenu), WINDOW(ResourceBar), WINDOW(DeployMenu));
    Node menus = Stack(WINDOW(BuildMenu), WINDOW(UpgradeMenu), WINDOW(BuildingInfoDialog), WINDOW(EnemyInfoDialog),
        WINDOW(FriendlyTribeInfoDialog), WINDOW(BattleResultDialog), WINDOW(ScoutingDialog), WINDOW(RuinsDialog),
        WINDOW(ResourceScreen), WINDOW(TradingScreen), WINDOW(StoreMenu), WINDOW(WorldMapDialog),
        WINDOW(MapObjectivesDialog), WINDOW(PauseMenu), WINDOW(HelpMenu), WINDOW(CheatMenu), WINDOW(AchievementsMenu),
        WINDOW(RelicsMenu), WINDOW(InboxDialog), WINDOW(GameResultDialog), WINDOW(MonthlyRewardsDialog),
        WINDOW(OstrelProgressionScreen));
    // Each of these can open over the other, so they take turns on top.
    Node itemOverlays = Stack(WINDOW(ItemInfoDialog), WINDOW(UpsellDialog));
    Node overlays = Stack(WINDOW(BuildingManagementScreen), WINDOW(LeaderStatsDialog), WINDOW(DomainRequiredDialog),
        WINDOW(RateUsDialog), std::move(itemOverlays), WINDOW(LimitedTimeOfferDialog), WINDOW(LootResultsDialog),
        WINDOW(RelicInfoDialog));
    Node modals = Stack(WINDOW(InboxMessageDialog), Node().As(BIND(CheatTimeMenu)), WINDOW(ObjectiveMetDialog),
        WINDOW(RelicCollectionCompletedDialog), WINDOW(GenericDialog));

    // The tutorial's message shares the screen with the menus, so that it covers nothing it asks for.
    Node checklist = Make<TutorialProgressView>().Hidden();
    Node menusAndMessage = Column(menus.Grow(), WINDOW(TutorialMessage));
    Node tutorial = Make<TutorialManagerView>(checklist.Get<TutorialProgressView>(), *TutorialMessage);

    Node windows = Stack(std::move(hud), std::move(checklist), std::move(menusAndMessage), std::move(tutorial),
        std::move(overlays), std::move(modals), WINDOW(InfoToast), Make<Game::StoreCheckout>().As(BIND(StoreCheckout)));
    Node statusBar = Node().As(BIND(StatusBarArea)).Height(0).Background({.Fill = Color::Black});
    Node spinner = Stack(Theme::Spinner().Anchor(Align::Center, Align::Center)).BlocksTouches();
    return Stack(Column(std::move(statusBar), windows.Grow()), spinner.As(BIND(WaitingForServerSpinner)));
}

#undef WINDOW

void UIManager::hideAllMenus(bool hideTutorialProgress) {
    hide({ActionMenu, BuildMenu, DeployMenu, UpgradeMenu, EnemyInfoDialog, FriendlyTribeInfoDialog, BattleResultDialog,
        BuildingInfoDialog, ScoutingDialog, DomainRequiredDialog, ResourceBar, ResourceScreen, TradingScreen, CheatMenu,
        PauseMenu, AchievementsMenu, RelicsMenu, HelpMenu, StoreMenu, ItemInfoDialog, LootResultsDialog, RuinsDialog,
        WorldMapDialog, RelicInfoDialog, GameResultDialog, RateUsDialog, MonthlyRewardsDialog, UpsellDialog,
        LimitedTimeOfferDialog, BuildingManagementScreen, OstrelProgressionScreen, LeaderStatsDialog,
        MapObjectivesDialog, InboxDialog});
    if (TutorialManagerView* tutorial = TutorialManagerView::Instance)
        hideTutorialProgress ? tutorial->HideTutorialProgressFromPopup() : tutorial->ShowTutorialProgressIfActive();
    setFrameRate(FrameRates::Medium);
}

void UIManager::hideAllModals() {
    hide({RelicCollectionCompletedDialog, ObjectiveMetDialog, GenericDialog});
    CheatTimeMenu->SetActive(false);
    InboxMessageDialog->SetActive(false);
}

} // namespace Game
