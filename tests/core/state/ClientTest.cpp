/*
 * Covers how game state moves through time, saves and configuration. The clock tests feed ticks to
 * the time manager and watch the events it raises, with one fixture adding buildings whose output
 * depends on those events. The saving tests capture, write, parse and restore state, and look at
 * what is left on disk or logged when that goes wrong. The configuration tests reload databases
 * from altered JSON and check the errors, the fallbacks and the lifetime of definitions.
 */
#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "core/state/SaveFile.h"
#include "core/state/TimeManager.h"
#include "core/util/DataError.h"
#include "core/util/DeviceClock.h"
#include "core/util/Log.h"
#include "core/util/SafeFile.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "net/commands/PlayerSessionData.h"
#include "support/EventLog.h"
#include "support/TempFolder.h"
#include "support/model/ModelTest.h"
#include "support/model/WorldTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <system_error>

namespace Model {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using GameClock = ModelTest;
using Saving = ModelTest;
using Config = ModelTest;

TEST_F(GameClock, ProcessesWholeSecondsAndCarriesTheRest) {
    constexpr int64_t Half = TicksPerSecond / 2, ThirtyDays = TimeManager::MaxCatchUpSeconds;
    struct Case {
        int64_t elapsed, seconds, carried;
    };
    TimeManager& time = TimeManager::Instance();
    // Three halves of a second give one second and carry a half. A clock that went back half a
    // second processes nothing and leaves the last update where it was, so the carry is negative.
    // Forty days are cut to thirty, and the ten beyond are dropped, not carried: just the half
    // second remains.
    for (const Case c : {Case{TicksPerSecond - 1, 0, TicksPerSecond - 1}, {3 * Half, 1, Half}, {-Half, 0, -Half},
             {40 * TicksPerDay + Half, ThirtyDays, Half}}) {
        const EventLog<ProcessGameUpdateEvent> updates;
        time.ClearState();
        // After ClearState the first update sets the starting point and raises no event, so the
        // first event in the log belongs to the second update.
        time.Update(StartTime);
        time.Update(StartTime + c.elapsed);
        EXPECT_EQ(updates.Events.empty() ? 0 : updates.Events.front().UpdatesToProcess, c.seconds) << c.elapsed;
        EXPECT_EQ(StartTime + c.elapsed - time.LastUpdateTimeInTicks(), c.carried) << c.elapsed;
    }
}

TEST_F(GameClock, NoTimeAccumulatesOnceTheCampaignHasEnded) {
    const EventLog<ProcessGameUpdateEvent> updates;
    TimeManager& time = TimeManager::Instance();
    time.Update(StartTime);
    time.SetGameEnded(true);
    time.Update(StartTime + TicksPerDay);
    EXPECT_EQ(updates.Count(), 0U);
    // The time still moves on, so no backlog of a day builds up while the game is ended.
    EXPECT_EQ(time.LastUpdateTimeInTicks(), StartTime + TicksPerDay);
}

TEST_F(GameClock, FollowsTheServerHoweverWrongTheDeviceIs) {
    TimeManager::Instance().Update(StartTime);
    const GameState saved = SaveFile::Capture();

    // The server's time lies an hour before the saved one. Restoring must take the server's, even
    // though the clock then runs backwards from the save's point of view.
    client.SetPlayerSessionData({.SessionTime = StartTime - TicksPerHour});
    SaveFile::Restore(saved);
    EXPECT_EQ(TimeManager::Instance().LastUpdateTimeInTicks(), StartTime - TicksPerHour);

    // Between sessions the device's clock supplies just the time that has passed, here one minute
    // on top of the server's time.
    DeviceClock::Advance(TicksPerMinute);
    client.Update();
    EXPECT_EQ(client.CurrentTicks, StartTime - TicksPerHour + TicksPerMinute);
}

// Production over an hour away and five seconds of play, one frame a second.
class CatchUp : public WorldTest {
protected:
    CatchUp() {
        Place("TownHall1", 5, 5);
        Place("Lumberjack1", 4, 5);
        Place("Sawmill1", 6, 5);
    }

