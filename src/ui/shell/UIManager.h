#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

#include <limits>

namespace Model {
class ItemInfo;
enum class CategoryTypes;
struct CampaignObjectiveCompletedEvent;
struct ConsumableDefinition;
struct EnemyDefinition;
struct ItemUsedEvent;
struct Loot;
struct MapObjectiveCompletedEvent;
struct RelicCollectionDefinition;
struct ShopDefinition;
struct StructureDefinition;
} // namespace Model

namespace Game {

class AchievementsMenu;
class ActionMenu;
class BattleResultDialog;
class BuildMenu;
class BuildingInfoDialog;
class BuildingManagementScreen;
class CheatMenu;
class DeployButton;
class DeployMenu;
class DomainRequiredDialog;
class EnemyInfoDialog;
class FriendlyTribeInfoDialog;
class GameResultDialog;
class GenericDialog;
class HelpMenu;
class InboxDialog;
class InboxMessageDialog;
class InfoToast;
class ItemInfoDialog;
class LeaderStatsDialog;
class LimitedTimeOfferDialog;
class LootResultsDialog;
class MapObjectivesDialog;
class MonthlyRewardsDialog;
class ObjectiveMetDialog;
class OstrelProgressionScreen;
class PauseMenu;
class RateUsDialog;
class RelicCollectionCompletedDialog;
class RelicInfoDialog;
class RelicsMenu;
class ResourceBar;
class ResourceScreen;
class RuinsDialog;
class ScoutingDialog;
class StoreCheckout;
class StoreMenu;
class TerrainCell;
class TradingScreen;
class TutorialMessage;
class UpgradeMenu;
class UpsellDialog;
class WorldMapDialog;

// Holds every window of the game scene, and is the way in which they are opened. It keeps no stack of them: a window is
// open while it is active, and closes itself or returns to the HUD. Create it with Canvas::AddLayer(Make<UIManager>()).
class UIManager : public GameView {
public:
    enum class FrameRates { Low, Medium, High };

    static inline UIManager* Instance = nullptr;

    // Menus close when another one opens. The first two are the HUD.
    Game::ActionMenu* ActionMenu = nullptr;
    Game::ResourceBar* ResourceBar = nullptr;
    Game::BuildMenu* BuildMenu = nullptr;
    Game::DeployMenu* DeployMenu = nullptr;
    Game::UpgradeMenu* UpgradeMenu = nullptr;
    Game::EnemyInfoDialog* EnemyInfoDialog = nullptr;
    Game::FriendlyTribeInfoDialog* FriendlyTribeInfoDialog = nullptr;
    Game::BattleResultDialog* BattleResultDialog = nullptr;
    Game::BuildingInfoDialog* BuildingInfoDialog = nullptr;
    Game::ScoutingDialog* ScoutingDialog = nullptr;
    Game::DomainRequiredDialog* DomainRequiredDialog = nullptr;
    Game::ResourceScreen* ResourceScreen = nullptr;
    Game::TradingScreen* TradingScreen = nullptr;
    Game::CheatMenu* CheatMenu = nullptr;
    Game::PauseMenu* PauseMenu = nullptr;
    Game::AchievementsMenu* AchievementsMenu = nullptr;
    Game::RelicsMenu* RelicsMenu = nullptr;
    Game::HelpMenu* HelpMenu = nullptr;
    Game::StoreMenu* StoreMenu = nullptr;
    Game::ItemInfoDialog* ItemInfoDialog = nullptr;
    Game::LootResultsDialog* LootResultsDialog = nullptr;
    Game::RuinsDialog* RuinsDialog = nullptr;
    Game::WorldMapDialog* WorldMapDialog = nullptr;
    Game::RelicInfoDialog* RelicInfoDialog = nullptr;
    Game::GameResultDialog* GameResultDialog = nullptr;
    Game::RateUsDialog* RateUsDialog = nullptr;
    Game::MonthlyRewardsDialog* MonthlyRewardsDialog = nullptr;
    Game::UpsellDialog* UpsellDialog = nullptr;
    Game::LimitedTimeOfferDialog* LimitedTimeOfferDialog = nullptr;
    Game::BuildingManagementScreen* BuildingManagementScreen = nullptr;
    Game::OstrelProgressionScreen* OstrelProgressionScreen = nullptr;
    Game::LeaderStatsDialog* LeaderStatsDialog = nullptr;
    Game::MapObjectivesDialog* MapObjectivesDialog = nullptr;
    Game::InboxDialog* InboxDialog = nullptr;

    // Modals stay open over any change of menu.
    Game::RelicCollectionCompletedDialog* RelicCollectionCompletedDialog = nullptr;
    Game::ObjectiveMetDialog* ObjectiveMetDialog = nullptr;
    Game::GenericDialog* GenericDialog = nullptr;
    Game::InboxMessageDialog* InboxMessageDialog = nullptr;
    SceneObject* CheatTimeMenu = nullptr;

    Game::TutorialMessage* TutorialMessage = nullptr;
    Game::InfoToast* InfoToast = nullptr;
    Game::StoreCheckout* StoreCheckout = nullptr;
    SceneObject* WaitingForServerSpinner = nullptr;
    Element* StatusBarArea = nullptr;

    // Returns to the HUD, and opens the first automatic popup that is due.
    void ShowActionMenu();

