/*
 * Runs the whole game against a server of its own and checks how it starts, fails, recovers, saves
 * and departs for the next island. Session gives a test one running game in a folder of its own,
 * and Restarts closes and reopens the game on the same folder. A test moves frames and clock
 * through the driver, bends the server's replies through the wire, then compares the save file,
 * the labels on the screen and the counts of requests. An interception is set up before the frames
 * that send its request and serves it once, which is why a plain retry recovers.
 */
#include "core/app/Main.h"

#include "core/app/LoadingScreen.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/SaveFile.h"
#include "core/state/TimeManager.h"
#include "core/util/DeviceClock.h"
#include "core/util/EnumUtil.h"
#include "core/util/FastRandom.h"
#include "core/util/Json.h"
#include "core/util/ProcessState.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"
#include "drive/Driver.h"
#include "engine/canvas/Inspector.h"
#include "engine/device/Device.h"
#include "engine/device/NotificationSchedule.h"
#include "engine/device/Preferences.h"
#include "model/economy/research/UnlockManager.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/ObjectiveManager.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/StatTracker.h"
#include "model/goals/StoreManager.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "support/EventLog.h"
#include "support/TempFolder.h"
#include "support/game/Wiretap.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace Game {
namespace {

using NetLink::BinaryPayload;
using enum NetLink::CommandResults;
using testing::HasSubstr;

constexpr const char* TryAgain = "LoadingScreen/popupDialog/ConfirmButton";

// Empty when the label is not showing.
std::string textOf(std::string_view name) {
    const SceneObject* object = Inspector::Find(name);
    // A label that is missing and one whose text is empty look the same to the caller, so the
    // checks for no notice hold whether the dialog is gone or was never shown.
    return object ? object->Get<Label>()->Text() : "";
}

// The whole game against a real server, before its first frame.
class Session : public testing::Test {
protected:
    // Main may not exist yet in the first frames, so the condition tests the instance before its
    // flag. A failed ASSERT_TRUE leaves only this helper: the test that called it records the
    // failure and runs on.
    void play() {
        ASSERT_TRUE(driver.RunUntil([] { return Main::Instance && Main::Instance->IsPlaying; }));
    }
    void playIdle() {
        play();
        driver.Frames(10);
    }
    void expectDialog(const char* titleKey) {
        driver.Wait(TryAgain);
        EXPECT_EQ(textOf("LoadingScreen/popupDialog/Title"), Localize(titleKey));
    }
    // Time passes between the two calls, while the game is in the background. An absence of 59
    // seconds leaves the session running, and one of 61 ends it.
    void leaveFor(int seconds) {
        driver.Background();
        driver.Advance(seconds);
        driver.Foreground();
    }
    std::string saved() const { return SafeFile::Read(savePath).value_or(""); }

