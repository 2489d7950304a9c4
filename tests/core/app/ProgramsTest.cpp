/*
 * Runs the built game and its command-line driver as child processes in a temporary folder, and
 * judges them by exit status, output, log and the save they leave. One helper feeds standard input
 * from a file and reads both output streams back; others parse the save written under data. One
 * test skips the processes and hands command lines to a driver object directly. Runs within a test
 * share its folder, so a later run starts from an earlier one's save.
 */
#include "core/app/LoadingScreen.h"
#include "core/state/SaveFile.h"
#include "core/util/DeviceClock.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/render/Bitmap.h"
#include "support/Paths.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace Game {
namespace {

using testing::HasSubstr;

constexpr const char* Ok = R"({"ok":true})";

struct SavedClock {
    int64_t LastUpdateTimeInTicks = 0;
    BOOST_DESCRIBE_CLASS(SavedClock, (), (LastUpdateTimeInTicks), (), ())
};

// The game's programs, run as a user would.
class Programs : public testing::Test {
protected:
    struct Run {
        int Status;
        std::string Output, Log;
    };

    // Blocks until the command ends. The cd comes first, so relative names such as held, data and
    // shot.png land in the temporary folder.
    Run run(const std::string& command, const std::string& input = {}) {
        SafeFile::Write(folder / "in", input);
        // Without a display, whatever cannot start says so on standard error alone and never waits for a click.
        const int status = std::system(
            Text::Format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY {1} <in >out 2>log", folder.Path, command)
                .c_str());
        // system() returns a wait status, not the exit code, so the macro extracts it. The shell
        // creates out and log before the program starts, so both exist even when nothing is
        // printed.
        return {WEXITSTATUS(status), *SafeFile::Read(folder / "out"), *SafeFile::Read(folder / "log")};
    }
    // The trailing space lets callers append arguments directly.
    static std::string program(const std::string& name) { return "'" + Paths::Build("bin/" + name) + "' "; }

    Model::GameState saved() const {
        return Model::SaveFile::Parse(SafeFile::Read(folder / "data/ss/data.qmd").value());
    }
    // Parses the file afresh on each call, so a value from before a run must be kept before that
    // run overwrites it.
    int64_t savedTime() const { return Json::Read<SavedClock>(saved().TimeManager).LastUpdateTimeInTicks; }

    TempFolder folder;
};

TEST_F(Programs, BadInputGetsOneLineAndAFailingStatus) {
    // Keeps held occupied for the whole test, which the last case relies on.
    const Drive::Driver holder({.DataDir = folder / "held"});
    for (const auto& [arguments, complaint] : {std::pair("--size 540", "WxH"), {"--size 0x0", "WxH"},
             {"--colour", "--colour"}, {"--content-url ftp://x", "https://"}, {"--data-dir held", "running copy"}}) {
        const Run result = run(program("ostrel") + arguments);
        EXPECT_NE(result.Status, 0) << arguments;
        EXPECT_THAT(result.Log, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(result.Log, '\n'), 1) << result.Log;
    }
    EXPECT_THAT(run(program("ostrel-drive") + "--help").Output, HasSubstr("tap-tile X Y"));
}

TEST_F(Programs, AGameThatCannotStartSaysWhyInABoxWhereThereIsADisplay) {
    const Drive::Driver holder({.DataDir = folder / "held"});
    const Run result = run(Text::Format(
        "xvfb-run -a sh '{0}' {1} held", Paths::Source("tests/core/app/say_in_window.sh"), program("ostrel")));
    EXPECT_EQ(result.Status, EXIT_FAILURE) << result.Output << result.Log;
    EXPECT_THAT(result.Output, HasSubstr("running copy"));
}

TEST_F(Programs, TheDriverAnswersLineForLineAndItsClockNeverGoesBack) {
    const std::string drive = program("ostrel-drive") + "--data-dir data --size 270x480";
    const Run first = run(drive, "wait ActionMenu\nadvance 86400\nshot shot.png\nquit\nframes 1\n");
    EXPECT_EQ(first.Status, 0) << first.Log;
    // Five commands give four replies, because nothing after quit is answered. The empty last
    // element is what follows the final newline.
    EXPECT_THAT(Text::Split(first.Output, '\n'), testing::ElementsAre(Ok, Ok, Ok, Ok, ""));
    EXPECT_EQ(Engine::Bitmap::Load(folder / "shot.png").Height, 480);
    const Model::GameState before = saved();
    const int64_t leftAt = savedTime();
    // The driver advanced 86400 seconds, or 24 hours; the spare hour allows for real time passing
    // during the run.
    EXPECT_GT(leftAt, DeviceClock::UtcTicks() + 23 * TicksPerHour);

    // No quit here: end of input must also exit with 0 and save. The real clock is now about a day
    // behind the save, yet saved time must still grow.
    EXPECT_EQ(run(drive, "wait ActionMenu\nframes 120").Status, 0);
    EXPECT_EQ(saved().Terrain, before.Terrain);
    EXPECT_GT(savedTime(), leftAt);
}

TEST_F(Programs, TheDriverSaysWhatItCannotDo) {
    Drive::Driver driver({.DataDir = folder.Path});
    for (const auto& [line, complaint] :
        {std::pair("", "unknown command"), {"fly", "unknown command"}, {"frames", "usage: frames N"},
            {"frames -1", "usage"}, {"drag 1 2 3", "usage"}, {"drag 1 2 3 4 5", "usage"}, {"back twice", "usage"},
            {"pinch nan", "usage"}, {"pinch 0", "above 0"}, {"advance -1", "forward"}, {"advance 1e30", "forward"},
            {"tap-tile 3 3", "no tile"}, {"tap Nothing", "not visible"}, {"wait Nothing", "did not appear"},
            {"tap-tile -1 900", "no tile"}, {"shot /dev/null/\xff", "\"error\""}}) {
        EXPECT_THAT(Drive::Execute(driver, line), AllOf(testing::StartsWith(R"({"ok":false)"), HasSubstr(complaint)));
    }

    EXPECT_THAT(Drive::Execute(driver, "ui"),
        testing::ContainsRegex(
            R"(\{"path":"[^"]*ActionMenu","text":"","rect":\[[-0-9,]+\],"button":false,"enabled":true\})"));
    // Comes last, since nothing here takes the loading screen down and it makes both kinds of tap
    // answer "covered".
    LoadingScreen::Instance->StartLoad();
    EXPECT_THAT(Drive::Execute(driver, "tap ActionMenu"), HasSubstr("covered"));
    EXPECT_THAT(Drive::Execute(driver, "tap-tile 1 1"), HasSubstr("covered"));
}

TEST_F(Programs, TheGamePlaysInAWindowAndSavesWhenToldToEnd) {
    const Drive::ServerProcess server({.Program = Paths::Build("bin/ostrel-server"),
        .ContentFolder = Paths::Build("content"),
        .Database = folder / "db"});
    const Run result = run(Text::Format("xvfb-run -a sh '{0}' {1} {2}",
        Paths::Source("tests/core/app/play_in_window.sh"), program("ostrel"), server.Host()));
    EXPECT_EQ(result.Status, 0) << result.Output << result.Log;
    // A missing file becomes empty text, which fails the match instead of throwing.
    EXPECT_THAT(SafeFile::Read(folder / "data/notifications.json").value_or(""), HasSubstr("DueUtcTicks"));
    EXPECT_GT(savedTime(), 0);
}

} // namespace
} // namespace Game
