// The first half of the start-up chain: content, databases, the server and the player's record.
#include "core/app/Main.h"

#include "core/app/LoadingScreen.h"
#include "core/app/UserStore.h"
#include "core/assets/AsyncLoader.h"
#include "core/assets/AtlasDatabase.h"
#include "core/data/ContentUpdate.h"
#include "core/data/DownloadQueue.h"
#include "core/data/LocalizationDatabase.h"
#include "core/services/AudioManager.h"
#include "core/state/Client.h"
#include "core/state/SaveFile.h"
#include "core/util/Log.h"
#include "core/util/SafeFile.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/StatTracker.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "net/commands/PlayerSessionData.h"
#include "net/commands/ServerReply.h"
#include "net/link/AsyncWebSocketClient.h"
#include "ui/shell/UIManager.h"
#include "view/world/TerrainViewManager.h"

namespace Game {

namespace {

std::string textOr(std::string_view key, std::string_view fallback) {
    return LocalizationDatabase::Instance().GetText(key, fallback);
}

void identifyPlayer(const std::string& playerId) {
    Services& services = Services::Current();
    services.Support->SetPlayerId(playerId);
    services.Analytics->SetCollectionEnabled(true);
    services.Analytics->SetUserId(playerId);
    services.CrashReports->SetUserIdentifier(playerId);
    services.Analytics->LogLogin();
}

} // namespace

void Main::RestartSession() {
    // The old session's unanswered requests go with its transport, or a return to the app would send them again.
    CommandController::Instance().SetNetClient(nullptr, {}, {});
    ++linkNumber;
    if (IsPlaying)
        SaveGameState();
    abandonStart();
    isWatchingAd = false;

    LoadingScreen::Instance->StartLoad();
    TerrainViewManager::Instance->ClearState();
    step (&Main::loadManifest)();
}

void Main::StartNewCampaign(int32_t islandNumber) {
    leaveForIsland(islandNumber, /*isNewCampaign=*/true);
    CommandController::Instance().StartNewCampaign(islandNumber, step(&Main::loadManifest));
}

void Main::AdvanceToNextIsland() {
    leaveForIsland(TerrainManager::Instance().Info.IslandNumber + 1, /*isNewCampaign=*/false);
    CommandController::Instance().AdvanceToNextIsland(step(&Main::loadManifest));
}

void Main::leaveForIsland(int32_t islandNumber, bool isNewCampaign) {
    // What was played since the last save would otherwise be lost to a game closed while the next island loads.
    if (IsPlaying)
        SaveGameState();
    LoadingScreen::Instance->StartLoad();
    abandonStart();
    IsNewCampaign = isNewCampaign;
    IsNewIsland = true;
    IslandNumber = islandNumber;
    IsPreMetaSaveGame = false;
}

void Main::abandonStart() {
    // A save that is in the way stays so until a start reads it again or a save finds the way clear, and what the
    // player has yet to be told waits for the next start that gets to play.
    start = {.Number = start.Number + 1,
        .Save = start.Save == SaveFinding::InTheWay ? SaveFinding::InTheWay : SaveFinding::Unread,
        .NoticeKey = start.NoticeKey,
        .NoticeDetail = start.NoticeDetail};
    contentUpdate = nullptr;
    AsyncLoader::Instance->AbandonAll();
    IsPlaying = IsDataLoaded = IsDataAssetsLoaded = IsSessionLoaded = false;
}

void Main::attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        failStart(failure);
    }
}

void Main::failStart(const std::exception& failure) {
    Log::Error(std::string("Cannot start the game: ") + failure.what());
    // Until the assets are in, whatever fails comes from the content on the disk, which may have been damaged since
    // it arrived. Once in a start, the content is checked against the manifest and what differs is fetched again.
    const bool mayBeDamagedContent = !IsDataAssetsLoaded && !start.ChecksContent;
    abandonStart();
    if (mayBeDamagedContent) {
        Log::Warning("The content is checked against the manifest");
        start.ChecksContent = true;
        step (&Main::loadManifest)();
        return;
    }
    UIManager::Instance->HideWaitingOnServerIcon();

    LoadingScreen& screen = *LoadingScreen::Instance;
    screen.StartLoad();
    // A reply that cannot be read is the server's fault, and asking again may mend it.
    if (dynamic_cast<const UnreadableReply*>(&failure) != nullptr)
        return showGarbledAnswer();
    screen.ShowErrorDialog(textOr("Title Load Error", "Loading Failed"),
        textOr("Label Load Error", "Some of the game's data could not be read. Your island is safe."),
        textOr("Button Try Again", "Try Again"), restartAction());
}

void Main::showGarbledAnswer() {
    showRestartDialog(textOr("Title Server Reply Error", "Garbled Answer"),
        textOr("Label Server Reply Error",
            "The server's answer could not be read, so the game cannot go on with it. Your island is safe. Try again "
            "in a little while."),
        textOr("Button Try Again", "Try Again"));
}

std::function<void()> Main::restartAction() {
    return Guard([this] { RestartSession(); });
}