    // The order of these members matters, as they are built from the top and destroyed from the
    // bottom. The driver needs the folder, the wire needs the driver's server, and the folder has
    // to outlast the game that writes into it.
    TempFolder folder;
    const std::string savePath = folder / "ss/data.qmd";
    Drive::Driver driver{{.DataDir = folder.Path}};
    Wiretap wire{driver.Server()->Host()};
    EventLog<GameStartedEvent> starts;
    EventLog<GameStateSaveEvent> saves;
};

TEST_F(Session, ANewPlayerGetsAnIslandThatARestartBringsBack) {
    playIdle();
    EXPECT_FALSE(LoadingScreen::Instance->IsActive());
    EXPECT_EQ(wire.TimesSent("StartCampaignIsland"), 1);
    EXPECT_EQ(SaveFile::Parse(saved()).Terrain, SaveFile::Capture().Terrain);
    const std::string entities = SaveFile::Capture().EntityManager;

    Main::Instance->RestartSession();
    // Eight frames let the first restart get under way without finishing, and the second must then
    // replace it. Three starts were begun but two requests for session data are counted, one for
    // the first island and one for the last restart, so the abandoned start never came that far.
    driver.Frames(8);
    Main::Instance->RestartSession();
    playIdle();
    EXPECT_EQ(SaveFile::Capture().EntityManager, entities);
    EXPECT_EQ(starts.Count(), 2) << "the abandoned start must not go on";
    EXPECT_EQ(wire.TimesSent("GetPlayerSessionDataWithUUID"), 2);
    EXPECT_EQ(wire.TimesSent("GetCampaignIslandInfo"), 1);
}

TEST_F(Session, AnOlderLiveServerSendsTheGameToTheReviewHost) {
    // Here 13 counts as older, and in the next test 15 counts as newer, so the version that the
    // game expects is 14. These numbers, and the 14 in WithoutAnIslandNothingIsFetchedOrStarted,
    // have to move together with it.
    wire.Replace("GetLiveServerVersion", Success, BinaryPayload().WriteInt32(13));
    play();
    EXPECT_EQ(wire.LastHost(), Wiretap::ReviewHost);
}

TEST_F(Session, ANewerServerOrARecordOfAnotherVersionAsksForAnUpdate) {
    wire.Replace("GetLiveServerVersion", Success, BinaryPayload().WriteInt32(15));
    expectDialog("Title New App Version");
    EXPECT_FALSE(Inspector::Find("LoadingScreen/popupDialog/CloseButton"));
    EXPECT_EQ(wire.TimesSent("GetPlayerSessionDataWithUUID"), 0);

    // The live version is the server's own again, so this start passes the first check and gets as
    // far as the player's record, whose own version of 13 is refused with the same dialog. By then
    // the content is loaded, yet play must not begin.
    wire.Replace("GetPlayerSessionDataWithUUID", Success, BinaryPayload().WriteString(R"({"ServerVersion":13})"));
    Main::Instance->RestartSession();
    expectDialog("Title New App Version");
    EXPECT_TRUE(Main::Instance->IsDataLoaded);
    EXPECT_FALSE(Main::Instance->IsPlaying);
}

TEST_F(Session, EveryFailedStartEndsInADialogThatRecoversAndLeavesTheSaveAlone) {
    playIdle();
    const std::string config = folder / "ConfigData/Resources.json";
    const std::string goodConfig = *SafeFile::Read(config);
    // One way to make a start fail. The mend is needed only where the cause outlasts a single
    // attempt, as a dead server or a damaged file does; an intercepted reply is used up by the
    // first request, so those cases leave it empty.
    struct Case {
        const char* title;
        std::function<void()> spoil, mend = [] {};
    };
    const Case cases[] = {
        {"Title Server Full", [&] { wire.Replace("GetPlayerSessionDataWithUUID", Failure); }},
        {"Title Server Reply Error",
            [&] {
                // Unpacks the server's own reply and packs it again with the record written twice.
                // The result code is kept and the string is well formed, but two JSON documents in
                // a row do not parse as one.
                wire.Edit("GetPlayerSessionDataWithUUID", [](NetLink::Bytes reply) {
                    NetLink::BinaryClientPayload answer(std::move(reply));
                    const std::string record = answer.ReadString();
                    return BinaryPayload()
                        .WriteChar(static_cast<char16_t>(answer.CommandResult))
                        .WriteString(record + record)
                        .GetFinalizedBytes();
                });
            }},
        // A record is taken only from a success.
        {"Title Server Reply Error",
            [&] {
                // The result code comes first in a reply, so a changed first byte leaves a good
                // record behind a result that is not a success. The comma operator makes the
                // change before the bytes are returned.
                wire.Edit("GetPlayerSessionDataWithUUID", [](NetLink::Bytes reply) { return reply[0] = 77, reply; });
            }},
        {"Title Server Reply Error",
            [&] { wire.Edit("GetPlayerSessionDataWithUUID", [](auto) { return NetLink::Bytes{}; }); }},
        {"Title Server Data Mismatch", [&] { wire.Replace("GetPlayerSessionDataWithUUID", InvalidData); }},
        // A server that gives no reason, or one that cannot be read, is a disagreement like any other.
        {"Title Server Data Mismatch", [&] { wire.Replace("GetPlayerSessionDataWithUUID", ServerDown); }},
        {"Title Server Data Mismatch",
            [&] {
                wire.Replace("GetPlayerSessionDataWithUUID", ServerDown, BinaryPayload().WriteString(R"({"File":)"));
            }},
        {"Title Server Not Found", [&] { driver.Server()->Kill(); }, [&] { driver.Server()->Start(); }},
        // Content that fails to load is checked and fetched again once, so this must be damaged twice.
        {"Title Load Error",
            [&] {
                // Each round damages the file while the database label is showing, then waits for
                // the label to go. Without that second wait both rounds could fall into the same
                // load, and the next load would find the content whole.
                for (int time = 0; time < 2; ++time) {
                    driver.RunUntil(
                        [] { return textOf("loadingStateText") == Localize("Label LoadScreen Loading Database"); });
                    SafeFile::Write(config, "[{");
                    driver.RunUntil(
                        [] { return textOf("loadingStateText") != Localize("Label LoadScreen Loading Database"); });
                }
            },
            [&] { SafeFile::Write(config, goodConfig); }},
    };
    for (const Case& c : cases) {
        Main::Instance->RestartSession();
        // Read after the restart, because the restart may write the save itself; what is compared
        // is then the work of the failed start alone.
        const std::string before = saved();
        c.spoil();
        expectDialog(c.title);
        EXPECT_EQ(saved(), before);
        c.mend();
        driver.Tap(TryAgain);
        playIdle();
    }
    EXPECT_EQ(wire.TimesSent("GetCampaignIslandInfo"), 1);
}

TEST_F(Session, ContentChangedOnTheDiskAtItsOwnLengthIsFetchedAgain) {
    playIdle();
    // All three kinds of damage keep the file's length, so a check of the size alone would pass
    // them. The flip is the smallest possible: one bit of the middle byte.
    const auto zeros = [](std::string& bytes) { std::fill(bytes.begin(), bytes.end(), '\0'); };
    const auto flip = [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; };
    const auto noise = [](std::string& bytes) {
        FastRandom random(7);
        for (char& each : bytes)
            each = static_cast<char>(random.Next(256));
    };
    struct Case {
        const char* path;
        std::function<void(std::string&)> spoil;
    };
    const Case cases[] = {{"ConfigData/Resources.json", zeros}, {"ConfigData/Localization-EN.json", zeros},
        {"JsonAtlasData/Icons.json", noise}, {"JsonAtlasData/GameArt.png", flip}, {"Terrain/core.png", zeros}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string path = folder / c.path, good = *SafeFile::Read(path);
        std::string damaged = good;
        c.spoil(damaged);
        SafeFile::Write(path, damaged);
        Main::Instance->RestartSession();
        playIdle();
        EXPECT_EQ(SafeFile::Read(path), good);
        EXPECT_EQ(textOf("ContentText"), "");
    }
}

TEST_F(Session, ABadIslandRecordIsNeverSaved) {
    struct Case {
        const char* record;
        const char* title;
    };
    bool hasStarted = false;
    for (const Case c :
        {Case{R"({"BaseIndex":9999})", "Title Load Error"}, {R"({"BaseIndex":)", "Title Server Reply Error"}}) {
        SCOPED_TRACE(c.record);
        wire.Replace("GetCampaignIslandInfo", Success, BinaryPayload().WriteString(c.record));
        // The first case uses the start that the fixture has already prepared. The next begins by
        // tapping the button of the dialog that the case before it left open. std::exchange
        // returns the old value, so the tap is skipped just once.
        if (std::exchange(hasStarted, true))
            driver.Tap(TryAgain);
        expectDialog(c.title);
        Main::Instance->SaveGameState();
        EXPECT_EQ(saved(), "");
    }
    driver.Tap(TryAgain);
    play();
}

// Hides the event's class, so that one table can hold faults of several events. The destructor has
// to be virtual: the test deletes through this base, and FaultyListener's destructor is what takes
// the handler off again.
struct Fault {
    virtual ~Fault() = default;
    // How often the handlers after the faulty one have run.
    virtual size_t RunsAfter() const = 0;
};

// A handler of one event class that always fails, added after the managers' own handlers and before another.
template <class Event>
class FaultyListener : public Fault {
public:
    FaultyListener() {
        EventManager::Instance().AddListener(this, &FaultyListener::fail);
        after.emplace();
    }
    // Without this the manager would keep a handler of a destroyed object, and the next case would
    // meet this case's fault as well as its own.
    ~FaultyListener() override { EventManager::Instance().RemoveListener(this, &FaultyListener::fail); }
    size_t RunsAfter() const override { return after->Count(); }

private:
    void fail(const Event&) { throw std::out_of_range("no such building"); }

