/*
 * Builds the HUD's side buttons and bottom dock and keeps their badges in step with the game.
 * Badge states are read from the managers and the client on every refresh instead of being stored
 * here; the build badge is the exception, as it is only ever switched on in this code. Game events
 * drive the refreshes, while the tutorial arrows change only through ShowTutorialArrows.
 */
#include "ui/shell/hud/ActionMenu.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/UnlockManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/StoreManager.h"
#include "model/goals/TutorialManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/ActiveBoostBar.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

// The side buttons start below the resource bar.
constexpr float ResourceBarRoom = 104;

// Only the member pointer is captured. The UIManager is looked up at the tap, so it need not exist
// yet when the layout is built.
Action open(void (UIManager::*show)()) {
    return [show] { (UIManager::Instance->*show)(); };
}

// Badges and arrows start hidden, so a button shows none until some code has found a reason for
// it.
Node badge(const Binding& field) {
    return Theme::AlertBadge().As(field).Hidden();
}

Node arrow(const Binding& field) {
    return Theme::BouncingArrow().As(field).Hidden();
}

} // namespace

Node ActionMenu::layout() {
    using Theme::IconButton, Theme::TileButton;
    Node side = Column(IconButton("Art/UI/Settings.png", open(&UIManager::ShowPauseMenu)).Named("SettingsButton"),
        IconButton("Art/UI/Map.png", open(&UIManager::ShowWorldMap)).Named("MapButton"),
        IconButton("Art/UI/Objectives.png", open(&UIManager::ShowMapObjectivesDialog))
            .Named("ObjectivesButton")
            .Add(badge(BIND(NewObjectiveMetBadge))),
        IconButton("Art/UI/Calendar.png", open(&UIManager::ShowMonthlyRewardsDialog))
            .Named("DailyRewardButton")
            .Add(badge(BIND(DailyRewardAvailableBadge))));

    // The five columns match the five tiles, which keeps the dock on one row; a sixth tile would
    // need a wider grid.
    Node dock = Grid(5,
        TileButton("Art/UI/Build.png", Key{"Button Hud Build"}, open(&UIManager::ShowBuildMenu))
            .As(BIND(BuildButton))
            .Add(badge(BIND(NewBuildOptionBadge)), arrow(BIND(BuildBouncingArrow))),
        TileButton("Art/UI/Research.png", Key{"Button Hud Research"}, open(&UIManager::ShowUpgradeMenu))
            .As(BIND(UpgradeButton))
            .Add(badge(BIND(NewUpgradeOptionBadge)), arrow(BIND(ResearchBouncingArrow))),
        TileButton("Art/UI/Demolish.png", Key{"Button Hud Demolish"}, open(&UIManager::SelectDeleteButton))
            .As(BIND(DemolishButton)),
        TileButton("Art/UI/Items.png", Key{"Button Hud Items"}, open(&UIManager::ShowResourcesScreen))
            .Named("ItemsButton")
            .Add(badge(BIND(NewItemsAvailableBadge))),
        TileButton("Art/UI/Store.png", Key{"Button Hud Store"}, open(&UIManager::ShowShopMenu))
            .Named("StoreButton")
            .Add(badge(BIND(NewStoreItemAvailableBadge)), arrow(BIND(StoreBouncingArrow))));

    // The boost bar is added last and so hangs below the side buttons, where it can grow without
    // moving them.
    side.Add(Make<ActiveBoostBar>()).Gap(8).AlignItems(Align::End);
    return Stack(side.Margin({0, ResourceBarRoom, 10, 0}).Anchor(Align::End, Align::Start),
        dock.Gap(8).Padding({10, 14}).MaxWidth(720).Background(Theme::Surfaces::Dock).AlignY(Align::End));
}

void ActionMenu::OnCreate() {
    ListenAlways(&ActionMenu::onStructureUnlocked);
    ListenAlways(&ActionMenu::onResearchUnlocked);
    ListenAlways(&ActionMenu::onGameStarted);
    ListenAlways(&ActionMenu::onProcessGameUpdate);
    // No event may have arrived yet, so the badges are set once from the current state.
    updateAll();
}

void ActionMenu::updateAll() {
    updateRealTime();
    updateResearchBadge();
}

void ActionMenu::updateRealTime() {
    const StoreManager& store = StoreManager::Instance();
    // Both conditions matter: there must be a limited bundle now, and the player must not have
    // seen it.
    NewStoreItemAvailableBadge->SetActive(!store.SeenLimitedBundle && store.CurrentLimitedBundleInfo);
    DailyRewardAvailableBadge->SetActive(RetentionManager::Instance().HasNewMonthlyReward());
    NewItemsAvailableBadge->SetActive(Client::Instance().Inventory.HasNewItems);

    // This one stays until the build menu is opened, even if the building is no longer affordable.
    const UnlockManager& unlocks = UnlockManager::Instance();
    // The badge's own state is tested first, so once it is showing the unlocks are not searched
    // again on each update.
    if (!NewBuildOptionBadge->IsActiveSelf() && unlocks.HasNewlyUnlockedStructures() &&
        unlocks.HasNewBuildableStructure())
        NewBuildOptionBadge->SetActive(true);
}

void ActionMenu::updateResearchBadge() {
    const Upgrades& upgrades = Client::Instance().Upgrades;
    // Research that is already running hides the badge even when more could be started, since the
    // hint is for an idle laboratory.
    NewUpgradeOptionBadge->SetActive(!upgrades.UpgradeBeingResearched && upgrades.HasUpgradesToResearch());
}

// One word is compared with three different names, so at most one arrow shows. A highlight of
// "Build" turns on the build arrow and turns off the other two; a word that matches none clears
// all three.
void ActionMenu::ShowTutorialArrows() {
    const TutorialManager& tutorial = TutorialManager::Instance();
    const std::string menu = tutorial.HasTutorialHighlight ? tutorial.GetHighlight("Menu") : "";
    BuildBouncingArrow->SetActive(menu == "Build");
    ResearchBouncingArrow->SetActive(menu == "Research");
    StoreBouncingArrow->SetActive(menu == "Shop");
}

} // namespace Game