    std::pair<int64_t, int64_t> woodAndPlanksAfterAbsence() {
        // Both stocks start at zero and the clock starts at the same tick, so that two calls can
        // be compared with each other.
        Hold("Wood", 0);
        Hold("Plank", 0);
        TimeManager& time = TimeManager::Instance();
        time.ClearState();
        int64_t now = StartTime;
        time.Update(now);
        // The absence arrives as a single update of 3600 seconds, the play as five updates of one
        // second.
        time.Update(now += TicksPerHour);
        for (int frame = 0; frame < 5; ++frame)
            time.Update(now += TicksPerSecond);
        EXPECT_EQ(time.LastUpdateTimeInTicks(), now);
        return {Held("Wood"), Held("Plank")};
    }

    // Fails as a listener does that looks up something the content lacks, with a figure that changes every time.
    struct Faulty {
        int Failures = 0;
        template <class Event>
        void Fail(const Event&) {
            throw DataError("no such supply, " + std::to_string(++Failures));
        }
    };
};

TEST_F(CatchUp, AFailingListenerNeitherStopsTheClockNorCountsASecondTwice) {
    const auto clean = woodAndPlanksAfterAbsence();
    // Without any planks the comparison below would hold even if production had stopped in both
    // runs.
    ASSERT_GT(clean.second, 0);

    Faulty faulty;
    EventManager& events = EventManager::Instance();
    // One listener fails in the generation step and one in the update itself, which gives the two
    // failing steps counted below.
    events.AddListener(&faulty, &Faulty::Fail<ResourceGenerationEvent>);
    events.AddListener(&faulty, &Faulty::Fail<ProcessGameUpdateEvent>);
    testing::internal::CaptureStderr();
    EXPECT_EQ(woodAndPlanksAfterAbsence(), clean);
    const std::string log = testing::internal::GetCapturedStderr();
    // The events hold a pointer to a local object, so it is removed before the assertion that
    // could leave the test early.
    events.RemoveListener(&faulty, &Faulty::Fail<ResourceGenerationEvent>);
    events.RemoveListener(&faulty, &Faulty::Fail<ProcessGameUpdateEvent>);

    // More than two failures must have happened, or two log lines would not show that repeats are
    // held back. The changing figure in the message must not make a repeat look new.
    ASSERT_GT(faulty.Failures, 2);
    // Once for each of the two steps whose listener fails, not once a second.
    int logged = 0;
    for (size_t at = log.find("no such supply"); at != std::string::npos; at = log.find("no such supply", at + 1))
        ++logged;
    EXPECT_EQ(logged, 2) << log;
}

TEST_F(Saving, ManagersLoadInTheOrderTheModelMadeThemAndEntitiesAfterTheTiles) {
    const GameState saved = SaveFile::Capture();
    // The order is read from the log, where each manager reports its loading at info level.
    Log::SetInfoEnabled(true);
    testing::internal::CaptureStderr();
    SaveFile::Restore(saved);
    std::istringstream lines(testing::internal::GetCapturedStderr());
    std::vector<std::string> loaded;
    for (std::string line; std::getline(lines, line);) {
        // Lines that end in " Json" are skipped, so that each manager is listed once, and the name
        // is what follows the first space.
        if (line.starts_with("LoadGameState ") && !line.ends_with(" Json"))
            loaded.push_back(line.substr(line.find(' ') + 1));
    }
    EXPECT_THAT(loaded,
        testing::ElementsAre("Inventory", "Upgrades", "LootManager", "TerrainManager", "TimeManager", "TutorialManager",
            "UnlockManager", "ObjectiveManager", "StatTracker", "StoreManager", "RetentionManager", "EntityManager"));
}

TEST_F(Saving, OnlyTheEarliestVersionsAreWiped) {
    // Version 5 loses its content, while version 6 keeps it and is raised to the latest version. A
    // field of the wrong type is an error, not a reason to wipe.
    EXPECT_EQ(SaveFile::Parse(R"({"GameVersion": 5, "Terrain": "[]"})").Terrain, "");
    const GameState kept = SaveFile::Parse(R"({"GameVersion": 6, "Terrain": "[]"})");
    EXPECT_EQ(kept.Terrain, "[]");
    EXPECT_EQ(kept.GameVersion, GameState::LatestVersion);
    EXPECT_THROW(SaveFile::Parse(R"({"Terrain": 3})"), DataError);
}

TEST_F(Saving, ALegacySaveHoldsUntilANewerOneExists) {
    const TempFolder folder;
    // Both files share one folder and differ in the legacy flag. Writing the current one removes
    // the legacy one.
    const SaveFile legacy(folder.Path, true), current(folder.Path, false);
    legacy.Write({});
    EXPECT_TRUE(SaveFile::DetectLegacy(folder.Path));
    current.Write({});
    EXPECT_FALSE(SaveFile::DetectLegacy(folder.Path));
    EXPECT_FALSE(legacy.Exists());
}

TEST_F(Saving, AnUnreadableSaveNeverReplacesAnEarlierOne) {
    const TempFolder folder;
    const SaveFile save(folder.Path, false);
    SafeFile::Write(save.Path(), "first");
    // MoveAside returns the place the save was moved to. The second call has to choose another
    // place, or the first copy would be lost.
    const std::string first = save.MoveAside();
    SafeFile::Write(save.Path(), "second");
    EXPECT_EQ(SafeFile::Read(save.MoveAside()), "second");
    EXPECT_EQ(SafeFile::Read(first), "first");
}

TEST_F(Saving, AFailedSaveNamesWhatStandsInItsWay) {
    // Short texts of its own let the test compare whole messages. {0} stands for the path and {1}
    // for the system's reason.
    Reload("Localization-EN", R"([{"Id": "Error - Save Failed", "Text": "failed"},
        {"Id": "Error - Save Out Of Space", "Text": "full"}, {"Id": "Error - Save Blocked", "Text": "blocked by {0}"},
        {"Id": "Error - Save Write Error", "Text": "{0}: {1}"}])");
    const TempFolder folder;
    const SaveFile save(folder.Path, false);
    const auto describe = [&](const std::exception& failure) { return save.DescribeFailure(failure); };
    const auto describeWrite = [&]() -> std::string {
        try {
            save.Write({});
        } catch (const std::exception& failure) {
            return describe(failure);
        }
        return "saved";
    };

