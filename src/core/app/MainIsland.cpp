// The second half of the start-up chain: the island, from the save or from the server, and the start of play.
#include "core/app/Main.h"

#include "core/app/LoadingScreen.h"
#include "core/assets/AsyncLoader.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/SaveFile.h"
#include "core/state/TimeManager.h"
#include "core/util/Log.h"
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
#include "net/commands/ServerReply.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/InfoToast.h"
#include "ui/shell/hud/ResourceBar.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"

#include <fmt/core.h>

#include <optional>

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

constexpr Main::SetAside Unreadable{"unreadable", "Error - Save Unreadable"};
constexpr Main::SetAside OfAnotherPlayer{"another-player", "Error - Save Of Another Player"};
// The server has made a new player of the very device that saved the island, as when its records were emptied.
constexpr Main::SetAside OfForgottenPlayer{"forgotten-by-server", "Error - Save Of Forgotten Player"};

void centerOnHome() {
    const TerrainManager& terrain = TerrainManager::Instance();
    if (const TerrainEntity* base = EntityManager::Instance().TryGetOldestOwnedBaseLocation())
        WorldCoords::CenterCameraOnTile(base->X, base->Y);
    else
        WorldCoords::CenterCameraOnTile(terrain.MapWidth / 2, terrain.MapHeight / 2);
}

} // namespace

void Main::LoadState() {
    WorldCoords::CameraOffset = WorldCoords::GetWorldPositionFromViewportPoint({0.5f, 0.5f}) - Camera::Main()->Position;
    pendingSetAside = nullptr;
    isSaveInTheWay = false;
    if (!saveFile().Exists()) {
        loadWithoutIsland();
        return;
    }

    // A save that the start does not continue is read too, since a new island must not replace another player's.
    struct Read {
        std::string Bytes, Error;
    };
    const auto read = std::make_shared<Read>();
    AsyncLoader::Instance->QueueAsyncLoadText(
        "file://" + saveFile().Path(),
        [read](const auto& asset) {
            read->Error = asset.WWW->Error();
            read->Bytes = asset.WWW->Bytes();
        },
        SaveFile::MaxBytes);
    // Whatever stops the read is a fault of the save, which is then moved aside like any other that cannot be read.
    AsyncLoader::Instance->LoadQueue(
        [read, next = step(&Main::onSaveFileRead)]() mutable { next(read->Bytes, read->Error); },
        [next = step(&Main::onSaveFileRead)](
            const std::exception& failure) mutable { next(std::string(), std::string(failure.what())); });
}

bool Main::continuesIsland() const {
    return !IsNewCampaign && (IsPreMetaSaveGame || (!IsNewIsland && IslandNumber != 0));
}

void Main::onSaveFileRead(const std::string& bytes, const std::string& readError) {
    Client::LogWithSW("read save file");
    bool hasIsland = false;
    try {
        if (!readError.empty())
            throw std::runtime_error(readError);
        // The whole save is read once; only a start that does not continue it reads no more than its owner.
        std::optional<GameState> gameState;
        if (continuesIsland())
            gameState = SaveFile::Parse(bytes);
        const GameState ownerOnly = gameState ? GameState{} : SaveFile::ParseOwner(bytes);
        const GameState& owner = gameState ? *gameState : ownerOnly;
        if (!isOwnSave(owner)) {
            // A damaged record names a stranger too. Only once the server has answered to this player is the save
            // moved out of the way.
            const bool isForgotten = !owner.DeviceId.empty() && owner.DeviceId == Client::Instance().DeviceId;
            Log::Error(isForgotten ? "The server no longer knows the player whose island this device saved"
                                   : "The save belongs to another player");
            pendingSetAside = isForgotten ? &OfForgottenPlayer : &OfAnotherPlayer;
            resetCampaign();
        } else if (gameState) {
            Client::LogWithSW("loaded save file");
            hasIsland = loadGameState(*gameState);
        }
    } catch (const std::exception& failure) {
        // Whatever the fault, the managers before it have taken their parts and the rest have not, so none is kept.
        Log::Error(std::string("The save is unreadable: ") + failure.what());
        setSaveAside(Unreadable);
        resetCampaign();
    }
    hasIsland ? FinishLoadingMap() : loadWithoutIsland();
}

bool Main::isOwnSave(const GameState& owner) const {
    if (owner.PlayerId != 0)
        return owner.PlayerId == Client::Instance().GetPlayerId();
    // Saves older than the question are taken to be the player's, unless the device has just been given a new id. A
    // legacy save is older than the players the server knows, so whoever brings it plays it.
    return !hasMadeDeviceId || IsPreMetaSaveGame;
}

void Main::setSaveAside(const SetAside& setAside) {
    try {
        Log::Error("The save is kept as " + saveFile().MoveAside(setAside.Suffix));
        saveNoticeKey = setAside.NoticeKey;
    } catch (const std::system_error& failure) {
        Log::Error(std::string("The save cannot be moved aside, so nothing is saved: ") + failure.what());
        isSaveInTheWay = true;
        saveNoticeKey = "Error - Save Not Kept";
    }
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
    const auto mapInfo = ReadReply<CampaignMapInfo>(json);
    Client::Instance().ClearRuntimeState();
    Client::Instance().StartNewMap(mapInfo);
    FinishLoadingMap();
}