    // Optional, so that its handler can be added in the constructor's body, behind the faulty one.
    // A plain member would be set up before the body runs and would stand in front, where it
    // proves nothing about the handlers that follow a failure.
    std::optional<EventLog<Event>> after;
};

// Gives the table a plain function pointer for each event class. The listener itself is made only
// when its case runs; made with the table, all of the faults would be active in each case.
template <class Event>
std::unique_ptr<Fault> faultyListener() {
    return std::make_unique<FaultyListener<Event>>();
}

TEST_F(Session, AFaultyListenerAtTheStartCostsOnlyItself) {
    playIdle();
    Main::Instance->SaveGameState();
    struct Case {
        const char* start;
        std::unique_ptr<Fault> (*fault)();
        std::function<void()> begin;
    };
    const Case cases[] = {
        {"a continued island", faultyListener<GameStartedEvent>, [] { Main::Instance->RestartSession(); }},
        {"a continued island", faultyListener<GameStartingEvent>, [] { Main::Instance->RestartSession(); }},
        {"a continued island", faultyListener<SyncInitialSessionDataEvent>, [] { Main::Instance->RestartSession(); }},
        {"a new island", faultyListener<GameStartedEvent>, [] { Main::Instance->AdvanceToNextIsland(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const int island = TerrainManager::Instance().Info.IslandNumber;
        const bool isNewIsland = std::string_view(c.start) == "a new island";
        const auto fault = c.fault();
        testing::internal::CaptureStderr();
        c.begin();
        const std::string before = saved();
        play();
        // Read at the first moment of play, before ten more frames can change anything on the
        // disk. A new island must already have been saved by now, while a continued one must not
        // have touched its file.
        const std::string atStart = saved();
        driver.Frames(10);
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_THAT(log, HasSubstr("no such building"));
        EXPECT_EQ(fault->RunsAfter(), 1) << "the handlers after the faulty one run";
        EXPECT_TRUE(Inspector::Find("ActionMenu"));
        EXPECT_FALSE(LoadingScreen::Instance->IsActive());
        EXPECT_FALSE(std::filesystem::exists(savePath + ".unreadable-1"));
        if (isNewIsland) {
            EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, island + 1);
            EXPECT_EQ(SaveFile::Parse(atStart).TerrainInfo, SaveFile::Capture().TerrainInfo) << "saved as it began";
        } else {
            // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both whole saves on a failure.
            EXPECT_TRUE(atStart == before) << "the save is left as it was";
        }

        driver.Advance(3);
        EXPECT_TRUE(Main::Instance->IsPlaying);
        Main::Instance->SaveGameState();
        EXPECT_TRUE(saved() != before) << "the next save is written";
        EXPECT_EQ(SaveFile::Parse(saved()).TimeManager, SaveFile::Capture().TimeManager);
    }
}

TEST_F(Session, AnIslandThatCannotBeShownFailsItsStartUntilTheCauseIsGone) {
    playIdle();
    struct Case {
        const char* start;
        std::function<void()> begin;
        int islandsAhead;
    };
    const Case cases[] = {
        {"a continued island", [] { Main::Instance->RestartSession(); }, 0},
        {"a new island", [] { Main::Instance->AdvanceToNextIsland(); }, 1},
    };
    // The real builder, which each case puts back before its last retry. It has to be back before
    // the case ends, since the failing one refers to attempts, a variable of the loop's body.
    const std::function<void()> build = Main::Instance->BuildTerrainView;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const int island = TerrainManager::Instance().Info.IslandNumber;
        const std::string entities = SaveFile::Capture().EntityManager;
        int attempts = 0;
        Main::Instance->BuildTerrainView = [&] {
            ++attempts;
            throw std::bad_alloc();
        };
        c.begin();
        const std::string before = saved();
        // The first round watches the start that c.begin set off, the second the retry. The
        // counter equals the round's number, so each start tries to build the view just once.
        for (int start = 1; start <= 2; ++start) {
            if (start > 1)
                driver.Tap(TryAgain);
            expectDialog("Title Load Error");
            EXPECT_EQ(attempts, start);
            EXPECT_FALSE(Main::Instance->IsPlaying);
            leaveFor(5);
            EXPECT_TRUE(saved() == before) << "neither the start nor leaving writes the save";
            EXPECT_FALSE(std::filesystem::exists(savePath + ".unreadable-1"));
        }

        Main::Instance->BuildTerrainView = build;
        driver.Tap(TryAgain);
        playIdle();
        EXPECT_TRUE(Inspector::Find("ActionMenu"));
        EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, island + c.islandsAhead);
        if (c.islandsAhead == 0) {
            EXPECT_EQ(SaveFile::Capture().EntityManager, entities) << "the saved island goes on";
        }
    }
}

TEST_F(Session, RetryShowsAfterFiveSecondsOfSilence) {
    wire.Swallow("GetLiveServerVersion");
    // The five seconds are counted from the request, so it must have gone out before the clock is
    // moved. The button is absent at 4.5 seconds and there at 4.5 + 0.5 = 5.
    driver.RunUntil([&] { return wire.TimesSent("GetLiveServerVersion") == 1; });
    driver.Advance(4.5);
    EXPECT_FALSE(Inspector::Find("retryButton"));
    driver.Advance(0.5);
    driver.Tap("retryButton");
    play();
}

TEST_F(Session, ADepartureCountsOnlyIfTheServerTookIt) {
    playIdle();
    Main::Instance->SaveGameState();
    driver.Server()->Kill();
    Main::Instance->AdvanceToNextIsland();
    expectDialog("Title Server Not Found");
    driver.Server()->Start();
    driver.Tap(TryAgain);
    playIdle();
    EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, 1);
    EXPECT_EQ(wire.TimesSent("GetCampaignIslandInfo"), 1) << "the saved island goes on";

    Main::Instance->AdvanceToNextIsland();
    playIdle();
    EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, 2);
    EXPECT_EQ(wire.TimesSent("StartCampaignIsland"), 2);
}

TEST_F(Session, ADepartureReadsNoSaveAndResetsNothing) {
    playIdle();
    driver.Advance(60);
    StatTracker::Instance().IncrementStat(StatTypes::MapObjectivesCompleted);
    const int64_t played = StatTracker::Instance().GetGameStat(StatTypes::TimePlayed);
    // Cut off at the start of a key. If the departure read this file, the player would see a
    // notice, a copy ending in .unreadable-1 would appear and the statistics would be reset; the
    // checks below look for each of these.
    SafeFile::Write(savePath, "{\"");

    Main::Instance->AdvanceToNextIsland();
    playIdle();
    EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, 2);
    EXPECT_EQ(textOf("ContentText"), "");
    EXPECT_FALSE(std::filesystem::exists(savePath + ".unreadable-1"));
    EXPECT_GE(StatTracker::Instance().GetGameStat(StatTypes::TimePlayed), played);
    EXPECT_EQ(StatTracker::Instance().GetGameStat(StatTypes::MapObjectivesCompleted), 1);
    EXPECT_EQ(SaveFile::Parse(saved()).StatTracker, SaveFile::Capture().StatTracker);
}

TEST_F(Session, ARetryOnTheWayToTheNextIslandReadsNoSaveEither) {
    playIdle();
    StatTracker::Instance().IncrementStat(StatTypes::MapObjectivesCompleted);
    SafeFile::Write(savePath, "{\"");

    wire.Swallow("GetCampaignIslandInfo");
    Main::Instance->AdvanceToNextIsland();
    // IsWaitingFor turns false once the swallowed request has gone out. The retry then comes while
    // the game waits for a record that will not arrive.
    ASSERT_TRUE(driver.RunUntil([&] { return !wire.IsWaitingFor("GetCampaignIslandInfo"); }));
    // As the loading screen's Retry does.
    Main::Instance->RestartSession();
    playIdle();
    EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, 2);
    EXPECT_EQ(textOf("ContentText"), "");
    EXPECT_FALSE(std::filesystem::exists(savePath + ".unreadable-1"));
    EXPECT_EQ(StatTracker::Instance().GetGameStat(StatTypes::MapObjectivesCompleted), 1);
}

TEST_F(Session, ASaveThatANewDeviceIdCannotNameIsNeverTakenForThePlayersOwn) {
    playIdle();
    Main::Instance->SaveGameState();
    const int32_t player = Client::Instance().GetPlayerId();
    Main::Instance->RestartSession();
    // Older than saves that name their player.
    GameState ownerless = SaveFile::Parse(saved());
    // With neither player nor device named in it, the save can be tied to its player only through
    // the device's own id, and that file is removed as well.
    ownerless.PlayerId = 0;
    ownerless.DeviceId.clear();
    SafeFile::Write(savePath, Json::Write(ownerless));
    SafeFile::Remove(folder / "device-id");

    // The first start stops before play, and its retry finds the id that it made.
    wire.Replace("GetCampaignIslandInfo", Failure);
    expectDialog("Title Server Reply Error");
    driver.Tap(TryAgain);
    playIdle();
    EXPECT_NE(Client::Instance().GetPlayerId(), player);
    EXPECT_EQ(SafeFile::Read(savePath + ".another-player-1"), Json::Write(ownerless));
    EXPECT_EQ(textOf("ContentText"), Localize("Error - Save Of Another Player"));
    EXPECT_EQ(SaveFile::Parse(saved()).PlayerId, Client::Instance().GetPlayerId());
}

TEST_F(Session, WithoutAnIslandNothingIsFetchedOrStarted) {
    wire.Replace("GetPlayerSessionDataWithUUID", Success, BinaryPayload().WriteString(R"({"ServerVersion":14})"));
    driver.Wait("OstrelProgressionScreen");
    EXPECT_EQ(starts.Count(), 0);
    EXPECT_EQ(wire.TimesSent("GetCampaignIslandInfo"), 0);
    EXPECT_EQ(saved(), "");
}

