// The second half of the start-up chain: the island, from the save or from the server, and the start of play.
#include "core/app/Main.h"

#include "core/app/LoadingScreen.h"
#include "core/assets/AsyncLoader.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/SaveFile.h"
#include "core/state/TimeManager.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/Text.h"
#include "engine/device/Application.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/loot/LootManager.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/goals/ObjectiveManager.h"
#include "model/goals/StatTracker.h"
#include "model/world/CampaignMapInfo.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/InfoToast.h"
#include "ui/shell/hud/ResourceBar.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"

namespace Game {

namespace {

void resetCampaign() {
    UIManager::Instance->InfoToast->Reset();
    UIManager::Instance->InfoToast->SetIgnoreToasts(true);
    Client::Instance().Upgrades.StartNewCampaign();
    EntityManager::Instance().StartNewCampaign();
    StatTracker::Instance().StartNewCampaign();
    ObjectiveManager::Instance().StartNewCampaign();
}

void centerOnHome() {
    const TerrainManager& terrain = TerrainManager::Instance();
    if (const TerrainEntity* base = EntityManager::Instance().TryGetOldestOwnedBaseLocation())
        WorldCoords::CenterCameraOnTile(base->X, base->Y);
    else
        WorldCoords::CenterCameraOnTile(terrain.Info.Width / 2, terrain.Info.Height / 2);
}

} // namespace

void Main::LoadState() {
    WorldCoords::CameraOffset = WorldCoords::GetWorldPositionFromViewportPoint({0.5f, 0.5f}) - Camera::Main()->Position;

    const bool continuesIsland = IsPreMetaSaveGame || (!IsNewIsland && IslandNumber != 0);
    if (IsNewCampaign || !continuesIsland || !saveFile().Exists()) {
        loadWithoutIsland();
        return;
    }

    const auto bytes = std::make_shared<std::string>();
    AsyncLoader::Instance->QueueAsyncLoadText("file://" + saveFile().Path(), [bytes](const auto& asset) {
        if (!asset.WWW->Error().empty())
            throw std::runtime_error(asset.WWW->Error());
        *bytes = asset.WWW->Bytes();
    });
    AsyncLoader::Instance->LoadQueue(
        [bytes, next = step(&Main::onSaveFileRead)]() mutable { next(*bytes); }, step(&Main::failStart));
}

void Main::onSaveFileRead(const std::string& bytes) {
    Client::LogWithSW("read save file");
    bool hasIsland = false;
    try {
        const GameState gameState = SaveFile::Parse(bytes);
        Client::LogWithSW("loaded save file");
        hasIsland = loadGameState(gameState);
    } catch (const DataError& failure) {
        Log::Error(
            Text::Format("The save is unreadable ({0}); it is kept as {1}", failure.what(), saveFile().MoveAside()));
        hasLostSave = true;
        // The managers ahead of the faulty part have taken theirs.
        resetCampaign();
    }
    hasIsland ? FinishLoadingMap() : loadWithoutIsland();
}

bool Main::loadGameState(const GameState& gameState) {
    isStateWhole = false;
    Client::Instance().CurrentVersion = gameState.GameVersion;
    if (gameState.Terrain.empty())
        return false;
    SaveFile::Restore(gameState);
    return true;
}

void Main::loadWithoutIsland() {
    isStateWhole = false;
    if (IsPreMetaSaveGame) {
        StartNewCampaign(1);
    } else if (IslandNumber == 0) {
        FinishLoadingMap();
    } else {
        if (IsNewCampaign)
            resetCampaign();
        IsNewIsland = true;
        LoadingScreen::Instance->SetLoadingState("Label LoadScreen Getting Island Info", /*canTimeout=*/true);
        CommandController::Instance().GetCampaignIslandInfo(step(&Main::onIslandInfo));
    }
}

void Main::onIslandInfo(const std::string& json) {
    const auto mapInfo = Json::Read<CampaignMapInfo>(json);
    Client::Instance().ClearRuntimeState();
    Client::Instance().StartNewMap(mapInfo);
    FinishLoadingMap();
}

void Main::FinishLoadingMap() {
    TerrainViewManager& view = *TerrainViewManager::Instance;
    view.InitializeTerrain();
    Client::LogWithSW("loadGameState terrain view");
    view.LoadArt();
    view.HasDirtyMesh = true;
    view.BuildMesh();
    Client::LogWithSW("loadGameState building meshes");
    // Building an island frees as much as its meshes hold, and the meshes' own lists go once they are drawn.
    Application::ReturnFreeMemory();
    centerOnHome();

    IsDataLoaded = true;
    allowPlayerToPlayIfReady();
}

void Main::allowPlayerToPlayIfReady() {
    if (!IsDataLoaded || !IsSessionLoaded || !IsDataAssetsLoaded || IsPlaying)
        return;
    Client& client = Client::Instance();
    UIManager& ui = *UIManager::Instance;
    if (client.IsClientOutOfDate()) {
        ui.ShowUpdateGameDialog();
        return;
    }
    IsPlaying = true;

    // The toast starts listening when it is first shown.
    ui.InfoToast->SetActive(true);
    ui.InfoToast->SetActive(false);
    ui.InfoToast->SetIgnoreToasts(true);

    if (IsNewCampaign)
        LootManager::Instance().StartNewGame();
    if (IsNewIsland) {
        client.Inventory.StartNewIsland();
        LootManager::Instance().StartNewIsland();
    }
    client.SyncPlayerSessionData();

    const bool hasIsland =
        IslandNumber != 0 ||
        (IsPreMetaSaveGame && client.Inventory.GetResourceInfo(ResourceIds::TotalVictoryPoints).Value() <= 0);
    if (hasIsland)
        enterIsland();
    else
        ui.ShowOstrelProgressionScreen(/*earnedVP=*/0);
    isStateWhole = true;

    if (hasIsland && (IsNewCampaign || IsNewIsland)) {
        IsNewCampaign = IsNewIsland = false;
        SaveGameState();
        CommandController::Instance().StartCampaignIsland();
    }
    if (std::exchange(hasLostSave, false))
        ui.ShowErrorPopup("Error - Save Unreadable");
    LoadingScreen::Instance->FinishLoad();
    Application::ReturnFreeMemory();
}

void Main::enterIsland() {
    UIManager& ui = *UIManager::Instance;
    EventManager::Instance().Raise(GameStartingEvent{});
    EventManager::Instance().Raise(GameStartedEvent{});
    ui.ResourceBar->SetResources(Client::Instance().Inventory.ResourcesInBar);
    if (TimeManager::Instance().GameEnded()) {
        ui.ShowGameResultDialog();
        return;
    }

    ui.InfoToast->SetIgnoreToasts(false);
    if (IsNewIsland) {
        ObjectiveManager::Instance().StartNewIsland();
        OstrelProgressionManager::Instance().StartNewIsland();
    }
    ui.ShowActionMenu();
    TerrainManager::Instance().CheckIfCampaignEndedFromHazards();
}

void Main::EndCampaign() {
    TimeManager::Instance().SetGameEnded(true);
    UIManager::Instance->ShowGameResultDialog();
}

} // namespace Game