    // A folder where the temporary file goes, a file where the save's folder should be, a folder in the save's place.
    for (const std::string& obstacle : {folder / "ss/data_temp.qmd", folder / "ss", folder / "ss/data.qmd"}) {
        // Clears the previous obstacle, so that each round has exactly one thing in the way.
        std::filesystem::remove_all(folder / "ss");
        // The path that ends in "ss" becomes a file where a folder is needed; the other two become
        // folders, with their parents, where a file is needed.
        if (obstacle.ends_with("ss"))
            SafeFile::Write(obstacle, "");
        else
            std::filesystem::create_directories(obstacle);
        EXPECT_EQ(describeWrite(), "blocked by " + obstacle);
    }
    std::filesystem::remove_all(folder / "ss");
    EXPECT_EQ(describeWrite(), "saved");

    // A full disk has its own text, other system errors name the path and the reason, and an error
    // that does not come from the system gets the general text.
    EXPECT_EQ(describe(std::system_error(ENOSPC, std::generic_category())), "full");
    EXPECT_EQ(describe(std::system_error(EROFS, std::generic_category())), save.Path() + ": Read-only file system");
    EXPECT_EQ(describe(DataError("no such building")), "failed");
}

TEST(Diagnostics, AreSilentUntilSwitchedOn) {
    for (const bool isEnabled : {false, true}) {
        Log::SetDiagnosticsEnabled(isEnabled);
        testing::internal::CaptureStderr();
        Client::Log("note");
        Client::LogWarning("odd");
        Client::LogError("wrong");
        Client::LogTrace("step");
        // The trace line is missing from the expected text even when diagnostics are on.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), isEnabled ? "note\nwarning: odd\nerror: wrong\n" : "");
    }
}