    // These close every other menu.
    void ShowBuildMenu();
    void ShowUpgradeMenu();
    void ShowResourcesScreen();
    void ShowMapObjectivesDialog();
    void ShowWorldMap();
    void ShowPauseMenu();
    void ShowHelpMenu();
    void ShowCheatMenu();
    void ShowAchievementsMenu() {}
    void ShowRelicsMenu();
    void ShowShopMenu();
    void ShowTradingScreen();
    void ShowBuildingMenu(TerrainCell& terrainCell);
    void ShowRuinsDialog(TerrainCell& terrainCell);
    void ShowEnemyInfoDialog(TerrainCell& terrainCell);
    void ShowFriendlyTribeInfoDialog(TerrainCell& terrainCell);
    void ShowScoutingMenu(TerrainCell& terrainCell);
    void ShowBattleResultDialog(const Def<EnemyDefinition>& enemyDefinition, int64_t enemyDelta, int64_t playerDelta,
        const std::vector<Loot>& loot, bool wasPacified, bool wasWon);
    void ShowOstrelProgressionScreen(int64_t earnedVP);
    // So do these two, which open once the server has answered.
    void ShowGameResultDialog();
    void ShowMonthlyRewardsDialog();

    // These lie over whatever is open.
    void ShowBuildingManagementScreen();
    void ShowLeaderStatsDialog();
    void ShowRateUsDialog();
    void ShowRelicInfoDialog(
        const Def<RelicCollectionDefinition>& relicCollection, int relicId, bool isNew, bool justCompletedCollection);
    void ShowRelicCollectionCompletedDialog(const Def<RelicCollectionDefinition>& relicCollection);
    void ShowItemInfoDialog(const std::shared_ptr<ItemInfo>& itemInfo);
    void ShowItemInfoDialog(const Def<ConsumableDefinition>& definition);
    void ShowLootResultsDialog(const std::vector<Loot>& lootList, bool isPopup);
    void ShowLootResultsDialog(const std::vector<Loot>& lootList, bool isPopup, const std::string& title,
        const std::string& infoText, Action onClose);
    void ShowPremiumCurrencyUpsell();
    // Whether the player can pay that many gems. If not, the gem offers open.
    bool HasGemsOrUpsell(int64_t price);
    void ShowUpsellDialogForItem(CategoryTypes categoryType, const Def<ConsumableDefinition>& definition);
    void ShowLimitedTimeOfferDialog(const Def<ShopDefinition>& shopDefinition);
    // As a popup it lies over the open menu; otherwise it replaces it.
    void ShowDomainRequiredDialog(bool isPopup);

    // A question: confirming leaves the popup open, for onOkayCallback to hide.
    void ShowPopupDialog(const std::string& title, const std::string& content, const std::string& buttonText,
        Action onOkayCallback, Action onCloseCallback);
    // A notice, which either button closes.
    void ShowPopupDialog(
        const std::string& title, const std::string& content, const std::string& buttonText, Action onCloseCallback);
    // The notice of something that went wrong; the key begins with "Error - ".
    void ShowErrorPopup(std::string_view messageKey, Action onCloseCallback = {});
    void HidePopupDialog();
    // Blocks the loading screen until the game has been replaced.
    void ShowUpdateGameDialog();

    // One hide undoes any number of shows.
    void ShowWaitingOnServerIcon() { WaitingForServerSpinner->SetActive(true); }
    void HideWaitingOnServerIcon() { WaitingForServerSpinner->SetActive(false); }

    // Shows the waiting icon, and gives a request's callback that hides it before going on.
    template <class OnResult>
    auto WaitForServer(OnResult onResult) {
        ShowWaitingOnServerIcon();
        return Guard([this, onResult = std::move(onResult)](const auto&... results) mutable {
            HideWaitingOnServerIcon();
            onResult(results...);
        });
    }

    // Placing and demolishing, from the deploy bar.
    void SelectDeployButton(const DeployButton& button);
    void SelectDeleteButton();
    void ConfirmDeploy();
    void CancelDeploy();

    void ShowFAQ();
    // The mail is the same whatever the subject and tags.
    void ShowContactSupport(const std::string& nullableSubject, const std::string& tags);
    static std::string SupportMailAddress();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr int64_t NotArmed = std::numeric_limits<int64_t>::max();

    Node layout() override;
    void hideAllMenus(bool hideTutorialProgress);
    void hideAllModals();
    template <class T>
    T& openAlone(T* menu) {
        hideAllMenus(true);
        menu->SetActive(true);
        return *menu;
    }
    // The sound, the statistic if there is one, and the frame rate.
    void finishOpening(FrameRates frameRate, const char* statistic = nullptr);
    bool showAutomaticPopup(bool wasObjectiveMetOpen);
    bool startMap();

    void selectStructure(const Def<StructureDefinition>& definition);
    void openDeployBar();
    void restoreTutorialMessage();

    void setFrameRate(FrameRates frameRate);
    void armIdleTimer();
    void onIdleTouchEnded();

    void onCampaignObjectiveCompleted(const CampaignObjectiveCompletedEvent& e);
    void onMapObjectiveCompleted(const MapObjectiveCompletedEvent& e);
    void onItemUsed(const ItemUsedEvent& e);

    // What the open window asks for; the target falls below it while the player is idle.
    int currentFramerate = 60;
    int64_t nextIdleTime = NotArmed;
};

} // namespace Game