void Main::loadManifest() {
    Client::Instance().LogWithSWBegin();
    LoadingScreen* screen = LoadingScreen::Instance;
    contentUpdate = ContentUpdate::Start(*AsyncLoader::Instance,
        {
            .SetLoadingState = std::bind_front(&LoadingScreen::SetLoadingState, screen),
            .ShowDownloadInfo = std::bind_front(&LoadingScreen::ShowDownloadInfo, screen),
            .HideDownloadInfo = std::bind_front(&LoadingScreen::HideDownloadInfo, screen),
            .ShowError = [screen, restart = restartAction()](
                             const auto&... texts) { screen->ShowErrorDialog(texts..., restart); },
            .OnFinished = step(&Main::loadDatabases),
        },
        start.ChecksContent);
}

void Main::loadDatabases() {
    LoadingScreen::Instance->SetLoadingState("Label LoadScreen Loading Database", /*canTimeout=*/true);
    Client::LogWithSW("loadDatabases start");

    LocalizationDatabase::Instance().SetLocale("EN", /*forceLoad=*/false);
    if (LocalizationTest)
        LocalizationDatabase::Instance().EnableLocTest();
    Client::Instance().StartDatabaseLoad();

    AtlasDatabase& atlases = *AtlasDatabase::Instance;
    atlases.PrepareForLoad();
    atlases.QueueAsyncLoad("GameArt");
    atlases.QueueAsyncLoad("Icons");
    runLoadQueue(&Main::loadDatabaseAssets);
}

void Main::loadDatabaseAssets() {
    Client::LogWithSW("loadDatabases end");
    AtlasDatabase::Instance->BuildSprites();
    Client::LogWithSW("GameArt Sprites initialized");
    Client::Instance().FinishDatabaseLoad();

    Client::LogWithSW("loadDatabase Assets start");
    TerrainViewManager::Instance->PrepareForLoad();
    AudioManager::Instance->PrepareForLoad();
    runLoadQueue(&Main::onAssetsLoaded);
}

void Main::runLoadQueue(void (Main::*next)()) {
    AsyncLoader::Instance->LoadQueue(step(next), step(&Main::failStart));
}

void Main::onAssetsLoaded() {
    Client::LogWithSW("loadDatabase Assets end");
    IsDataAssetsLoaded = true;
    connect(/*useReviewServers=*/false);
    requestPlayerSessionSync();
    allowPlayerToPlayIfReady();
}

void Main::connect(bool useReviewServers) {
    const std::string& loadBalancer = Client::Instance().CurrentAppVariables->LoadBalancer;
    const unsigned link = ++linkNumber;
    CommandController::Instance().SetNetClient(
        std::make_shared<NetLink::AsyncWebSocketClient>(useReviewServers, loadBalancer, linkSettings),
        Guard([this, link] {
            if (link == linkNumber)
                OnServerMismatch();
        }),
        [link] { OnServerDown(link); });
}

void Main::requestPlayerSessionSync() {
    IsSessionLoaded = false;
    UIManager::Instance->ShowWaitingOnServerIcon();
    LoadingScreen::Instance->SetLoadingState("Label LoadScreen Locating Server", /*canTimeout=*/true);
    CommandController::Instance().GetLiveServerVersion(step(&Main::onLiveServerVersion));
}

void Main::onLiveServerVersion(int32_t version) {
    if (version > PlayerSessionData::SupportedServerVersion) {
        UIManager::Instance->ShowUpdateGameDialog();
        return;
    }
    // A game that is newer than the live server is still under review. Without a review server to go to, the device
    // id stays where it is.
    if (version < PlayerSessionData::SupportedServerVersion) {
        if (linkSettings.ReviewHost.empty() && version == CommandController::FailedServerVersion) {
            // No answer came, so the server is not too old but out of reach.
            showServerDown();
            return;
        }
        if (linkSettings.ReviewHost.empty()) {
            UIManager::Instance->HideWaitingOnServerIcon();
            showRestartDialog(textOr("Title Server Not Ready", "Not Ready Yet"),
                textOr("Label Server Not Ready",
                    "The server is not ready for this version of the game yet. Try again in a little while."),
                textOr("Button Try Again", "Try Again"));
            return;
        }
        connect(/*useReviewServers=*/true);
    }

    LoadingScreen::Instance->SetLoadingState("Label LoadScreen Getting Player Info", /*canTimeout=*/true);
    const std::optional<std::string> deviceId = chooseDeviceId();
    if (!deviceId)
        return;
    Client::Instance().DeviceId = UserStore::GetUUID(*deviceId);
    CommandController::Instance().GetPlayerSessionDataWithUUID(
        Client::Instance().DeviceId, step(&Main::onPlayerSessionData), step(&Main::onRegistrationRefused));
}