TEST_F(Config, ErrorsNameTheFileAndTheRecord) {
    // Records are counted from 1, and their Id is added in brackets. A byte order mark before the
    // array counts as malformed JSON.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"Id": "Wood"}, {"Id": "Wood"}])", "Resources.json: record 2 (Wood): the key \"Wood\" occurs twice"},
        {R"([{"Id": "Wood", "Tier": "high"}])", "Resources.json: record 1 (Wood): Tier: expected a whole number"},
        {"\xEF\xBB\xBF[]", "Resources.json: malformed JSON"},
        {"{}", "Resources.json: expected an array"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { Reload("Resources", c.first); }, ThrowsMessage<DataError>(HasSubstr(c.second)));

    const PlainHost empty("/nowhere");
    EXPECT_THAT(
        PlainHost::LoadDatabases, ThrowsMessage<DataError>(HasSubstr("Localization-EN.json: the file is missing")));
}

TEST_F(Config, ADefinitionOutlivesAReload) {
    const Def<ResourceDefinition> wood = ResourceDatabase::Instance().GetDefinitionById("Wood");
    PlainHost::LoadDatabases();
    // The pointers differ because the reload made new definitions. The one held here keeps its own
    // object alive and readable.
    EXPECT_NE(ResourceDatabase::Instance().GetDefinitionById("Wood"), wood);
    EXPECT_EQ(wood->Id, "Wood");
}

TEST_F(Config, TextsFallBackAndCanBeMasked) {
    // The text is split because a raw string does not process escapes. The lone byte E9 is not
    // valid UTF-8 and comes out as a question mark.
    Reload("Localization-EN", R"([{"Id": "Gold", "Text": "Gold: {0}!"}, {"Id": "Format Time Hour", "Text": "{0} h)"
                              "\xE9"
                              R"("}, {"Id": "Format Time Minutes", "Text": "{0} min"}])");
    LocalizationDatabase& texts = LocalizationDatabase::Instance();
    // Ids are case-sensitive, so "gold" is missing although "Gold" exists. The caller's fallback
    // replaces the marker if one is given.
    EXPECT_EQ(texts.GetText("gold"), "[loc:gold not found]");
    EXPECT_EQ(texts.GetText("gold", "none"), "none");
    EXPECT_EQ(texts.GetTimeFrameText(30, 1), "1 h?");
    EXPECT_EQ(texts.GetTimeFrameText(0, 0), "0 min");
    texts.EnableLocTest();
    // "Gold: 7!" keeps its space and digit, and every other character becomes a hash sign.
    EXPECT_EQ(Localize("Gold", 7), "##### 7#");
}

TEST_F(Config, AForcedLocaleComesAtOnceFromTheProgramsOwnFiles) {
    const TempFolder packaged;
    SafeFile::Write(packaged / "ConfigData/Localization-FR.json", R"([{"Id": "Gold", "Text": "Or"}])");
    const PlainHost program(packaged.Path);
    LocalizationDatabase::Instance().SetLocale("FR", /*forceLoad=*/true);
    // No step or wait comes between the forced change and this lookup. A forced locale without a
    // file throws instead of falling back.
    EXPECT_EQ(Localize("Gold"), "Or");
    EXPECT_THROW(LocalizationDatabase::Instance().SetLocale("DE", /*forceLoad=*/true), DataError);
}

} // namespace
} // namespace Model
