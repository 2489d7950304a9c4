#pragma once

#include "core/services/GameNamespace.h"
#include "engine/scene/Component.h"
#include "net/link/LinkSettings.h"

#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

namespace Model {
class ContentUpdate;
class SaveFile;
struct GameState;
} // namespace Model

namespace Game {

class GameHost;

// Runs the player's session: the chain of steps that leads up to play, each frame of the model, saving, and what
// happens when the app leaves the foreground.
class Main : public Component {
public:
    // The preference that turns the reminders off when it is 0.
    static constexpr const char* NotificationsEnabledKey = "NotificationsEnabled";

    static inline Main* Instance = nullptr;

    bool HasSavesDisabled = false;
    bool LocalizationTest = false;

    // Play begins once the first three hold.
    bool IsDataLoaded = false;
    bool IsDataAssetsLoaded = false;
    bool IsSessionLoaded = false;
    bool IsPlaying = false;

    bool IsNewCampaign = false;
    bool IsNewIsland = false;
    // 0 between campaigns.
    int32_t IslandNumber = 0;
    // The game goes on from a save that is older than the Ostrel levels.
    bool IsPreMetaSaveGame = false;

    explicit Main(NetLink::LinkSettings linkSettings = {});
    ~Main() override;

    bool IsDownloading() const;

    // Each of these three abandons any start that is under way and runs the whole chain again.
    void RestartSession();
    void StartNewCampaign(int32_t islandNumber);
    void AdvanceToNextIsland();
    void EndCampaign();

    void SaveGameState();
    void LoadState();
    void FinishLoadingMap();

    // Builds the view of the island that the start has restored or made, as FinishLoadingMap's first step. Tests put
    // a failing one in its place.
    std::function<void()> BuildTerrainView = &Main::buildTerrainView;

    void OnServerMismatch();
    // Safe on any thread. A report that reaches the main thread after its connection was replaced is dropped.
    static void OnServerDown(unsigned linkNumber);

    // The time between these two does not count as time away from the game.
    void StartAd();
    void FinishAd();
    void BuildLocalNotes() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focusStatus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

private:
    static constexpr int64_t Never = std::numeric_limits<int64_t>::max();

    // How a save that cannot be continued is renamed, and what the player is told about it.
    struct SetAside {
        const char* Suffix;
        const char* NoticeKey;
    };
    static constexpr SetAside UnreadableSave{"unreadable", "Error - Save Unreadable"};
    // As above, when the file itself could not be read; the notice names why.
    static constexpr SetAside UnopenableSave{"unreadable", "Error - Save Not Readable"};
    static constexpr SetAside SaveOfAnotherPlayer{"another-player", "Error - Save Of Another Player"};
    // The server has made a new player of the very device that saved the island, as when its records were emptied.
    static constexpr SetAside SaveOfForgottenPlayer{"forgotten-by-server", "Error - Save Of Forgotten Player"};

    // What the save on disk turned out to be, as far as this start has read it.
    enum class SaveFinding {
        // Not read, or not there.
        Unread,
        Own,
        // Moved aside once the server has answered to this player and play begins.
        OfAnotherPlayer,
        // As above, when the server no longer knows the player of this very device.
        OfForgottenPlayer,
        // Moved aside, so the next save makes a new file.
        MovedAside,
        // Neither readable nor movable, so nothing is ever saved over it.
        InTheWay,
    };

    // What a start has learned on its way to play. Every start begins with a fresh one, so that nothing one start
    // found out can mislead the next.
    struct StartRecord {
        // Counts the starts, so that a callback of an abandoned one is known.
        unsigned Number = 0;
        SaveFinding Save = SaveFinding::Unread;
        // What the player is told once play begins, and the words that fill it in.
        const char* NoticeKey = nullptr;
        std::string NoticeDetail{};
        bool HasReportedSaveFailure = false;
        // The content failed to load, and this start checks every file's bytes against the manifest.
        bool ChecksContent = false;
    };

