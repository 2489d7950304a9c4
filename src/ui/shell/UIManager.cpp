#include "ui/shell/UIManager.h"

#include "ui/shell/Window.h"

#include "core/app/Main.h"
#include "core/services/AudioManager.h"
#include "core/services/NativeBridges.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/TimeManager.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "model/economy/items/ConsumableDefinition.h"
#include "model/goals/ObjectiveManager.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/ShopDatabase.h"
#include "model/goals/StatTracker.h"
#include "model/goals/StoreManager.h"
#include "model/goals/TutorialManager.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainManager.h"
#include "ui/shell/hud/ActionMenu.h"
#include "ui/shell/hud/InfoToast.h"
#include "ui/shell/hud/ResourceBar.h"
#include "ui/shell/objectives/ObjectiveMetDialog.h"
#include "view/world/camera/WorldCoords.h"
#include "view/world/camera/WorldTouchManager.h"
#include "view/world/map/WorldMapDialog.h"

#include <algorithm>

namespace Game {
namespace {

constexpr int64_t IdleDelay = 4 * TicksPerSecond;
constexpr int IdleFrameRate = 10;
// A screen narrower than this has room for the device's status bar.
constexpr float TallScreenAspect = 0.56f;
constexpr float StatusBarHeight = 52;

} // namespace

void UIManager::OnCreate() {
    Instance = this;
    Canvas::Instance().WatchScreen = &Window::WatchTop;
    HideWaitingOnServerIcon();
    ListenAlways(&UIManager::onCampaignObjectiveCompleted);
    ListenAlways(&UIManager::onMapObjectiveCompleted);
    ListenAlways(&UIManager::onItemUsed);
    hideAllMenus(true);
    hideAllModals();
}

void UIManager::OnStart() {
    Kivo::NativeStatusBar::Show(false);
    if (Screen::Size().x / Screen::Size().y < TallScreenAspect) {
        Kivo::NativeStatusBar::Show(true);
        StatusBarArea->EditLayout().Height = {.Min = StatusBarHeight, .Max = StatusBarHeight};
    }
    WorldTouchManager::Instance->OnIdleTouchEnded.push_back(Guard([this] { onIdleTouchEnded(); }));
    Application::SetScreenNeverSleeps(true);
}

void UIManager::OnDestroy() {
    if (Instance != this)
        return;
    Instance = nullptr;
    Canvas::Instance().WatchScreen = nullptr;
}

void UIManager::setFrameRate(FrameRates frameRate) {
    switch (frameRate) {
    case FrameRates::Low: currentFramerate = IdleFrameRate; break;
    case FrameRates::Medium: currentFramerate = 30; break;
    case FrameRates::High: currentFramerate = 60; break;
    }
    armIdleTimer();
}

// Play starting, a window opening and any touch each give the window its own rate for a while. Armed only by a
// touch on the world, an island left alone from the start would never drop to the idle rate.
void UIManager::armIdleTimer() {
    nextIdleTime = Numeric::SaturatingAdd(Client::Instance().CurrentTicks, IdleDelay);
    Application::SetTargetFrameRate(currentFramerate);
}

void UIManager::onIdleTouchEnded() {
    armIdleTimer();
}

void UIManager::OnFrame() {
    if (std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.Phase == TouchPhase::Began; }))
        armIdleTimer();
    Window::RouteBackKey();
    InfoToast->Follow();
    // A tutorial's arrow keeps bouncing smoothly for as long as it points.
    if (Client::Instance().CurrentTicks < nextIdleTime || TutorialManager::Instance().HasTutorialHighlight)
        return;
    nextIdleTime = NotArmed;
    Application::SetTargetFrameRate(IdleFrameRate);
    // The first seconds of play and of a window free what building and first draws took, and the allocator keeps it
    // unless asked.
    Application::ReturnFreeMemory();
}

