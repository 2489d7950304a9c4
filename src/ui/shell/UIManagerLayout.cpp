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

#include <algorithm>
#include <array>

namespace Game {
namespace {

constexpr int LayerCount = 4;

// The union of what an element and its shown descendants cover on the screen.
Rect coverage(Element& element) {
    Rect covered = element.ScreenRect();
    for (Element* child : element.ChildElements())
        covered = covered.Enclosing(coverage(*child));
    return covered;
}

} // namespace

std::vector<UIManager::WindowEntry> UIManager::Windows() const {
#define OSTREL_UI_WINDOW_ENTRY(name, layer) {#name, WindowLayer::layer, name},
    return {OSTREL_UI_WINDOWS(OSTREL_UI_WINDOW_ENTRY)};
#undef OSTREL_UI_WINDOW_ENTRY
}

bool UIManager::IsWindowOpen() const {
    return std::ranges::any_of(Windows(),
        [](const WindowEntry& window) { return window.Layer != WindowLayer::Hud && window.Window->IsActiveSelf(); });
}

std::vector<Rect> UIManager::MapPanels() const {
    std::vector<Rect> panels;
    const auto add = [&panels](Element& panel) {
        if (const Rect covered = coverage(panel); !covered.IsEmpty())
            panels.push_back(covered);
    };
    // A bar of the HUD lies in a window that spans the screen.
    for (const WindowEntry& window : Windows())
        if (window.Layer == WindowLayer::Hud && window.Window->IsActive())
            for (Element* panel : window.Window->Object().Get<Element>()->ChildElements())
                add(*panel);
    for (SceneObject* guide : {&TutorialMessage->Object(), &tutorialChecklist->Object()})
        if (guide->IsActive())
            add(*guide->Get<Element>());
    return panels;
}

// Later windows lie over earlier ones.
Node UIManager::layout() {
    std::array<std::vector<Node>, LayerCount> layers;
    layers[static_cast<int>(WindowLayer::Modal)].push_back(Node().As(BIND(CheatTimeMenu)).Hidden());
#define OSTREL_UI_WINDOW_NODE(name, layer)                                                                             \
    layers[static_cast<int>(WindowLayer::layer)].push_back(Make<Game::name>().As(BIND(name)).Hidden());
    OSTREL_UI_WINDOWS(OSTREL_UI_WINDOW_NODE)
#undef OSTREL_UI_WINDOW_NODE
    const auto layer = [&layers](WindowLayer which) { return Stack(std::move(layers[static_cast<int>(which)])); };

    // The tutorial's message shares the screen with the menus, so that it covers nothing it asks for.
    Node checklist = Make<TutorialProgressView>().Hidden();
    tutorialChecklist = &checklist.Get();
    Node menusAndMessage =
        Column(layer(WindowLayer::Menu).Grow(), Make<Game::TutorialMessage>().As(BIND(TutorialMessage)).Hidden());
    Node tutorial = Make<TutorialManagerView>(checklist.Get<TutorialProgressView>(), *TutorialMessage);

    Node windows = Stack(layer(WindowLayer::Hud), std::move(checklist), std::move(menusAndMessage), std::move(tutorial),
        layer(WindowLayer::Overlay).As(BIND(overlayLayer)), layer(WindowLayer::Modal),
        Make<Game::InfoToast>().As(BIND(InfoToast)).Hidden(), Make<Game::StoreCheckout>().As(BIND(StoreCheckout)));
    Node statusBar = Node().As(BIND(StatusBarArea)).Height(0).Background({.Fill = Color::Black});
    Node spinner = Stack(Theme::Spinner().Anchor(Align::Center, Align::Center)).BlocksTouches();
    return Stack(Column(std::move(statusBar), windows.Grow()), spinner.As(BIND(WaitingForServerSpinner)));
}

void UIManager::hideAllMenus(bool hideTutorialProgress) {
    // In this order, which is the order of the windows' own closing steps. Menus added to the list later follow.
    const std::array<Component*, 34> inOrder{ActionMenu, BuildMenu, DeployMenu, UpgradeMenu, EnemyInfoDialog,
        FriendlyTribeInfoDialog, BattleResultDialog, BuildingInfoDialog, ScoutingDialog, DomainRequiredDialog,
        ResourceBar, ResourceScreen, TradingScreen, CheatMenu, PauseMenu, AchievementsMenu, RelicsMenu, HelpMenu,
        StoreMenu, ItemInfoDialog, LootResultsDialog, RuinsDialog, WorldMapDialog, RelicInfoDialog, GameResultDialog,
        RateUsDialog, MonthlyRewardsDialog, UpsellDialog, LimitedTimeOfferDialog, BuildingManagementScreen,
        OstrelProgressionScreen, LeaderStatsDialog, MapObjectivesDialog, InboxDialog};
    for (Component* menu : inOrder)
        menu->SetActive(false);
    deactivateLayers(false);
    if (TutorialManagerView* tutorial = TutorialManagerView::Instance)
        hideTutorialProgress ? tutorial->HideTutorialProgressFromPopup() : tutorial->ShowTutorialProgressIfActive();
    setFrameRate(FrameRates::Medium);
}

void UIManager::hideAllModals() {
    // As above. The time cheats' panel lies with the modals without being a window of the list.
    for (Component* modal :
        std::array<Component*, 3>{RelicCollectionCompletedDialog, ObjectiveMetDialog, GenericDialog})
        modal->SetActive(false);
    CheatTimeMenu->SetActive(false);
    deactivateLayers(true);
}

void UIManager::deactivateLayers(bool modal) {
    for (const WindowEntry& window : Windows())
        if ((window.Layer == WindowLayer::Modal) == modal)
            window.Window->SetActive(false);
}

void UIManager::raiseOverlay(Component& window) {
    window.Object().SetParent(*overlayLayer);
}

void UIManager::openOverlay(Component& window) {
    raiseOverlay(window);
    window.SetActive(true);
}

} // namespace Game