TEST_F(Session, AnUnreadableSaveIsKeptAsideAndTheIslandStartsAfresh) {
    playIdle();
    Main::Instance->RestartSession();
    GameState damaged = SaveFile::Parse(saved());
    // This part is a JSON text held as a string in the outer JSON. Cutting it short leaves the
    // file itself readable, so the damage is met only when the part is loaded.
    damaged.EntityManager = "{\"";
    SafeFile::Write(savePath, Json::Write(damaged));
    play();
    EXPECT_EQ(SafeFile::Read(savePath + ".unreadable-1"), Json::Write(damaged));
    EXPECT_EQ(wire.TimesSent("GetCampaignIslandInfo"), 2);
    EXPECT_EQ(textOf("ContentText"), Localize("Error - Save Unreadable"));
}

TEST_F(Session, WhateverIsWrongWithTheSaveTheIslandPlaysOnAndNoGoodFileIsLost) {
    namespace fs = std::filesystem;
    playIdle();
    Main::Instance->SaveGameState();
    const std::string good = saved();
    const auto write = [&](const std::function<void(GameState&)>& spoil) {
        GameState save = SaveFile::Parse(good);
        spoil(save);
        SafeFile::Write(savePath, Json::Write(save));
    };
    // Makes a spoiler that swaps the first occurrence of one text in one part of the good save,
    // for instance RuinsD1 for Pagoda1 in EntityManager. The closure copies the texts, as it runs
    // long after edit has returned.
    const auto edit = [&](std::string GameState::*part, std::string from, std::string to) {
        return [=] {
            write([&](GameState& save) {
                std::string& text = save.*part;
                // A text that the save no longer contains would leave the file intact, and the
                // case could pass without testing anything.
                ASSERT_NE(text.find(from), std::string::npos) << from;
                text.replace(text.find(from), from.size(), to);
            });
        };
    };
    const size_t standing = EntityManager::Instance().GetAllStructures().size();
    // One way to damage the save. With setAsideAs given, the file must be moved to the save's path
    // plus that word and -1, as in data.qmd.unreadable-1, and the notice must be shown; with
    // neither, the island must go on silently from what is left.
    struct Case {
        const char* damage;
        std::function<void()> spoil;
        // Empty when the island goes on from the save.
        std::string setAsideAs, notice;
        std::function<void()> check = [] {};
        // What fills in the notice: why the file could not be read.
        std::string why{};
    };
    // Damage to the file, the terrain or the buildings as a whole costs the island. An unknown
    // entry, or a broken store record or list of items, costs just itself, and the island goes on.
    // The town hall is the exception: without it the save counts as unreadable. The 10 MiB of
    // added spaces are still valid JSON, so the size alone has to refuse that file.
    const Case cases[] = {
        {"a folder in its place",
            [&] {
                SafeFile::Remove(savePath);
                // A folder with something in it cannot be removed like a file, and the inner
                // folder lets the check see that it was moved whole.
                fs::create_directories(savePath + "/inside");
            },
            "unreadable", "Error - Save Not Readable",
            [&] { EXPECT_TRUE(fs::exists(savePath + ".unreadable-1/inside")); }, "Is a directory"},
        {"a read error",
            [&] {
                SafeFile::Remove(savePath);
                // Linux lets a process open /proc/self/mem, but a read at offset 0 asks for an
                // address that is not mapped and fails with an input/output error. That gives a
                // failing read without a failing disk.
                fs::create_symlink("/proc/self/mem", savePath);
            },
            "unreadable", "Error - Save Not Readable", [] {}, "Input/output error"},
        {"several times longer than the largest island's save",
            [&] { SafeFile::Write(savePath, good + std::string(size_t{10} << 20, ' ')); }, "unreadable",
            "Error - Save Not Readable", [] {}, "File too large"},
        {"more than memory holds",
            [&] {
                SafeFile::Write(savePath, good);
                // 1 << 40 bytes is one tebibyte. The file grows by a hole, which takes up no
                // blocks on file systems with sparse files, and it has to be refused by its size
                // before memory is set aside for it.
                fs::resize_file(savePath, uintmax_t{1} << 40);
            },
            "unreadable", "Error - Save Not Readable", [] {}, "File too large"},
        {"a damaged part", edit(&GameState::TerrainInfo, "{", "[{"), "unreadable", "Error - Save Unreadable",
            [&] { EXPECT_NE(SafeFile::Read(savePath + ".unreadable-1"), good); }},
        {"another player's island",
            [&] {
                write([](GameState& save) {
                    // Flipping the lowest bit gives a number that surely differs from the player's
                    // own, 6 for 7 and 7 for 6. The device id changes too, so that neither name
                    // ties the save to this player.
                    save.PlayerId ^= 1;
                    save.DeviceId += "-elsewhere";
                });
            },
            "another-player", "Error - Save Of Another Player",
            [&] {
                EXPECT_EQ(SaveFile::Parse(*SafeFile::Read(savePath + ".another-player-1")).Terrain,
                    SaveFile::Parse(good).Terrain);
            }},
        {"a supply that the content lacks",
            edit(&GameState::ObjectiveManager, R"("MapObjective":1,"SupplyId":"")",
                R"("MapObjective":5,"SupplyId":"Amber")"),
            "", "",
            [] {
                EXPECT_TRUE(ResourceDatabase::Instance().GetDefinitionById(ObjectiveManager::Instance().SupplyId()));
            }},
        {"a building that the content lacks", edit(&GameState::EntityManager, "RuinsD1", "Pagoda1"), "", "",
            [&] { EXPECT_EQ(EntityManager::Instance().GetAllStructures().size(), standing - 1); }},
        {"a town hall that the content lacks", edit(&GameState::EntityManager, "TownHall1", "Pagoda1"), "unreadable",
            "Error - Save Unreadable"},
        {"no buildings at all", [&] { write([](GameState& save) { save.EntityManager = "{}"; }); }, "unreadable",
            "Error - Save Unreadable"},
        {"an empty list of buildings",
            [&] { write([](GameState& save) { save.EntityManager = R"({"Structures":"[]"})"; }); }, "unreadable",
            "Error - Save Unreadable"},
        {"buildings emptied to nothing",
            [&] { write([](GameState& save) { save.EntityManager = R"({"Structures":"[{},{}]"})"; }); }, "unreadable",
            "Error - Save Unreadable"},
        {"half of the tiles",
            [&] {
                write([](GameState& save) {
                    // The search runs backwards from the middle to a comma between two tiles, so
                    // the cut list is still valid JSON and only its number of tiles is wrong. The
                    // 17 characters of [{a},{b},{c},{d}] are searched from 17 / 2 = 8, where a
                    // comma stands, and leave [{a},{b}].
                    save.Terrain.resize(save.Terrain.rfind(",{", save.Terrain.size() / 2));
                    save.Terrain += ']';
                });
            },
            "unreadable", "Error - Save Unreadable"},
        {"plans and tutorials that the content lacks",
            [&] {
                write([](GameState& save) {
                    // Four entries become two: the unknown plan is dropped, and the one listed
                    // twice is kept in its first place.
                    save.LootManager = R"({"DroppedPlans":["Telepathy1","House1","Settling1","House1"]})";
                    save.TutorialManager = R"({"CompletedTutorials":["Telepathy","Telepathy"]})";
                });
            },
            "", "",
            [] {
                const GameState now = SaveFile::Capture();
                EXPECT_THAT(now.LootManager, HasSubstr(R"("DroppedPlans":["House1","Settling1"])"));
                EXPECT_THAT(now.TutorialManager, HasSubstr(R"("CompletedTutorials":[])"));
            }},
        {"damaged campaign flags of old",
            [&] { write([](GameState& save) { save.WinningConditionsManager = "{\""; }); }},
        {"an unlock that the content lacks",
            edit(&GameState::UnlockManager, R"("Scouting1")", R"("Scouting1","Telepathy1")")},
        {"a research that the content lacks",
            edit(&GameState::UpgradeEntity, R"("UpgradeBeingResearched":"","ResearchedUpgrades":[)",
                R"("UpgradeBeingResearched":"Telepathy2","ResearchedUpgrades":["Telepathy1",)")},
        {"a key listed twice",
            edit(&GameState::UnlockManager, R"("StructuresBuilt":[)", R"("StructuresBuilt":["House1","House1")"), "",
            "", [] { EXPECT_TRUE(UnlockManager::Instance().HasBuiltStructure("House1")); }},
        {"a damaged store record", edit(&GameState::StoreManager, "{", "[")},
        {"damaged items", edit(&GameState::InventoryEntity, R"("Items":[)", R"("Items":7,"Was":[)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        const int islandsFetched = wire.TimesSent("GetCampaignIslandInfo");
        Main::Instance->RestartSession();
        // Spoilt after the restart has been called, because a last save by the session that is
        // ending could otherwise cover the damage.
        c.spoil();
        playIdle();
        c.check();
        const std::string aside = savePath + "." + c.setAsideAs + "-1";
        if (c.setAsideAs.empty()) {
            EXPECT_EQ(wire.TimesSent("GetCampaignIslandInfo"), islandsFetched) << "the island goes on";
            EXPECT_EQ(textOf("ContentText"), "");
        } else {
            // symlink_status looks at the entry itself and does not follow it, as the thing set
            // aside may be a link.
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
            EXPECT_EQ(textOf("ContentText"), Localize(c.notice, c.why));
            driver.Tap("ConfirmButton");
            fs::remove_all(aside);
        }
        EXPECT_FALSE(TerrainManager::Instance().Info.HasLostAllDomain) << "a damaged save is not a lost island";
        // The clock runs, and hands each second out once.
        driver.Advance(3);
        EXPECT_GE(TimeManager::Instance().LastUpdateTimeInTicks(), Client::Instance().CurrentTicks - TicksPerSecond);
        EXPECT_TRUE(Main::Instance->IsPlaying);

        Main::Instance->RestartSession();
        SafeFile::Write(savePath, good);
        playIdle();
    }
}

TEST_F(Session, ALongDamagedListInTheSaveCostsALineInTheLog) {
    playIdle();
    Main::Instance->SaveGameState();
    const size_t standing = EntityManager::Instance().GetAllStructures().size();
    Main::Instance->RestartSession();
    GameState save = SaveFile::Parse(saved());
    constexpr int Count = 100000;
    // Adds to the list that begins with start.
    const auto fill = [](std::string& part, const std::string& start, const auto& element) {
        const size_t at = part.find(start);
        ASSERT_NE(at, std::string::npos) << start;
        std::string added;
        for (int i = 0; i < Count; ++i)
            added += element(i) + ",";
        // The added text ends in a comma that joins it to the elements already there. In an empty
        // list nothing follows, and the comma would break the JSON, so it is taken off.
        if (part[at + start.size()] == ']')
            added.pop_back();
        part.insert(at + start.size(), added);
    };
    // Structures is a list written as a string inside its part, hence the quote before the
    // bracket. The empty objects hold no quotes of their own and need no escaping there.
    fill(save.EntityManager, R"("Structures":"[)", [](int) { return std::string("{}"); });
    fill(save.InventoryEntity, R"("Items":[)", [](int) { return std::string("{}"); });
    fill(save.UnlockManager, R"("StructuresBuilt":[)", [](int i) { return Text::Format("\"Pagoda{0}\"", i); });
    SafeFile::Write(savePath, Json::Write(save));

    testing::internal::CaptureStderr();
    playIdle();
    const std::vector<std::string> lines = Text::Split(testing::internal::GetCapturedStderr(), '\n');
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("Pagoda") != line.npos; }), 1);
    // Three lists were filled, so this allows one line for each, where a line for each element
    // would make 300000.
    EXPECT_LE(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("Dropped") != line.npos; }), 3);
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("not found") != line.npos; }), 0);
    EXPECT_EQ(EntityManager::Instance().GetAllStructures().size(), standing);
    EXPECT_FALSE(std::filesystem::exists(savePath + ".unreadable-1"));
}

