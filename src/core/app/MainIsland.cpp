// The second half of the start-up chain: the island, from the save or from the server, and the start of play.
#include "core/app/Main.h"

#include "core/app/LoadingScreen.h"
#include "core/assets/AsyncLoader.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/SaveFile.h"
#include "core/state/TimeManager.h"
#include "core/util/DataError.h"
#include "core/util/Log.h"
#include "engine/device/Application.h"
#include "model/economy/StoredState.h"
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

// The system's own words at the end of a failure to read, as in "Permission denied".
std::string systemsWords(const std::string& readError) {
    const size_t colon = readError.rfind(": ");
    return colon == std::string::npos ? readError : readError.substr(colon + 2);
}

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
    // The island that could not be saved is newer than anything on the disk.
    if (continuesIsland() && holdsPlayersState() && isSaveBehind) {
        Client::LogWithSW("the island goes on from the model, which holds more than the save");
        FinishLoadingMap();
        return;
    }
    // A departure from a running game reads no save: the model already holds all that the new island keeps.
    if ((!continuesIsland() && carriesPlayersState()) || !saveFile().Exists()) {
        loadWithoutIsland();
        return;
    }

    // A save that the start does not continue is read too, since a new island must not replace another player's, and
    // it holds what a new island keeps of the last.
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

bool Main::holdsPlayersState() const {
    return wholeStateOf == Client::Instance().GetPlayerId();
}

bool Main::carriesPlayersState() const {
    return carriedStateOf == Client::Instance().GetPlayerId();
}

void Main::onSaveFileRead(const std::string& bytes, const std::string& readError) {
    Client::LogWithSW("read save file");
    bool hasIsland = false;
    try {
        if (!readError.empty())
            throw std::runtime_error(readError);
        const GameState gameState = SaveFile::Parse(bytes);
        if (!isOwnSave(gameState)) {
            // A damaged record names a stranger too. Only once the server has answered to this player is the save
            // moved out of the way.
            const bool isForgotten = !gameState.DeviceId.empty() && gameState.DeviceId == Client::Instance().DeviceId;
            Log::Error(isForgotten ? "The server no longer knows the player whose island this device saved"
                                   : "The save belongs to another player");
            start.Save = isForgotten ? SaveFinding::OfForgottenPlayer : SaveFinding::OfAnotherPlayer;
            resetCampaign();
        } else {
            start.Save = SaveFinding::Own;
            Client::LogWithSW("loaded save file");
            hasIsland = loadGameState(gameState);
        }
    } catch (const std::exception& failure) {
        // Whatever the fault, the managers before it have taken their parts and the rest have not, so none is kept.
        Log::Error(std::string("The save is unreadable: ") + failure.what());
        // A file that the system would not read is the player's to put right, once told why.
        if (readError.empty())
            setSaveAside(UnreadableSave);
        else
            setSaveAside(UnopenableSave, systemsWords(readError));
        resetCampaign();
    }
    hasIsland ? FinishLoadingMap() : loadWithoutIsland();
}

bool Main::isOwnSave(const GameState& owner) const {
    // Saves older than the question are taken to be the player's: one that the device's new id could not name has
    // already been moved aside. A legacy save is older than the players the server knows, so whoever brings it plays
    // it.
    return owner.PlayerId == 0 || owner.PlayerId == Client::Instance().GetPlayerId();
}

void Main::setSaveAside(const SetAside& setAside, std::string detail) {
    try {
        Log::Error("The save is kept as " + saveFile().MoveAside(setAside.Suffix));
        start.Save = SaveFinding::MovedAside;
        start.NoticeKey = setAside.NoticeKey;
        start.NoticeDetail = std::move(detail);
    } catch (const std::system_error& failure) {
        Log::Error(std::string("The save cannot be moved aside, so nothing is saved: ") + failure.what());
        start.Save = SaveFinding::InTheWay;
        start.NoticeKey = "Error - Save Not Kept";
    }
}

