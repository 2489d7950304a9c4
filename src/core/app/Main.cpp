/*
 * Carries the session from frame to frame. OnStart sets up the ads and begins the first start;
 * OnFrame advances the model, handles waiting server tasks and decides when to save; the focus,
 * pause and quit handlers save and disconnect. They all save through SaveGameState, which declines
 * or postpones a save when the model's state or the file on disk forbids it. Leaving play sets a
 * deadline in refreshSessionIdleTime, and the return uses it up to choose between a restart and
 * going on.
 */
#include "core/app/Main.h"

#include "core/app/GameHost.h"
#include "core/app/LoadingScreen.h"
#include "core/assets/AsyncLoader.h"
#include "core/data/ContentUpdate.h"
#include "core/data/LocalizationDatabase.h"
#include "core/services/AdManager.h"
#include "core/state/Client.h"
#include "core/state/SaveFile.h"
#include "core/util/DeviceClock.h"
#include "core/util/Log.h"
#include "core/util/Ticks.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/device/Services.h"
#include "engine/scene/FrameTime.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/StatTracker.h"
#include "net/commands/CommandController.h"
#include "ui/shell/UIManager.h"

namespace Game {

namespace {

constexpr float AutosaveIntervalInSeconds = 30;
constexpr int64_t AbsenceBeforeRestart = 60 * TicksPerSecond;
constexpr int64_t SecondsPerHour = TicksPerHour / TicksPerSecond;
constexpr Color NoteIconColor{0, 0.6f, 1, 1};
constexpr const char* SessionDataKey = "SessionData";

} // namespace

Main::Main(NetLink::LinkSettings linkSettings)
    : linkSettings(std::move(linkSettings)), host(std::make_unique<GameHost>(*this)) {}

Main::~Main() {
    // A newer Main may have taken the place already, and the end of an old one must not clear it.
    if (Instance == this)
        Instance = nullptr;
}

void Main::OnCreate() {
    Instance = this;
    LoadingScreen::Instance->SetActive(true);
}

void Main::OnStart() {
    // Found out before the session starts, because saveFile() hands this flag to each SaveFile it
    // makes.
    IsPreMetaSaveGame = SaveFile::DetectLegacy(FileManifest::LocalFilePath);
    if (Preferences::WasReset())
        start.NoticeKey = "Error - Settings Reset";
    Services::Current().Notifications->ClearAll();

    AdManager& ads = *AdManager::Instance;
    ads.OnStartAd = Guard([this] { StartAd(); });
    ads.OnFinishAd = Guard([this] { FinishAd(); });
    ads.InitNetworks(/*requestAd=*/true);

    RestartSession();
}

bool Main::IsDownloading() const {
    return contentUpdate && contentUpdate->IsDownloading();
}

void Main::OnFrame() {
    if (IsDownloading())
        LoadingScreen::Instance->UpdateDownloadProgress(AsyncLoader::Instance->GetDownloadProgress());

    Client& client = Client::Instance();
    if (IsPlaying) {
        if (client.IsLoggingStartup())
            Client::LogWithSW("Main Update Started");
        client.Update();
        client.LogWithSWEnd();
        // Unscaled, so that the game's speed does not change how often it saves. It grows only
        // during play.
        activeTimeSinceLastSave += FrameTime::UnscaledDelta;
    }

    CommandController& commands = CommandController::Instance();
    // Runs before the checks below, so a save that a reply asks for is made in this same frame.
    commands.ProcessTaskQueueOnMainThread();

    const bool replyWantsSave = commands.IsRequestingSave();
    // Asked on every frame, even before play, so a queued save is taken then and does not linger.
    // Being first in the condition, it is also taken when the autosave is due.
    const bool playWantsSave = client.TakeQueuedSave() || activeTimeSinceLastSave >= AutosaveIntervalInSeconds;
    // A reply can have the game saved before play begins; the queue and the timer cannot.
    if (replyWantsSave || (IsPlaying && playWantsSave))
        SaveGameState();
}

SaveFile Main::saveFile() const {
    return {FileManifest::LocalFilePath, IsPreMetaSaveGame};
}

void Main::SaveGameState() {
    // isSavingState stops a save from starting inside another one.
    if (HasSavesDisabled || isSavingState || !holdsPlayersState())
        return;
    if (!isWayClear()) {
        isSaveBehind = true;
        return;
    }

    isSavingState = true;
    // Reset before the attempt, so a failed write is tried again after another 30 seconds of play
    // and not on each frame.
    activeTimeSinceLastSave = 0;
    try {
        saveFile().Write(SaveFile::Capture());
        isSaveBehind = false;
    } catch (const std::exception& failure) {
        isSaveBehind = true;
        Log::Error(std::string("Cannot save the game: ") + failure.what());
        // exchange returns the old value, so only the first failure of a start opens the popup.
        // Later ones are just logged.
        if (!std::exchange(start.HasReportedSaveFailure, true))
            UIManager::Instance->ShowPopupDialog(
                Localize("Title Whoops"), saveFile().DescribeFailure(failure), Localize("Button Okay"), {});
    }
    isSavingState = false;
}

bool Main::isWayClear() {
    // Any other finding leaves the way clear. A file in the way is moved now if it can be, and one
    // that has since gone needs no move.
    if (start.Save != SaveFinding::InTheWay)
        return true;
    if (saveFile().Exists()) {
        try {
            // The move itself happens within this log call, so the line is more than logging.
            Log::Warning("The save that was in the way is kept as " + saveFile().MoveAside(UnreadableSave.Suffix));
        } catch (const std::system_error&) {
            return false;
        }
    }
    start.Save = SaveFinding::MovedAside;
    return true;
}

void Main::OnApplicationFocus(bool focusStatus) {
    // A repeated report of the same focus does nothing.
    if (std::exchange(hasFocus, focusStatus) != focusStatus)
        focusStatus ? returnToForeground() : leaveForeground();
}

void Main::OnApplicationPause(bool pauseStatus) {
    pauseStatus ? leaveForeground() : returnToForeground();
}

void Main::leaveForeground() {
    if (IsPlaying) {
        BuildLocalNotes();
        SaveGameState();
        // Left at 12:00:00, the deadline is 12:01:00: a return at 12:00:59 goes on, one at
        // 12:01:00 restarts the session.
        refreshSessionIdleTime = DeviceClock::LocalTicks() + AbsenceBeforeRestart;
    }
    CommandController::Instance().Disconnect();
}

void Main::returnToForeground() {
    // The deadline is used up here. If focus and pause both report the return, the second finds
    // Never and cannot restart again.
    const bool wasAwayLong = DeviceClock::LocalTicks() >= std::exchange(refreshSessionIdleTime, Never);
    if (wasAwayLong && !isWatchingAd)
        RestartSession();
    else
        CommandController::Instance().ResumeWaitingRequests();
}

void Main::OnApplicationQuit() {
    if (IsPlaying) {
        BuildLocalNotes();
        SaveGameState();
        // Kept on the device for sendUnsentStatistics to send later, as the connection is closed
        // just below.
        if (StatTracker::Instance().HasSessionData())
            Preferences::SetString(SessionDataKey, StatTracker::Instance().EndSessionAndGetData());
    }
    CommandController::Instance().Disconnect();
}

void Main::sendUnsentStatistics() {
    CommandController& commands = CommandController::Instance();
    if (StatTracker::Instance().HasSessionData())
        commands.LogSessionData(StatTracker::Instance().EndSessionAndGetData());

    if (Preferences::HasKey(SessionDataKey)) {
        const std::string keptAtQuit = Preferences::GetString(SessionDataKey);
        // Deleted and flushed before sending, so that a crash in between cannot have the same data
        // sent twice.
        Preferences::DeleteKey(SessionDataKey);
        Preferences::Save();
        commands.LogSessionData(keptAtQuit);
    }
}

void Main::StartAd() {
    isWatchingAd = true;
    refreshSessionIdleTime = Never;
}

// Drops a deadline set while the ad covered the game. A return before this call is held back by
// isWatchingAd, a later one by Never.
void Main::FinishAd() {
    isWatchingAd = false;
    refreshSessionIdleTime = Never;
}

void Main::BuildLocalNotes() const {
    if (!IsPlaying)
        return;

    NotificationService& notifications = *Services::Current().Notifications;
    const std::vector<int>& hours = Client::Instance().CurrentAppVariables->LocalNoteTimesInHours;
    const int count = static_cast<int>(hours.size());
    // Cancelled before the preference is read, so turning reminders off also removes those already
    // scheduled.
    for (int id = 1; id <= count; ++id)
        notifications.Cancel(id);
    if (Preferences::GetInt(NotificationsEnabledKey, 1) == 0)
        return;

    Client::Instance().Upgrades.ScheduleLocalNotes();
    for (int id = 1; id <= count; ++id) {
        const std::string key = Text::Format("LocalNotes Retention{0}", id);
        // Skips only this reminder; later ids are still tried.
        if (!LocalizationDatabase::Instance().HasText(key))
            continue;
        // Ids count from 1 and hours from 0, so id 2 takes hours[1]. A value of 24 there gives 24
        // * 3600 = 86,400 seconds.
        notifications.Schedule({.Id = id,
            .DelayInSeconds = hours[id - 1] * SecondsPerHour,
            .Title = Application::DisplayName(),
            .Text = Localize(key),
            .IconColor = NoteIconColor});
    }
}

} // namespace Game