TEST_F(Session, AnIslandLostInPlayIsStillLostAfterARestart) {
    playIdle();
    Main::Instance->SaveGameState();
    Main::Instance->RestartSession();
    GameState lost = SaveFile::Parse(saved());
    // Without the flag below, an empty list of buildings counts as damage and the save is set
    // aside. With it, the same list is what a lost island looks like, and it must be kept.
    lost.EntityManager = R"({"Structures":"[]"})";
    const std::string flag = R"("HasLostAllDomain":false)";
    ASSERT_NE(lost.TerrainInfo.find(flag), std::string::npos);
    lost.TerrainInfo.replace(lost.TerrainInfo.find(flag), flag.size(), R"("HasLostAllDomain":true)");
    SafeFile::Write(savePath, Json::Write(lost));
    playIdle();
    EXPECT_FALSE(std::filesystem::exists(savePath + ".unreadable-1"));
    EXPECT_TRUE(TerrainManager::Instance().Info.HasLostAllDomain);
    EXPECT_EQ(textOf("GenericDialog/Title"), Localize("Title Lost All Domain"));
}

// Keeps even the owner from renaming what is in a folder, for as long as it lives.
class Immutable {
public:
    explicit Immutable(const std::string& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        isSet = setFlag(true);
    }
    Immutable(const Immutable&) = delete;
    // The flag goes before the descriptor that is needed to clear it. Left set, it would keep the
    // test's folder from being emptied and removed.
    ~Immutable() {
        setFlag(false);
        close(descriptor);
    }
    bool IsSet() const { return isSet; }

private:
    bool setFlag(bool on) const {
        // Reads the flags first and changes a single bit, so that the folder's other attributes
        // stay as they were. Setting this one takes a privileged user and a file system that
        // supports it, hence the result.
        int flags = 0;
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }

    const int descriptor;
    bool isSet = false;
};

// The player sees what is wrong with the server's database and what to do about it, and neither it nor the save is
// written until it is mended.
TEST_F(Session, AServerWhoseDatabaseIsDamagedSaysSoAndGoesOnOnceItIsMended) {
    playIdle();
    Main::Instance->SaveGameState();
    const std::string good = saved(), database = folder / "server.db";
    const int32_t player = Client::Instance().GetPlayerId();
    // The server must have let go of its database before the file is read and replaced, so a
    // failed stop ends the test here.
    ASSERT_TRUE(driver.Server()->Stop());
    const std::string records = *SafeFile::Read(database), damaged(records.size(), 'x');
    SafeFile::Write(database, damaged);
    driver.Server()->Start();

    Main::Instance->RestartSession();
    expectDialog("Title Server Store Error");
    EXPECT_EQ(textOf("LoadingScreen/popupDialog/ContentText"),
        Localize("Label Server Store Damaged", database, "file is not a database"));
    driver.Frames(60);
    EXPECT_EQ(SafeFile::Read(database), damaged);
    EXPECT_EQ(saved(), good);

    // The file is put back under the running server, so the retry alone has to be enough, without
    // starting the server again.
    SafeFile::Write(database, records);
    driver.Tap(TryAgain);
    playIdle();
    EXPECT_EQ(Client::Instance().GetPlayerId(), player);
    EXPECT_EQ(SaveFile::Capture().EntityManager, SaveFile::Parse(good).EntityManager);
}

