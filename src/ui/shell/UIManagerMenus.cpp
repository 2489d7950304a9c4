/*
 * Opens the screens and dialogs that take the place of the current menu. An opener closes the
 * other menus, shows and fills its window, raises the events that others listen for, and then
 * settles the frame rate, often through finishOpening. The rate has to come after the closing,
 * because hideAllMenus sets one of its own. The game result and the monthly rewards depend on the
 * server, so they close the menus at once but open their dialog in the reply.
 */
#include "ui/shell/UIManager.h"

#include "core/services/AudioManager.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/research/UnlockManager.h"
#include "model/goals/RetentionManager.h"
#include "net/commands/CommandController.h"
#include "ui/dialogs/campaign/GameResultDialog.h"
#include "ui/dialogs/encounters/EnemyInfoDialog.h"
#include "ui/dialogs/encounters/FriendlyTribeInfoDialog.h"
#include "ui/dialogs/encounters/RuinsDialog.h"
#include "ui/dialogs/encounters/ScoutingDialog.h"
#include "ui/dialogs/progression/AddingVPDialog.h"
#include "ui/dialogs/progression/OstrelProgressionScreen.h"
#include "ui/dialogs/relics/RelicsMenu.h"
#include "ui/dialogs/results/BattleResultDialog.h"
#include "ui/dialogs/retention/MonthlyRewardsDialog.h"
#include "ui/dialogs/store/StoreMenu.h"
#include "ui/dialogs/store/TradingScreen.h"
#include "ui/shell/building/BuildMenu.h"
#include "ui/shell/building/BuildingInfoDialog.h"
#include "ui/shell/hud/ActionMenu.h"
#include "ui/shell/hud/InfoToast.h"
#include "ui/shell/menus/CheatMenu.h"
#include "ui/shell/menus/HelpMenu.h"
#include "ui/shell/menus/PauseMenu.h"
#include "ui/shell/objectives/MapObjectivesDialog.h"
#include "ui/shell/research/UpgradeMenu.h"
#include "ui/shell/resources/ResourceScreen.h"
#include "ui/shell/tutorial/TutorialMessage.h"
#include "view/world/map/WorldMapDialog.h"