void UIManager::finishOpening(FrameRates frameRate, const char* statistic) {
    AudioManager::Instance->PlayOpenDialog();
    if (statistic)
        StatTracker::Instance().AddSessionData(statistic, 1);
    setFrameRate(frameRate);
}

void UIManager::ShowActionMenu() {
    const bool wasObjectiveMetOpen = ObjectiveMetDialog->IsActiveSelf();
    hideAllMenus(false);
    ActionMenu->SetActive(true);
    ResourceBar->SetActive(true);
    ActionMenu->ShowTutorialArrows();
    setFrameRate(FrameRates::Medium);

    // On a lost island the popup that says so has the screen.
    const TerrainManager& terrain = TerrainManager::Instance();
    if (!terrain.Info.HasLostFriendlyTribe && !terrain.Info.HasLostAllDomain &&
        !showAutomaticPopup(wasObjectiveMetOpen))
        EventManager::Instance().Raise(ResourceChangedEvent{});
}

// At most one a return; the others are still due at the next.
bool UIManager::showAutomaticPopup(bool wasObjectiveMetOpen) {
    RetentionManager& retention = RetentionManager::Instance();
    if (retention.HasNewMonthlyReward() && retention.CanAutoShowMonthlyReward()) {
        ShowMonthlyRewardsDialog();
        return true;
    }
    if (wasObjectiveMetOpen) {
        ask(*ObjectiveMetDialog);
        return true;
    }
    if (retention.CanShowRateUs) {
        ShowRateUsDialog();
        return true;
    }
    if (TerrainManager::Instance().Info.MapStartTime == 0 && startMap())
        return true;

    StoreManager& store = StoreManager::Instance();
    if (store.HasNewLimitedBundle && store.CurrentLimitedBundleInfo) {
        ShowLimitedTimeOfferDialog(ShopDatabase::Instance().GetDefinitionById(store.CurrentLimitedBundleInfo->ShopId));
        store.HasNewLimitedBundle = false;
        return true;
    }
    return false;
}

// False if the campaign has ended, so that there is nothing to introduce.
bool UIManager::startMap() {
    TerrainManager::Instance().StartMap();
    ObjectiveManager::Instance().StartMap();
    if (TimeManager::Instance().GameEnded())
        return false;

    if (Main::Instance->IsPreMetaSaveGame || TutorialManager::Instance().HasFinishedTutorial)
        ShowMapObjectivesDialog();
    if (TerrainManager::Instance().Info.HazardType == HazardTypes::ZombieInvasion) {
        const auto spawners = EntityManager::Instance().GetEnemyStructuresByType(EnemyTypes::ZombieSpawner);
        if (!spawners.empty())
            WorldCoords::CenterCameraOnTile(spawners.front()->TerrainEntity->X, spawners.front()->TerrainEntity->Y);
    }
    return true;
}

void UIManager::onCampaignObjectiveCompleted(const CampaignObjectiveCompletedEvent& e) {
    ObjectiveMetDialog->SetCampaignObjective(e.WinningConditionType);
    ask(*ObjectiveMetDialog);
}

void UIManager::onMapObjectiveCompleted(const MapObjectiveCompletedEvent& e) {
    if (!e.HasAllObjectivesCompleted || e.MapObjectiveType == MapObjectiveTypes::EscapeIsland) {
        ActionMenu->NewObjectiveMetBadge->SetActive(true);
    } else {
        ObjectiveMetDialog->SetIslandObjective();
        ask(*ObjectiveMetDialog);
    }
}

void UIManager::onItemUsed(const ItemUsedEvent& e) {
    const ConsumableDefinition& item = *e.Definition;
    const bool revealsTiles =
        item.ConsumableTypeEnum == ConsumableTypes::Boost &&
        (item.BoostTypeEnum == BoostTypes::MapReveal || item.BoostTypeEnum == BoostTypes::RuinsReveal);
    if (revealsTiles && !WorldMapDialog->IsActiveSelf())
        ShowWorldMap();
}

} // namespace Game