TEST_F(Session, ASaveThatCanBeNeitherReadNorMovedAsideIsNeverWrittenOverAndEverySaveLooksAgain) {
    playIdle();
    Main::Instance->RestartSession();
    SafeFile::Remove(savePath);
    std::filesystem::create_symlink("/proc/self/mem", savePath);
    StatTracker& stats = StatTracker::Instance();
    {
        // Lives until the end of this block. Until then no entry of the folder can be renamed,
        // removed or added, so the bad file can be neither moved aside nor replaced.
        const Immutable folderOfSave(folder / "ss");
        if (!folderOfSave.IsSet())
            GTEST_SKIP() << "this file system or user cannot make a folder immutable";
        playIdle();
        EXPECT_EQ(textOf("ContentText"), Localize("Error - Save Not Kept"));
        driver.Tap("ConfirmButton");
        stats.IncrementStat(StatTypes::MapObjectivesCompleted);
        Main::Instance->SaveGameState();
        EXPECT_EQ(std::filesystem::read_symlink(savePath), "/proc/self/mem");

        // The island that could not be saved is the one that a restart goes on with.
        const int islandsFetched = wire.TimesSent("GetCampaignIslandInfo");
        const std::string entities = SaveFile::Capture().EntityManager;
        Main::Instance->RestartSession();
        playIdle();
        EXPECT_EQ(wire.TimesSent("GetCampaignIslandInfo"), islandsFetched);
        EXPECT_EQ(SaveFile::Capture().EntityManager, entities);
        EXPECT_EQ(stats.GetGameStat(StatTypes::MapObjectivesCompleted), 1);
        EXPECT_EQ(std::filesystem::read_symlink(savePath), "/proc/self/mem");
    }
    // Once it can be moved, the next save moves it aside and is written.
    Main::Instance->SaveGameState();
    EXPECT_EQ(std::filesystem::read_symlink(savePath + ".unreadable-1"), "/proc/self/mem");
    EXPECT_EQ(SaveFile::Parse(saved()).StatTracker, SaveFile::Capture().StatTracker);
    Main::Instance->RestartSession();
    playIdle();
    EXPECT_EQ(stats.GetGameStat(StatTypes::MapObjectivesCompleted), 1);
    EXPECT_EQ(textOf("ContentText"), "");
    EXPECT_TRUE(Main::Instance->IsPlaying);
}

TEST_F(Session, TheIslandStaysWithItsPlayerWhateverHappensToTheDeviceId) {
    namespace fs = std::filesystem;
    playIdle();
    Main::Instance->SaveGameState();
    const std::string good = saved(), idPath = folder / "device-id", goodId = *SafeFile::Read(idPath);
    const int32_t player = Client::Instance().GetPlayerId();
    std::string otherId = goodId;
    // Another id that is just as well formed: the first digit becomes 0, or 1 if it was 0 already.
    otherId[0] = otherId[0] == '0' ? '1' : '0';
    // Puts a folder where the id's file belongs. It is not empty, so it cannot be cleared away as
    // a file or an empty folder could.
    const auto plantFolder = [&] {
        SafeFile::Remove(idPath);
        fs::create_directories(idPath + "/inside");
    };
    // What a case should come to. The first two keep the player, the second without being able to
    // write the id; the next two begin as a new player and set the old save aside under different
    // names; the last stops the start until the obstacle is gone.
    enum class Outcome { KeepsIsland, KeepsIslandWithoutTheFile, IsAnotherPlayer, IsForgotten, IsInTheWay };
    struct Case {
        const char* damage;
        std::function<void()> spoil;
        Outcome outcome;
    };
    const Case cases[] = {
        {"missing", [&] { SafeFile::Remove(idPath); }, Outcome::KeepsIsland},
        {"empty", [&] { SafeFile::Write(idPath, ""); }, Outcome::KeepsIsland},
        {"malformed", [&] { SafeFile::Write(idPath, goodId.substr(0, 31) + "z\n"); }, Outcome::KeepsIsland},
        {"a folder in its place", plantFolder, Outcome::KeepsIslandWithoutTheFile},
        // The save names the device's id, and is taken at its word.
        {"one digit changed", [&] { SafeFile::Write(idPath, otherId); }, Outcome::KeepsIsland},
        {"another player's, with a save that names none",
            [&] {
                SafeFile::Write(idPath, otherId);
                GameState unnamed = SaveFile::Parse(good);
                unnamed.DeviceId.clear();
                SafeFile::Write(savePath, Json::Write(unnamed));
            },
            Outcome::IsAnotherPlayer},
        {"forgotten by the server",
            [&] {
                driver.Server()->Kill();
                // The two further files belong to the database, and its write-ahead log can hold
                // records that have not reached it yet, so the player is surely forgotten only
                // when all three are gone.
                for (const char* file : {"server.db", "server.db-wal", "server.db-shm"})
                    SafeFile::Remove(folder / file);
                driver.Server()->Start();
            },
            Outcome::IsForgotten},
        {"a folder in its place and no save to name it",
            [&] {
                plantFolder();
                SafeFile::Remove(savePath);
            },
            Outcome::IsInTheWay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Main::Instance->RestartSession();
        SafeFile::Write(savePath, good);
        fs::remove_all(idPath);
        SafeFile::Write(idPath, goodId);
        c.spoil();
        const bool isForgotten = c.outcome == Outcome::IsForgotten;
        const std::string aside = savePath + (isForgotten ? ".forgotten-by-server-1" : ".another-player-1");
        if (c.outcome == Outcome::IsInTheWay) {
            // A new id that cannot be kept would register the device afresh at every start.
            const int sessions = wire.TimesSent("GetPlayerSessionDataWithUUID");
            expectDialog("Title Load Error");
            EXPECT_EQ(
                textOf("LoadingScreen/popupDialog/ContentText"), Localize("Label File Download Blocked Error", idPath));
            driver.Frames(60);
            EXPECT_EQ(wire.TimesSent("GetPlayerSessionDataWithUUID"), sessions);
            fs::remove_all(idPath);
            driver.Tap(TryAgain);
            playIdle();
            EXPECT_NE(Client::Instance().GetPlayerId(), player);
            EXPECT_TRUE(Device::IsWellFormedId(Text::Trim(SafeFile::Read(idPath).value_or(""))));
        } else if (c.outcome != Outcome::IsAnotherPlayer && !isForgotten) {
            playIdle();
            EXPECT_EQ(Client::Instance().GetPlayerId(), player);
            if (c.outcome == Outcome::KeepsIsland)
                EXPECT_EQ(SafeFile::Read(idPath), goodId);
            else
                EXPECT_TRUE(fs::exists(idPath + "/inside"));
            EXPECT_EQ(SaveFile::Capture().EntityManager, SaveFile::Parse(good).EntityManager);
            EXPECT_FALSE(fs::exists(aside));
            EXPECT_EQ(textOf("ContentText"), "");
        } else {
            playIdle();
            EXPECT_NE(Client::Instance().GetPlayerId(), player);
            EXPECT_EQ(SaveFile::Parse(SafeFile::Read(aside).value_or("")).Terrain, SaveFile::Parse(good).Terrain);
            EXPECT_EQ(textOf("ContentText"),
                Localize(isForgotten ? "Error - Save Of Forgotten Player" : "Error - Save Of Another Player"));
            driver.Tap("ConfirmButton");
            fs::remove(aside);
        }
        EXPECT_EQ(SaveFile::Parse(saved()).PlayerId, Client::Instance().GetPlayerId());
    }
}

TEST_F(Session, WithoutAReviewHostAnOlderOrSilentServerIsNotAskedForThePlayer) {
    Wiretap withoutReview(driver.Server()->Host(), "");
    struct Case {
        const char* reply;
        std::function<void()> intercept;
        const char* titleKey;
    };
    const Case cases[] = {
        {"an older version",
            [&] { withoutReview.Replace("GetLiveServerVersion", Success, BinaryPayload().WriteInt32(13)); },
            "Title Server Not Ready"},
        {"a failure", [&] { withoutReview.Replace("GetLiveServerVersion", Failure); }, "Title Server Not Found"},
        {"none in time", [&] { withoutReview.TimeOut("GetLiveServerVersion"); }, "Title Server Not Found"},
    };
    bool hasStarted = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const int asked = withoutReview.TimesSent("GetPlayerSessionDataWithUUID");
        c.intercept();
        if (std::exchange(hasStarted, true))
            Main::Instance->RestartSession();
        expectDialog(c.titleKey);
        EXPECT_EQ(withoutReview.TimesSent("GetPlayerSessionDataWithUUID"), asked);
        driver.Tap(TryAgain);
        play();
    }
}