namespace Game {

void UIManager::ShowBuildMenu() {
    hideAllMenus(true);
    // Told before the menu is shown, just as ShowUpgradeMenu makes its own call before opening.
    UnlockManager::Instance().OnBuildMenuOpened();
    ActionMenu->NewBuildOptionBadge->SetActive(false);
    BuildMenu->SetActive(true);
    // No amount changes here. The event comes after the menu is active, so listeners bring their
    // figures up to date with the menu already on screen.
    EventManager::Instance().Raise(ResourceChangedEvent{});
    finishOpening(FrameRates::High, "OpenBuild");
}

void UIManager::ShowUpgradeMenu() {
    UnlockManager::Instance().OnUpgradeMenuOpened();
    openAlone(UpgradeMenu);
    finishOpening(FrameRates::High, "OpenUpgrade");
}

void UIManager::ShowResourcesScreen() {
    openAlone(ResourceScreen);
    EventManager::Instance().Raise(ResourceChangedEvent{});
    finishOpening(FrameRates::High, "OpenInventory");
}

void UIManager::ShowMapObjectivesDialog() {
    openAlone(MapObjectivesDialog);
    finishOpening(FrameRates::High, "OpenMapObjectives");
}

void UIManager::ShowWorldMap() {
    // openAlone hands back the window, so it can be set up in the same statement, before
    // finishOpening runs.
    openAlone(WorldMapDialog).Setup();
    finishOpening(FrameRates::Low, "OpenMap");
}

void UIManager::ShowPauseMenu() {
    openAlone(PauseMenu);
    finishOpening(FrameRates::Low, "OpenMenu");
}

void UIManager::ShowHelpMenu() {
    openAlone(HelpMenu);
    finishOpening(FrameRates::Low, "OpenHelp");
}

void UIManager::ShowCheatMenu() {
    openAlone(CheatMenu);
    setFrameRate(FrameRates::High);
}

void UIManager::ShowRelicsMenu() {
    openAlone(RelicsMenu);
    finishOpening(FrameRates::High, "OpenRelics");
}

void UIManager::ShowShopMenu() {
    // Written out instead of using openAlone, because the event has to fall between closing the
    // menus and showing the store.
    hideAllMenus(true);
    // The tutorial may move on at this, and the store then opens with that step's arrow.
    EventManager::Instance().Raise(DialogOpenedEvent{.DialogName = "ShopMenu"});
    StoreMenu->SetActive(true);
    finishOpening(FrameRates::High, "OpenShop");
}

void UIManager::ShowTradingScreen() {
    openAlone(TradingScreen);
    EventManager::Instance().Raise(ResourceChangedEvent{});
    finishOpening(FrameRates::High, "OpenTrade");
}

void UIManager::ShowBuildingMenu(TerrainCell& terrainCell) {
    // Also reached from ConfirmDeploy, which passes the first cell when an "Airship" has just been
    // placed there.
    openAlone(BuildingInfoDialog).SetInfo(terrainCell);
    finishOpening(FrameRates::Low, "OpenBuilding");
}

void UIManager::ShowRuinsDialog(TerrainCell& terrainCell) {
    openAlone(RuinsDialog).SetRuins(terrainCell);
    finishOpening(FrameRates::Low);
}

void UIManager::ShowEnemyInfoDialog(TerrainCell& terrainCell) {
    openAlone(EnemyInfoDialog).SetInfo(terrainCell);
    // Raised after SetInfo, so a listener finds the dialog already filled. ShowShopMenu does the
    // reverse and raises its event before opening.
    EventManager::Instance().Raise(DialogOpenedEvent{.DialogName = "EnemyInfo"});
    finishOpening(FrameRates::Low, "OpenEnemy");
}

void UIManager::ShowFriendlyTribeInfoDialog(TerrainCell& terrainCell) {
    openAlone(FriendlyTribeInfoDialog).SetInfo(terrainCell);
    EventManager::Instance().Raise(DialogOpenedEvent{.DialogName = "FriendlyTribeInfo"});
    finishOpening(FrameRates::Low, "OpenFriendly");
}

void UIManager::ShowScoutingMenu(TerrainCell& terrainCell) {
    openAlone(ScoutingDialog).SetInfo(terrainCell);
    finishOpening(FrameRates::Low);
}

void UIManager::ShowBattleResultDialog(const Def<EnemyDefinition>& enemyDefinition, int64_t enemyDelta,
    int64_t playerDelta, const std::vector<Loot>& loot, bool wasPacified, bool wasWon) {
    openAlone(BattleResultDialog).SetInfo(enemyDefinition, enemyDelta, playerDelta, loot, wasPacified, wasWon);
    EventManager::Instance().Raise(DialogOpenedEvent{.DialogName = "BattleResult"});
    finishOpening(FrameRates::Low);
}

// The screen is shown in any case, but the points dialog starts only for a gain: 25 starts it with
// 25, while 0 or a negative number leaves the screen by itself. The screen is activated first, as
// the dialog is reached through it.
void UIManager::ShowOstrelProgressionScreen(int64_t earnedVP) {
    hideAllMenus(false);
    hideGuideBetweenCampaigns();
    OstrelProgressionScreen->SetActive(true);
    if (earnedVP > 0)
        OstrelProgressionScreen->AddingVPDialog->ShowAndStart(earnedVP);
}

void UIManager::ShowGameResultDialog() {
    hideAllMenus(true);
    hideGuideBetweenCampaigns();
    // The lines come from the server, so the dialog is activated and filled in the reply. Until
    // then the menus are closed and the dialog has not been opened.
    CommandController::Instance().GetCampaignVPResultList(WaitForServer([this](const std::vector<std::string>& lines) {
        Client::Instance().QueueSave();
        GameResultDialog->SetActive(true);
        GameResultDialog->SetResults(lines);
        AudioManager::Instance->PlayOpenDialog();
    }));
    // Stands outside the callback, so it does not wait for the reply.
    setFrameRate(FrameRates::High);
}

// The guide speaks of the island in play; once the campaign is over, nothing it points at is on screen. The news of
// that island goes with it.
void UIManager::hideGuideBetweenCampaigns() {
    TutorialMessage->SetActive(false);
    InfoToast->Reset();
}

void UIManager::ShowMonthlyRewardsDialog() {
    hideAllMenus(true);
    // Cleared before the request goes out, so that a mark left by an earlier claim does not carry
    // over into this one.
    RetentionManager::Instance().JustClaimedReward = false;
    CommandController::Instance().GetMonthlyReward(WaitForServer([this](bool wasClaimed) {
        RetentionManager& retention = RetentionManager::Instance();
        // A failed claim counts as refused only while a new reward is there to take. Not claimed
        // with a reward due gives true, not claimed with none due gives false, and a successful
        // claim gives false either way. It is set before the dialog is activated, so the dialog
        // can rely on it from the moment it appears.
        retention.WasClaimRefused = !wasClaimed && retention.HasNewMonthlyReward();
        MonthlyRewardsDialog->SetActive(true);
        AudioManager::Instance->PlayOpenDialog();
    }));
    setFrameRate(FrameRates::Low);
}

} // namespace Game
