#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

#include <limits>
#include <string_view>
#include <vector>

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

// Every window of the game scene, with its layer, in the order in which they lie within it, and its place in the order
// in which its layer's closer closes them, which is the order of the windows' own closing steps. A window's field and
// class share its name. Adding a line here puts the window on the screen and into the closers; the test that opens
// every window fails until it opens this one too, unless the line marks it NeverOpened.
#define OSTREL_UI_WINDOWS(X)                                                                                           \
    X(ActionMenu, Hud, 1)                                                                                              \
    X(ResourceBar, Hud, 11)                                                                                            \
    X(DeployMenu, Hud, 3)                                                                                              \
    X(BuildMenu, Menu, 2)                                                                                              \
    X(UpgradeMenu, Menu, 4)                                                                                            \
    X(BuildingInfoDialog, Menu, 8)                                                                                     \
    X(EnemyInfoDialog, Menu, 5)                                                                                        \
    X(FriendlyTribeInfoDialog, Menu, 6)                                                                                \
    X(BattleResultDialog, Menu, 7)                                                                                     \
    X(ScoutingDialog, Menu, 9)                                                                                         \
    X(RuinsDialog, Menu, 22)                                                                                           \
    X(ResourceScreen, Menu, 12)                                                                                        \
    X(TradingScreen, Menu, 13)                                                                                         \
    X(StoreMenu, Menu, 19)                                                                                             \
    X(WorldMapDialog, Menu, 23)                                                                                        \
    X(MapObjectivesDialog, Menu, 33)                                                                                   \
    X(PauseMenu, Menu, 15)                                                                                             \
    X(HelpMenu, Menu, 18)                                                                                              \
    X(CheatMenu, Menu, 14)                                                                                             \
    X(AchievementsMenu, Menu, 16, NeverOpened)                                                                         \
    X(RelicsMenu, Menu, 17)                                                                                            \
    X(InboxDialog, Menu, 34)                                                                                           \
    X(GameResultDialog, Menu, 25)                                                                                      \
    X(MonthlyRewardsDialog, Menu, 27)                                                                                  \
    X(OstrelProgressionScreen, Menu, 31)                                                                               \
    X(BuildingManagementScreen, Overlay, 30)                                                                           \
    X(LeaderStatsDialog, Overlay, 32)                                                                                  \
    X(DomainRequiredDialog, Overlay, 10)                                                                               \
    X(RateUsDialog, Overlay, 26)                                                                                       \
    X(ItemInfoDialog, Overlay, 20)                                                                                     \
    X(UpsellDialog, Overlay, 28)                                                                                       \
    X(LimitedTimeOfferDialog, Overlay, 29)                                                                             \
    X(LootResultsDialog, Overlay, 21)                                                                                  \
    X(RelicInfoDialog, Overlay, 24)                                                                                    \
    X(InboxMessageDialog, Modal, 5)                                                                                    \
    X(ObjectiveMetDialog, Modal, 2)                                                                                    \
    X(RelicCollectionCompletedDialog, Modal, 1)                                                                        \
    X(GenericDialog, Modal, 3)

namespace Game {

class DeployButton;
class InfoToast;
class StoreCheckout;
class TerrainCell;
class TutorialMessage;
class Window;
#define OSTREL_UI_WINDOW_CLASS(name, ...) class name;
OSTREL_UI_WINDOWS(OSTREL_UI_WINDOW_CLASS)
#undef OSTREL_UI_WINDOW_CLASS

// Holds every window of the game scene, and is the way in which they are opened. It keeps no stack of them: a window is
// open while it is active, and closes itself or returns to the HUD. Create it with Canvas::AddLayer(Make<UIManager>()).
class UIManager : public GameView {
public:
    enum class FrameRates { Low, Medium, High };

    static inline UIManager* Instance = nullptr;

    // A window's layer says what closes it and what it lies over: each layer lies over the ones before it.
    enum class WindowLayer {
        // The map HUD, which the menus close.
        Hud,
        // One at a time: opening one closes the others.
        Menu,
        // Lie over the open menu, and close with it. The one opened last lies on top.
        Overlay,
        // Stay open over any change of menu, until they close themselves.
        Modal,
    };

#define OSTREL_UI_WINDOW_FIELD(name, ...) Game::name* name = nullptr;
    OSTREL_UI_WINDOWS(OSTREL_UI_WINDOW_FIELD)
#undef OSTREL_UI_WINDOW_FIELD
    SceneObject* CheatTimeMenu = nullptr;

    // Whether anything in the game opens the window.
    enum class WindowUse { Opened, NeverOpened };

    struct WindowEntry {
        std::string_view Name;
        WindowLayer Layer;
        // Where its layer's closer closes it: those of the HUD, the menus and the overlays are closed together.
        int ClosingPlace;
        Component* Window;
        WindowUse Use;
    };
    // The list above, in its order.
    std::vector<WindowEntry> Windows() const;
    // Whether a window outside the HUD is open.
    bool IsWindowOpen() const;
    // The screen rectangles of the bars and boxes shown over the map, those of the HUD and of the guide, each with
    // whatever floats from it, such as badges and arrows.
    std::vector<Rect> MapPanels() const;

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
    // Deactivates every listed window of the modal layer, or of every other layer, in their closing order.
    void closeInOrder(bool modal);
    // Puts an overlay on top of the others, before it is filled: a window that the fill opens lies over it.
    void raiseOverlay(Component& window);
    void openOverlay(Window& window);
    // Shows the window; one that already shows asks anew all the same.
    static void ask(Window& window);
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
    void hideGuideBetweenCampaigns();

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
    SceneObject* overlayLayer = nullptr;
    Element* tutorialChecklist = nullptr;
};

} // namespace Game