TEST_F(Session, AServerDownReportOfAnEarlierConnectionIsDropped) {
    playIdle();
    // The connection ends between frames, so its report is still queued when the next start begins.
    CommandController& commands = CommandController::Instance();
    wire.TimeOut("GetLiveServerVersion");
    commands.GetLiveServerVersion([](int32_t) {});
    // Waits in real time and runs no frames, because a frame could take the report from the queue
    // before the restart. The limit of 2000 rounds of 5 milliseconds is ten seconds.
    for (int waited = 0; wire.IsWaitingFor("GetLiveServerVersion") || !commands.HasQueuedTasks(); ++waited) {
        ASSERT_LT(waited, 2000) << "the connection never reported that it ended";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Main::Instance->RestartSession();
    ASSERT_TRUE(driver.RunUntil([&] { return !commands.HasQueuedTasks(); }));
    EXPECT_EQ(textOf("LoadingScreen/popupDialog/Title"), "");
    playIdle();
    EXPECT_EQ(textOf("ContentText"), "");
}

TEST_F(Session, SavesEveryThirtySecondsAndOnRequestAndReportsAFailureOnce) {
    playIdle();
    Main::Instance->SaveGameState();
    const size_t before = saves.Count();
    // At sixty frames to the second this stops after 29 seconds, one short of the save. The next
    // two seconds cross the thirtieth, and they must bring just one.
    driver.Frames(29 * 60);
    EXPECT_EQ(saves.Count(), before);
    driver.Frames(2 * 60);
    EXPECT_EQ(saves.Count(), before + 1);
    Client::Instance().QueueSave();
    driver.Frames(3);
    EXPECT_EQ(saves.Count(), before + 2);

    const std::string obstacle = folder / "ss/data_temp.qmd", good = saved();
    // The save is written to this temporary file first. A folder of that name with something in it
    // cannot be opened or replaced as a file, so each save fails while it stands.
    std::filesystem::create_directories(obstacle + "/in the way");
    Main::Instance->SaveGameState();
    EXPECT_EQ(textOf("ContentText"), Localize("Error - Save Blocked", obstacle));
    driver.Tap("ConfirmButton");
    driver.Advance(5);
    Main::Instance->SaveGameState();
    EXPECT_EQ(textOf("ContentText"), "");
    EXPECT_EQ(saved(), good);

    std::filesystem::remove_all(obstacle);
    Main::Instance->SaveGameState();
    EXPECT_NE(saved(), good);
}

TEST_F(Session, OnlyAMinuteAwayRestartsItAndNeverDuringAnAd) {
    playIdle();
    // 59 and 61 seconds lie on either side of the minute. The 600 in between would be more than
    // enough, but an ad is open.
    leaveFor(59);
    EXPECT_TRUE(Main::Instance->IsPlaying);
    Main::Instance->StartAd();
    leaveFor(600);
    Main::Instance->FinishAd();
    EXPECT_TRUE(Main::Instance->IsPlaying);
    leaveFor(61);
    EXPECT_FALSE(Main::Instance->IsPlaying);

    // Leaving in the middle of a start only drops the connection.
    const size_t before = saves.Count();
    wire.Swallow("GetLiveServerVersion");
    // The first request belonged to the first start, and the second shows that the restart brought
    // on by the 61 seconds has begun.
    driver.RunUntil([&] { return wire.TimesSent("GetLiveServerVersion") == 2; });
    leaveFor(600);
    EXPECT_EQ(saves.Count(), before);
    play();
    EXPECT_EQ(starts.Count(), 2);
}

TEST_F(Session, ARestartNeverSendsTheOldSessionsRequestsAgain) {
    playIdle();
    // The request is left without an answer, so it is still open when the session ends. Sending it
    // again in the new session would count as a second one.
    wire.Swallow("LogRateGame");
    CommandController::Instance().LogRateGame(1);
    driver.RunUntil([&] { return wire.TimesSent("LogRateGame") == 1; });
    leaveFor(61);
    playIdle();
    EXPECT_EQ(wire.TimesSent("LogRateGame"), 1);
}

TEST_F(Session, ALegacySaveIsPlayedOnUntilANewCampaignBegins) {
    playIdle();
    const std::string entities = SaveFile::Capture().EntityManager, legacyPath = folder / "ss/data.json";
    Main::Instance->RestartSession();
    // The same save under the old name stands for a legacy one. The game is already running, so
    // its flag is set by hand from what the folder now holds.
    std::filesystem::rename(savePath, legacyPath);
    Main::Instance->IsPreMetaSaveGame = SaveFile::DetectLegacy(folder.Path);
    playIdle();
    Main::Instance->SaveGameState();
    EXPECT_EQ(SaveFile::Parse(*SafeFile::Read(legacyPath)).EntityManager, entities);
    EXPECT_EQ(saved(), "");

    Main::Instance->RestartSession();
    SafeFile::Write(legacyPath, R"({"GameVersion": 5})");
    playIdle();
    EXPECT_EQ(wire.TimesSent("StartNewCampaign"), 1) << "a legacy save without an island begins a campaign";
    EXPECT_EQ(wire.TimesSent("StartCampaignIsland"), 2);
    EXPECT_FALSE(SaveFile::DetectLegacy(folder.Path));
    EXPECT_NE(saved(), "");
}

TEST_F(Session, LeavingSchedulesRemindersUnlessTheyAreOff) {
    playIdle();
    driver.Background();
    const std::vector<int>& hours = Client::Instance().CurrentAppVariables->LocalNoteTimesInHours;
    const auto notes = NotificationSchedule::Read();
    ASSERT_EQ(notes.size(), hours.size());
    // The second note, at index 1, carries the number 2 and falls hours[1] hours from now. The
    // times can be compared exactly because FixedDay froze the clock, so none passes between the
    // scheduling and this line.
    EXPECT_THAT(notes.at(1), testing::FieldsAre(2, DeviceClock::UtcTicks() + hours[1] * TicksPerHour, "Ostrel",
                                 Localize("LocalNotes Retention2"), "bell", "#0099FFFF"));

    Preferences::SetInt("NotificationsEnabled", 0);
    // With the setting off, building the notes also has to take back those that leaving has just
    // scheduled.
    Main::Instance->BuildLocalNotes();
    EXPECT_TRUE(NotificationSchedule::Read().empty());
}

TEST_F(Session, StatisticsKeptAtQuitAreSentOnce) {
    Preferences::SetString("SessionData", "Old,1,");
    playIdle();
    EXPECT_EQ(wire.TimesSent("LogSessionData"), 1);
    EXPECT_FALSE(Preferences::HasKey("SessionData"));

    StatTracker::Instance().AddSessionData("Taps", 3);
    driver.Quit();
    EXPECT_THAT(SafeFile::Read(folder / Preferences::FileName).value(),
        testing::AllOf(HasSubstr("ActiveMins,0,"), HasSubstr("Taps,3,")));
}

TEST_F(Session, TheDownloadPanelShowsAClampedFigure) {
    LoadingScreen& screen = *LoadingScreen::Instance;
    screen.ShowDownloadInfo("Downloading files...", 0);
    struct Case {
        float percentage;
        const char* text;
        float fill;
    };
    // 5 percent fills 5 / 100 = 0.05 of the bar. 150 is held at 100 and fills it, and -1 leaves it
    // empty.
    for (const Case c : {Case{5, "5.00%", 0.05f}, {-1, "", 0}, {150, "100.00%", 1}}) {
        screen.UpdateDownloadProgress(c.percentage);
        EXPECT_EQ(textOf("downloadProgressText"), c.text);
        EXPECT_FLOAT_EQ(screen.Object().Find("downloadFill")->Get<Element>()->FillAmount, c.fill);
    }
}

// The game as a player runs it: closed and started again on the same folder, as a new process would.
class Restarts : public testing::Test {
protected:
    // The wire goes first, as it taps the server of the game, and the game goes before
    // ProcessState::Reset, so that the old one does not run on over state that has been cleared.
    // Only the folder is carried over, as it would be to a new process.
    void launch() {
        wire.reset();
        game.reset();
        ProcessState::Reset();
        game.emplace(LaunchOptions{.DataDir = folder.Path});
        wire.emplace(game->Server()->Host());
    }
    void play() {
        ASSERT_TRUE(game->RunUntil([] { return Main::Instance && Main::Instance->IsPlaying; }));
    }
    // Stops the start before the island record arrives, with what the model then holds.
    GameState heldBeforeTheNewIsland() {
        // The swallowed request holds the start at a fixed point, so states taken from two
        // different runs can be compared there.
        wire->Swallow("GetCampaignIslandInfo");
        EXPECT_TRUE(game->RunUntil([&] { return !wire->IsWaitingFor("GetCampaignIslandInfo"); }));
        return SaveFile::Capture();
    }
    GameState saved() const { return SaveFile::Parse(SafeFile::Read(folder / "ss/data.qmd").value_or("{}")); }

    TempFolder folder;
    std::optional<Drive::Driver> game;
    std::optional<Wiretap> wire;
};

// Every part of the record but the island itself, which a new island replaces whichever way it begins.
std::vector<std::string> carriedParts(const GameState& gameState) {
    const GameState kept = SaveFile::WithoutIsland(gameState);
    // A part that is to outlive its island has to be listed here, or the comparison passes over
    // it.
    return {kept.InventoryEntity, kept.UpgradeEntity, kept.TimeManager, kept.TutorialManager, kept.LootManager,
        kept.UnlockManager, kept.ObjectiveManager, kept.StatTracker, kept.StoreManager, kept.RetentionManager};
}

TEST_F(Restarts, AGameClosedOnItsWayToTheNextIslandKeepsWhatARunningOneCarries) {
    launch();
    play();
    game->Frames(10);
    game->Advance(3600);
    StatTracker& stats = StatTracker::Instance();
    stats.IncrementStat(StatTypes::MapObjectivesCompleted);
    RetentionManager::Instance().LogRateUs();
    StoreManager::Instance().SetLastAdGemWatchTime(Client::Instance().CurrentTicks);
    const int64_t played = stats.GetGameStat(StatTypes::TimePlayed);
    ASSERT_GE(played, 3600);

    // The departure saves what was played since the last save.
    Main::Instance->AdvanceToNextIsland();
    const GameState running = heldBeforeTheNewIsland();
    // Closed while the next island loads, which nothing saves.
    launch();
    // This launch stands at the same point as the running game did, but had to read what it knows
    // from the disk.
    EXPECT_EQ(carriedParts(heldBeforeTheNewIsland()), carriedParts(running));
    // Equal and not merely as large: the restart must not count the hour a second time.
    EXPECT_EQ(StatTracker::Instance().GetLifetimeStat(StatTypes::TimePlayed), played);

    launch();
    play();
    EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, 2);
    const StatTracker& restarted = StatTracker::Instance();
    for (const StatTypes stat : {StatTypes::TimePlayed, StatTypes::MapObjectivesCompleted}) {
        EXPECT_GE(restarted.GetGameStat(stat), stat == StatTypes::TimePlayed ? played : 1)
            << EnumUtil<StatTypes>::Name(stat);
        EXPECT_GE(restarted.GetLifetimeStat(stat), restarted.GetGameStat(stat)) << EnumUtil<StatTypes>::Name(stat);
    }
    EXPECT_EQ(saved().StatTracker, SaveFile::Capture().StatTracker) << "the new island keeps them in its save";
}