std::optional<std::string> Main::chooseDeviceId() {
    // Without its id the device would be registered as a new player, and the island would be lost to it. The save
    // names the id under which the island was last played, and is written again and again where the id is written
    // once, so where the two differ the id is taken to be damaged.
    std::optional<GameState> owner;
    try {
        if (const std::optional<std::string> bytes = SafeFile::Read(saveFile().Path(), SaveFile::MaxBytes))
            owner = SaveFile::ParseOwner(*bytes);
    } catch (const std::exception& failure) {
        Log::Warning(std::string("The save does not say whose it is: ") + failure.what());
    }
    const std::string named = owner ? owner->DeviceId : "";
    const std::optional<std::string> kept = Device::KeptUniqueId();
    if (kept && (*kept == named || !Device::IsWellFormedId(named)))
        return *kept;
    if (Device::IsWellFormedId(named)) {
        Log::Warning("The device id was missing or damaged, and the save's is kept again");
        try {
            Device::KeepUniqueId(named);
        } catch (const std::system_error& failure) {
            // The save still names it next time.
            Log::Error(std::string("Cannot keep the device id: ") + failure.what());
        }
        return named;
    }

    std::string made;
    try {
        made = Device::UniqueId();
    } catch (const std::system_error& failure) {
        // An id that is not kept would make the device a new player at every start.
        Log::Error(std::string("Cannot keep a new device id: ") + failure.what());
        UIManager::Instance->HideWaitingOnServerIcon();
        showRestartDialog(textOr("Title Load Error", "Loading Failed"),
            DownloadFailure::OfWrite(failure, Device::DataPath(Device::IdFileName)).Message(),
            textOr("Button Try Again", "Try Again"));
        return std::nullopt;
    }
    // Every later start, this one's retry too, takes a save that names no player for the player's own, so one that
    // the new id makes a stranger's goes out of the way at once.
    if (owner && owner->PlayerId == 0 && !IsPreMetaSaveGame) {
        Log::Error("The save belongs to the player of a lost device id");
        setSaveAside(SaveOfAnotherPlayer);
    }
    return made;
}

void Main::onPlayerSessionData(const std::string& json) {
    UIManager::Instance->HideWaitingOnServerIcon();
    PlayerSessionData record = PlayerSessionData::Parse(json);

    // The server has a first island ready for every newcomer. Whoever brings a legacy save stays on that save's island
    // instead, and must not have its research and stores replaced.
    const bool staysOnLegacyIsland = IsPreMetaSaveGame && std::exchange(record.IsNewIsland, false);

    // After a departure that never reached the server, the saved island is still the one in play.
    if (record.IsNewIsland)
        IsNewIsland = true;
    else if (record.Map != IslandNumber)
        IsNewIsland = IsNewCampaign = false;
    IslandNumber = record.Map;
    Client::Instance().SetPlayerSessionData(std::move(record));
    identifyPlayer(std::to_string(Client::Instance().GetPlayerId()));
    IsSessionLoaded = true;

    if (staysOnLegacyIsland)
        CommandController::Instance().StartCampaignIsland();
    sendUnsentStatistics();
    StatTracker::Instance().StartSession();
    LoadState();
    allowPlayerToPlayIfReady();
}

void Main::onRegistrationRefused() {
    UIManager::Instance->HideWaitingOnServerIcon();
    showRestartDialog(textOr("Title Server Full", "No Room Yet"),
        textOr("Label Server Full", "The server is taking no new players just now. Try again in a few minutes."),
        textOr("Button Try Again", "Try Again"));
}

void Main::OnServerMismatch() {
    UIManager::Instance->HideWaitingOnServerIcon();
    // A server whose database fails says why, and the player can put that right.
    if (const std::optional<StoreFault>& fault = CommandController::Instance().FaultOfServerStore()) {
        showRestartDialog(textOr("Title Server Store Error", "Server Storage Problem"), fault->Message(),
            textOr("Button Try Again", "Try Again"));
        return;
    }
    // Nothing of the answer was applied, and the next start takes what the player holds from the server again.
    if (CommandController::Instance().UnreadableAnswer())
        return showGarbledAnswer();
    showRestartDialog(
        Localize("Title Server Data Mismatch"), Localize("Label Server Data Mismatch"), Localize("Button Reload"));
}

void Main::OnServerDown(unsigned linkNumber) {
    CommandController::Instance().ScheduleMainThreadTask([linkNumber] {
        if (Instance && Instance->linkNumber == linkNumber)
            Instance->showServerDown();
    });
}

void Main::showServerDown() {
    UIManager::Instance->HideWaitingOnServerIcon();
    if (LocalizationDatabase::Instance().HasText("Title Server Not Found")) {
        showRestartDialog(
            Localize("Title Server Not Found"), Localize("Label Server Not Found"), Localize("Button Try Again"));
    } else {
        showRestartDialog(
            "Server Not Found", "There was a problem finding the server. Try again in a few minutes!", "Try Again");
    }
}

// The game's own popup would lie unseen under the loading screen.
void Main::showRestartDialog(const std::string& title, const std::string& message, const std::string& button) {
    if (LoadingScreen::Instance->IsActive())
        LoadingScreen::Instance->ShowErrorDialog(title, message, button, restartAction());
    else
        UIManager::Instance->ShowPopupDialog(title, message, button, restartAction());
}

} // namespace Game
