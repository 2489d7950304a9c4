/*
 * Builds the shell's tree of windows and closes them in a fixed order. One macro list,
 * OSTREL_UI_WINDOWS, is expanded into the compile-time check of closing places, into the entries
 * that Windows() returns and into the nodes of layout(), so a window added to the list takes part
 * in all three. layout() binds the pointers that the other methods read, so it has to run before
 * them. Overlays are opened through raiseOverlay and ask, and closeInOrder does the closing for
 * both menus and modals.
 */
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

// Sizes the array that layout() indexes with WindowLayer values, so it must stay above the highest
// of them.
constexpr int LayerCount = 4;
// The time cheats' panel closes with the modals without being a window of the list.
constexpr int CheatTimeMenuClosingPlace = 4;

// Whether no two windows, nor a window and the time cheats' panel, share a place in one closer's order.
constexpr bool closingPlacesAreDistinct() {
    struct Place {
        bool IsModal;
        int Place;
    };
#define OSTREL_UI_WINDOW_PLACE(name, layer, place, ...)                                                                \
    Place{UIManager::WindowLayer::layer == UIManager::WindowLayer::Modal, place},
    // The panel is entered as a modal at 4, so a modal listed at 4 fails the check, while a window
    // of another layer at 4 passes, because closeInOrder handles the two groups in separate runs.
    const std::array places{Place{true, CheatTimeMenuClosingPlace}, OSTREL_UI_WINDOWS(OSTREL_UI_WINDOW_PLACE)};
#undef OSTREL_UI_WINDOW_PLACE
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (places[i].IsModal == places[j].IsModal && places[i].Place == places[j].Place)
                return false;
    return true;
}
// With equal places the sort in closeInOrder would fall back on comparing object addresses, and
// the closing order could change from run to run.
static_assert(closingPlacesAreDistinct());

// The union of what an element and its shown descendants cover on the screen.
Rect coverage(Element& element) {
    Rect covered = element.ScreenRect();
    for (Element* child : element.ChildElements())
        covered = covered.Enclosing(coverage(*child));
    return covered;
}

} // namespace

std::vector<UIManager::WindowEntry> UIManager::Windows() const {
// A line without a mark gives the first use, Opened.
#define OSTREL_UI_WINDOW_ENTRY(name, layer, place, ...)                                                                \
    {#name, WindowLayer::layer, place, name, WindowUse{__VA_OPT__(WindowUse::__VA_ARGS__)}},
    return {OSTREL_UI_WINDOWS(OSTREL_UI_WINDOW_ENTRY)};
#undef OSTREL_UI_WINDOW_ENTRY
}

bool UIManager::IsWindowOpen() const {
    // A HUD window on screen does not count as open, and neither does the time cheats' panel,
    // which is not in the list.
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
    // The tutorial's two guides are not taken from the window list, so they are added by hand,
    // each as one whole panel.
    for (SceneObject* guide : {&TutorialMessage->Object(), &tutorialChecklist->Object()})
        if (guide->IsActive())
            add(*guide->Get<Element>());
    return panels;
}

// Later windows lie over earlier ones.
Node UIManager::layout() {
    std::array<std::vector<Node>, LayerCount> layers;
    // Pushed before the listed modals, so the panel lies beneath them.
    layers[static_cast<int>(WindowLayer::Modal)].push_back(Node().As(BIND(CheatTimeMenu)).Hidden());
#define OSTREL_UI_WINDOW_NODE(name, layer, ...)                                                                        \
    layers[static_cast<int>(WindowLayer::layer)].push_back(Make<Game::name>().As(BIND(name)).Hidden());
    OSTREL_UI_WINDOWS(OSTREL_UI_WINDOW_NODE)
#undef OSTREL_UI_WINDOW_NODE
    const auto layer = [&layers](WindowLayer which) { return Stack(std::move(layers[static_cast<int>(which)])); };

    // The tutorial's message shares the screen with the menus, so that it covers nothing it asks for.
    Node checklist = Make<TutorialProgressView>().Hidden();
    // The address is taken before the node is moved into the stack below; MapPanels reads it
    // later.
    tutorialChecklist = &checklist.Get();
    Node menusAndMessage =
        Column(layer(WindowLayer::Menu).Grow(), Make<Game::TutorialMessage>().As(BIND(TutorialMessage)).Hidden());
    // Dereferences TutorialMessage, so the column that binds it has to be built first.
    Node tutorial = Make<TutorialManagerView>(checklist.Get<TutorialProgressView>(), *TutorialMessage);

    // Runs from bottom to top: overlays cover the menus and the tutorial, modals cover overlays,
    // and the toast and the checkout lie over those. A layer's nodes are moved out when it is
    // taken, so each layer can be used just once.
    Node windows = Stack(layer(WindowLayer::Hud), std::move(checklist), std::move(menusAndMessage), std::move(tutorial),
        layer(WindowLayer::Overlay).As(BIND(overlayLayer)), layer(WindowLayer::Modal),
        Make<Game::InfoToast>().As(BIND(InfoToast)).Hidden(), Make<Game::StoreCheckout>().As(BIND(StoreCheckout)));
    Node statusBar = Node().As(BIND(StatusBarArea)).Height(0).Background({.Fill = Color::Black});
    // Placed last in the outer stack, so while it is shown it keeps touches from everything below.
    Node spinner = Stack(Theme::Spinner().Anchor(Align::Center, Align::Center)).BlocksTouches();
    return Stack(Column(std::move(statusBar), windows.Grow()), spinner.As(BIND(WaitingForServerSpinner)));
}

// Passing false does more than leave the tutorial's progress alone: it shows it again if it is
// active. The method ends on the medium frame rate, so a caller that wants another must set it
// afterwards.
void UIManager::hideAllMenus(bool hideTutorialProgress) {
    closeInOrder(/*modal=*/false);
    if (TutorialManagerView* tutorial = TutorialManagerView::Instance)
        hideTutorialProgress ? tutorial->HideTutorialProgressFromPopup() : tutorial->ShowTutorialProgressIfActive();
    setFrameRate(FrameRates::Medium);
}

void UIManager::hideAllModals() {
    closeInOrder(/*modal=*/true);
}

void UIManager::closeInOrder(bool modal) {
    std::vector<std::pair<int, SceneObject*>> closing;
    for (const WindowEntry& window : Windows())
        if ((window.Layer == WindowLayer::Modal) == modal)
            closing.emplace_back(window.ClosingPlace, &window.Window->Object());
    if (modal)
        closing.emplace_back(CheatTimeMenuClosingPlace, CheatTimeMenu);
    // The lowest place closes first: with modals at 2 and 7, the order is 2, the cheats' panel at
    // 4, then 7.
    std::ranges::sort(closing);
    for (const auto& [place, object] : closing)
        object->SetActive(false);
}

void UIManager::raiseOverlay(Component& window) {
    // layout() stacks this layer above the menus and below the modals.
    window.Object().SetParent(*overlayLayer);
}

void UIManager::openOverlay(Window& window) {
    raiseOverlay(window);
    ask(window);
}

// Activating a window that is already open changes nothing, so AskAnew marks the new question, and
// Window::WatchTop can then notice a change of screen although the top window is the same.
void UIManager::ask(Window& window) {
    window.SetActive(true);
    window.AskAnew();
}

} // namespace Game