TEST_F(Restarts, SettingsThatCannotBeReadAreResetWithANoticeOnce) {
    SafeFile::Write(folder / "preferences.json", "{\"Numbers\":");
    launch();
    play();
    game->Frames(10);
    EXPECT_EQ(textOf("ContentText"), Localize("Error - Settings Reset"));
    launch();
    play();
    game->Frames(10);
    EXPECT_EQ(textOf("ContentText"), "");
}

TEST_F(Restarts, LifetimeStatisticsOutlastACampaignsEndAndARestart) {
    launch();
    play();
    game->Frames(10);
    game->Advance(3600);
    const int64_t played = StatTracker::Instance().GetLifetimeStat(StatTypes::TimePlayed);
    ASSERT_GE(played, 3600);
    Main::Instance->EndCampaign();
    // The reply sets this flag from a callback while frames run, and the test waits for it: the
    // game must not be closed before the server has banked the campaign.
    bool isBanked = false;
    CommandController::Instance().EndCampaignAndBankVP(false, [&](int32_t) { isBanked = true; });
    ASSERT_TRUE(game->RunUntil([&] { return isBanked; }));

    // Closed on the progression screen, between two campaigns.
    launch();
    game->Wait("OstrelProgressionScreen");
    EXPECT_EQ(StatTracker::Instance().GetLifetimeStat(StatTypes::TimePlayed), played);
    Main::Instance->StartNewCampaign(1);
    play();
    EXPECT_LT(StatTracker::Instance().GetGameStat(StatTypes::TimePlayed), played);
    EXPECT_GE(StatTracker::Instance().GetLifetimeStat(StatTypes::TimePlayed), played);
    EXPECT_EQ(saved().StatTracker, SaveFile::Capture().StatTracker);
}

} // namespace
} // namespace Game