void Main::buildTerrainView() {
    TerrainViewManager& view = *TerrainViewManager::Instance;
    view.InitializeTerrain();
    Client::LogWithSW("loadGameState terrain view");
    view.LoadArt();
    view.HasDirtyMesh = true;
    view.BuildMesh();
    Client::LogWithSW("loadGameState building meshes");
}

// By now the island is restored or made, so a failure lies in the content or the code rather than in the save, and
// failing the start for it would fail every start after. Only the view of the island, the steps that make a new
// island and the first window are needed; whatever else fails, a handler of an event or a step of its own, costs only
// itself.
void Main::runAfterRestore(std::string_view step, Need need, const std::function<void()>& work) {
    const auto report = [step](const std::exception& failure) {
        Log::Error(fmt::format("The start's {} step failed, and play goes on: {}", step, failure.what()));
    };
    const EventManager::FailureContainment containment(report);
    if (need == Need::Play) {
        work();
        return;
    }
    try {
        work();
    } catch (const std::exception& failure) {
        report(failure);
    }
}

void Main::FinishLoadingMap() {
    runAfterRestore("terrain view", Need::Play, BuildTerrainView);
    // Building an island frees as much as its meshes hold, and the meshes' own lists go once they are drawn.
    Application::ReturnFreeMemory();
    runAfterRestore("camera", Need::Nothing, centerOnHome);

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
    if (const SetAside* setAside = std::exchange(pendingSetAside, nullptr))
        setSaveAside(*setAside);

    runAfterRestore("toast", Need::Nothing, [&] {
        // The toast starts listening when it is first shown.
        ui.InfoToast->SetActive(true);
        ui.InfoToast->SetActive(false);
        ui.InfoToast->SetIgnoreToasts(true);
    });
    if (IsNewCampaign)
        runAfterRestore("new campaign's loot", Need::Play, [] { LootManager::Instance().StartNewGame(); });
    if (IsNewIsland) {
        runAfterRestore("new island's inventory", Need::Play, [&] { client.Inventory.StartNewIsland(); });
        runAfterRestore("new island's loot", Need::Play, [] { LootManager::Instance().StartNewIsland(); });
    }
    runAfterRestore("player's record", Need::Nothing, [&] { client.SyncPlayerSessionData(); });

    const bool hasIsland =
        IslandNumber != 0 ||
        (IsPreMetaSaveGame && client.Inventory.GetResourceInfo(ResourceIds::TotalVictoryPoints).Value() <= 0);
    if (hasIsland)
        enterIsland();
    else
        runAfterRestore("progression screen", Need::Play, [&] { ui.ShowOstrelProgressionScreen(/*earnedVP=*/0); });
    isStateWhole = true;

    // Outside every step: a save whose handler fails is not written, or it would lose that handler's part.
    if (hasIsland && (IsNewCampaign || IsNewIsland)) {
        IsNewCampaign = IsNewIsland = false;
        SaveGameState();
        CommandController::Instance().StartCampaignIsland();
    }
    if (const char* noticeKey = std::exchange(saveNoticeKey, nullptr))
        runAfterRestore("notice", Need::Nothing, [&] { ui.ShowErrorPopup(noticeKey); });
    LoadingScreen::Instance->FinishLoad();
    Application::ReturnFreeMemory();
}

void Main::enterIsland() {
    UIManager& ui = *UIManager::Instance;
    runAfterRestore("game start", Need::Nothing, [] {
        EventManager::Instance().Raise(GameStartingEvent{});
        EventManager::Instance().Raise(GameStartedEvent{});
    });
    runAfterRestore("resource bar", Need::Nothing,
        [&] { ui.ResourceBar->SetResources(Client::Instance().Inventory.ResourcesInBar); });
    if (TimeManager::Instance().GameEnded()) {
        runAfterRestore("result screen", Need::Play, [&] { ui.ShowGameResultDialog(); });
        return;
    }

    runAfterRestore("toast", Need::Nothing, [&] { ui.InfoToast->SetIgnoreToasts(false); });
    if (IsNewIsland) {
        runAfterRestore("new island's objectives", Need::Play, [] { ObjectiveManager::Instance().StartNewIsland(); });
        runAfterRestore(
            "new island's progression", Need::Play, [] { OstrelProgressionManager::Instance().StartNewIsland(); });
    }
    runAfterRestore("HUD", Need::Play, [&] { ui.ShowActionMenu(); });
    runAfterRestore("hazards", Need::Nothing, [] { TerrainManager::Instance().CheckIfCampaignEndedFromHazards(); });
}

void Main::EndCampaign() {
    TimeManager::Instance().SetGameEnded(true);
    UIManager::Instance->ShowGameResultDialog();
}

} // namespace Game