    // What a step of the start after the restore needs in order to go on.
    enum class Need {
        // The island cannot be played without it, or a new island would be saved half made: its failure fails the
        // start, before anything is saved.
        Play,
        // Play goes on without it.
        Nothing,
        // A failing handler of an event that it raises fails the step, which deals with it: a save must not be
        // written without one of its parts.
        EveryPart,
    };

    // When a step runs: once the island is restored or made, once the gate lets the player play, or once the model
    // is whole and may be saved.
    enum class Phase { Restored, Playing, Whole };

    struct Step {
        std::string_view Name;
        Phase When;
        Need Needs;
        bool (*Applies)(const Main& main);
        void (*Run)(Main& main);
    };
    // The start after the restore, in order.
    static const Step Steps[];

    // Makes a callback of the chain's next step. It does nothing once this start has been abandoned, and its failure
    // ends in the loading screen's error dialog.
    template <class... Arguments>
    auto step(void (Main::*next)(Arguments...)) {
        return Guard([this, next, number = start.Number](Arguments... arguments) {
            if (number == start.Number)
                attempt([&] { (this->*next)(arguments...); });
        });
    }
    void attempt(const std::function<void()>& work);
    void abandonStart();
    void failStart(const std::exception& failure);
    std::function<void()> restartAction();
    void showServerDown();
    void showGarbledAnswer();
    void showRestartDialog(const std::string& title, const std::string& message, const std::string& button);

    void leaveForIsland(int32_t islandNumber, bool isNewCampaign);
    void loadManifest();
    void loadDatabases();
    void loadDatabaseAssets();
    void runLoadQueue(void (Main::*next)());
    void onAssetsLoaded();
    void connect(bool useReviewServers);
    void requestPlayerSessionSync();
    void onLiveServerVersion(int32_t version);
    void onPlayerSessionData(const std::string& json);
    // The server is taking no new players, and this device is new to it.
    void onRegistrationRefused();
    void sendUnsentStatistics();
    // Nothing when no id can be kept; the player has then been told why.
    std::optional<std::string> chooseDeviceId();

    Model::SaveFile saveFile() const;
    bool continuesIsland() const;
    bool holdsPlayersState() const;
    bool carriesPlayersState() const;
    void onSaveFileRead(const std::string& bytes, const std::string& readError);
    bool isOwnSave(const GameState& owner) const;
    void setSaveAside(const SetAside& setAside, std::string detail = {});
    // Looks again at a save that was in the way, and moves it aside if it is still there and now can be.
    bool isWayClear();
    // False if the record holds no island.
    bool loadGameState(const GameState& gameState);
    void loadWithoutIsland();
    void onIslandInfo(const std::string& json);
    static void buildTerrainView();
    bool hasIsland() const;
    // On an island whose campaign goes on.
    bool isOnIsland() const;
    void runSteps(Phase phase);
    void allowPlayerToPlayIfReady();

    void leaveForeground();
    void returnToForeground();

    const NetLink::LinkSettings linkSettings;
    const std::unique_ptr<GameHost> host;
    std::shared_ptr<ContentUpdate> contentUpdate;
    StartRecord start;
    // Counts the connections to the server, so that a late report of an old one is known.
    unsigned linkNumber = 0;

    // The player whose whole state the model holds: none until play first begins, and while a load is replacing it.
    // Nothing else is ever saved.
    std::optional<int32_t> wholeStateOf;
    // The player whose parts that a game keeps from island to island the model holds. Fetching a new island leaves
    // them be, so that a retry on the way reads no save either.
    std::optional<int32_t> carriedStateOf;
    // The model holds play that the disk does not, since the last save failed or found its way blocked. A restart
    // then goes on from the model, so that what could not be saved is not replaced by an older island or a new one.
    bool isSaveBehind = false;
    bool isSavingState = false;
    float activeTimeSinceLastSave = 0;

    bool hasFocus = true;
    bool isWatchingAd = false;
    // A return to the app from this local time on restarts the session.
    int64_t refreshSessionIdleTime = Never;
};

} // namespace Game