bool Main::loadGameState(const GameState& gameState) {
    wholeStateOf.reset();
    carriedStateOf.reset();
    Client::Instance().CurrentVersion = gameState.GameVersion;
    // What a running game keeps from one island to the next, a restarted one takes from the save: every part but
    // the island itself, which the new island's start then clears as it clears a running game's.
    if (!continuesIsland()) {
        SaveFile::Restore(SaveFile::WithoutIsland(gameState));
        return false;
    }
    if (gameState.Terrain.empty())
        return false;
    SaveFile::Restore(gameState);
    // An island without a base is lost, which only play decides, and play records it with the tiles. One whose bases
    // are gone from the save, emptied or of a kind that the content no longer has is damaged.
    if (EntityManager::Instance().GetDomainBuildingsOwnedCount() == 0 &&
        !TerrainManager::Instance().Info.HasLostAllDomain)
        throw DataError("The save holds none of the player's bases");
    return true;
}

void Main::loadWithoutIsland() {
    wholeStateOf.reset();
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

bool Main::hasIsland() const {
    return IslandNumber != 0 ||
           (IsPreMetaSaveGame &&
               Client::Instance().Inventory.GetResourceInfo(ResourceIds::TotalVictoryPoints).Value() <= 0);
}

bool Main::isOnIsland() const {
    return hasIsland() && !TimeManager::Instance().GameEnded();
}

namespace {

bool always(const Main&) {
    return true;
}

} // namespace

// By now the island is restored or made, so a failure lies in the content or the code rather than in the save, and
// failing the start for it would fail every start after. Only the view of the island, the steps that make a new
// island and the first window are needed; whatever else fails, a handler of an event or a step of its own, costs only
// itself. Each step's condition is asked when its turn comes, after the steps before it have run.
const Main::Step Main::Steps[] = {
    {"terrain view", Phase::Restored, Need::Play, always,
        [](Main& main) {
            main.BuildTerrainView();
            // Building an island frees as much as its meshes hold, and the meshes' own lists go once they are drawn.
            Application::ReturnFreeMemory();
        }},
    {"camera", Phase::Restored, Need::Nothing, always, [](Main&) { centerOnHome(); }},

    {"another player's save", Phase::Playing, Need::Nothing,
        [](const Main& main) {
            return main.start.Save == SaveFinding::OfAnotherPlayer || main.start.Save == SaveFinding::OfForgottenPlayer;
        },
        [](Main& main) {
            main.setSaveAside(
                main.start.Save == SaveFinding::OfForgottenPlayer ? SaveOfForgottenPlayer : SaveOfAnotherPlayer);
        }},
    // The toast starts listening when it is first shown.
    {"toast", Phase::Playing, Need::Nothing, always,
        [](Main&) {
            InfoToast& toast = *UIManager::Instance->InfoToast;
            toast.SetActive(true);
            toast.SetActive(false);
            toast.SetIgnoreToasts(true);
        }},
    {"new campaign's loot", Phase::Playing, Need::Play, [](const Main& main) { return main.IsNewCampaign; },
        [](Main&) { LootManager::Instance().StartNewGame(); }},
    {"new island's inventory", Phase::Playing, Need::Play, [](const Main& main) { return main.IsNewIsland; },
        [](Main&) { Client::Instance().Inventory.StartNewIsland(); }},
    {"new island's loot", Phase::Playing, Need::Play, [](const Main& main) { return main.IsNewIsland; },
        [](Main&) { LootManager::Instance().StartNewIsland(); }},
    {"player's record", Phase::Playing, Need::Nothing, always,
        [](Main&) { Client::Instance().SyncPlayerSessionData(); }},
    {"game start", Phase::Playing, Need::Nothing, [](const Main& main) { return main.hasIsland(); },
        [](Main&) {
            EventManager::Instance().Raise(GameStartingEvent{});
            EventManager::Instance().Raise(GameStartedEvent{});
        }},
    {"resource bar", Phase::Playing, Need::Nothing, [](const Main& main) { return main.hasIsland(); },
        [](Main&) { UIManager::Instance->ResourceBar->SetResources(Client::Instance().Inventory.ResourcesInBar); }},
    {"result screen", Phase::Playing, Need::Play,
        [](const Main& main) { return main.hasIsland() && TimeManager::Instance().GameEnded(); },
        [](Main&) { UIManager::Instance->ShowGameResultDialog(); }},
    {"toast", Phase::Playing, Need::Nothing, [](const Main& main) { return main.isOnIsland(); },
        [](Main&) { UIManager::Instance->InfoToast->SetIgnoreToasts(false); }},
    {"new island's objectives", Phase::Playing, Need::Play,
        [](const Main& main) { return main.IsNewIsland && main.isOnIsland(); },
        [](Main&) { ObjectiveManager::Instance().StartNewIsland(); }},
    {"new island's progression", Phase::Playing, Need::Play,
        [](const Main& main) { return main.IsNewIsland && main.isOnIsland(); },
        [](Main&) { OstrelProgressionManager::Instance().StartNewIsland(); }},
    {"HUD", Phase::Playing, Need::Play, [](const Main& main) { return main.isOnIsland(); },
        [](Main&) { UIManager::Instance->ShowActionMenu(); }},
    {"hazards", Phase::Playing, Need::Nothing, [](const Main& main) { return main.isOnIsland(); },
        [](Main&) { TerrainManager::Instance().CheckIfCampaignEndedFromHazards(); }},
    {"progression screen", Phase::Playing, Need::Play, [](const Main& main) { return !main.hasIsland(); },
        [](Main&) { UIManager::Instance->ShowOstrelProgressionScreen(/*earnedVP=*/0); }},

    {"new island's save", Phase::Whole, Need::EveryPart,
        [](const Main& main) { return main.hasIsland() && (main.IsNewCampaign || main.IsNewIsland); },
        [](Main& main) {
            main.IsNewCampaign = main.IsNewIsland = false;
            main.SaveGameState();
            CommandController::Instance().StartCampaignIsland();
        }},
    {"notice", Phase::Whole, Need::Nothing, [](const Main& main) { return main.start.NoticeKey != nullptr; },
        [](Main& main) {
            UIManager::Instance->ShowPopupDialog(Localize("Title Whoops"),
                Localize(std::exchange(main.start.NoticeKey, nullptr), std::exchange(main.start.NoticeDetail, {})),
                Localize("Button Okay"), {});
        }},
};

void Main::runSteps(Phase phase) {
    // Whatever the steps find that the content lacks, such as the ids of a damaged save, is counted rather than
    // logged one by one.
    const StoredState::DropTally tally;
    for (const Step& each : Steps) {
        if (each.When != phase || !each.Applies(*this))
            continue;
        if (each.Needs == Need::EveryPart) {
            each.Run(*this);
            continue;
        }
        EventManager::RunStep([&] { each.Run(*this); },
            [&](const std::exception& failure) {
                Log::Error(fmt::format("The start's {} step failed, and play goes on: {}", each.Name, failure.what()));
            },
            /*isNeeded=*/each.Needs == Need::Play);
    }
}

void Main::FinishLoadingMap() {
    runSteps(Phase::Restored);
    IsDataLoaded = true;
    allowPlayerToPlayIfReady();
}

void Main::allowPlayerToPlayIfReady() {
    if (!IsDataLoaded || !IsSessionLoaded || !IsDataAssetsLoaded || IsPlaying)
        return;
    if (Client::Instance().IsClientOutOfDate()) {
        UIManager::Instance->ShowUpdateGameDialog();
        return;
    }
    IsPlaying = true;
    runSteps(Phase::Playing);
    wholeStateOf = carriedStateOf = Client::Instance().GetPlayerId();
    runSteps(Phase::Whole);
    LoadingScreen::Instance->FinishLoad();
    Application::ReturnFreeMemory();
}

void Main::EndCampaign() {
    TimeManager::Instance().SetGameEnded(true);
    UIManager::Instance->ShowGameResultDialog();
}

} // namespace Game
