/*
 * Checks what the device layer keeps on disk and what it fetches or opens. The DataFolder tests
 * write settings, reminders and an id, then reopen the folder as a restart would and compare. The
 * remaining tests put a script in place of the system's address opener and run a local web server
 * whose paths each misbehave in one way. Requests advance while AwaitNetwork is called in a loop,
 * and the server's handler shares its record of headers with the test under a mutex.
 */
#include "engine/device/Device.h"

#include "core/util/DeviceClock.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"
#include "engine/device/DesktopAddresses.h"
#include "engine/device/NotificationSchedule.h"
#include "engine/device/Preferences.h"
#include "engine/device/WebRequest.h"
#include "support/TempFolder.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <functional>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class DataFolder : public testing::Test {
protected:
    DataFolder() { reopen(); }

    // Plays the part of a restart: the folder is opened again and the preferences are loaded
    // afresh from what was written there.
    void reopen() {
        Device::OpenDataFolder(folder / "deep/er");
        Preferences::Load();
    }

    TempFolder folder;
};

TEST_F(DataFolder, IsRefusedWhileAnotherCopyHoldsIt) {
    // A flock belongs to the open file description, so a second open conflicts with the first even
    // within one process. That lets this descriptor stand for another copy.
    const int otherCopy = open(Device::DataPath("lock").c_str(), O_RDWR);
    EXPECT_NE(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    Device::CloseDataFolder();
    ASSERT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);

    EXPECT_THAT([&] { reopen(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another running copy")));
    // Closing the only descriptor of that description drops its lock, so the folder can be opened
    // again.
    close(otherCopy);
    EXPECT_NO_THROW(reopen());
}

TEST_F(DataFolder, KeepsTheDeviceIdAndThePreferences) {
    const std::string id = Device::UniqueId();
    Preferences::SetInt("Volume", 3);
    // A key holds one type at a time: the float replaces the integer 3, so GetInt below falls back
    // to its default of 7.
    Preferences::SetFloat("Volume", -12.3f);
    Preferences::SetString("Notes", "a,1,\"b\"\n");
    Preferences::SetInt("Gone", 1);
    Preferences::DeleteKey("Gone");
    Preferences::Save();

    reopen();
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(Preferences::GetFloat("Volume"), -12.3f);
    EXPECT_EQ(Preferences::GetInt("Volume", 7), 7);
    EXPECT_EQ(Preferences::GetString("Notes"), "a,1,\"b\"\n");
    EXPECT_FALSE(Preferences::HasKey("Gone"));

    // JSON cut off in the middle counts as no preferences at all, and loading it must not throw.
    SafeFile::Write(Device::DataPath(Preferences::FileName), "{\"Integers\":");
    reopen();
    EXPECT_FALSE(Preferences::HasKey("Volume"));

    // The id belongs to the folder, so a different folder gets a different one.
    Device::OpenDataFolder(folder / "another");
    EXPECT_NE(Device::UniqueId(), id);
}

// A file is damaged when it is longer than anything it holds could be, however well formed, and it is never read
// whole: a sparse file of a gigabyte would otherwise slow every start.
TEST_F(DataFolder, AFileLongerThanAnyItHoldsIsNotRead) {
    const std::string id = Device::UniqueId();
    Preferences::SetInt("Volume", 3);
    Preferences::Save();
    NotificationSchedule().Schedule({.Id = 1, .Text = "kept"});
    // The limit is in bytes, and isRead tells whether the content was accepted after a reopen.
    struct Case {
        const char* file;
        size_t limit;
        std::function<bool()> isRead;
    };
    const Case cases[] = {
        {Preferences::FileName, 1 << 20, [] { return Preferences::HasKey("Volume"); }},
        {NotificationSchedule::FileName, 1 << 20, [] { return !NotificationSchedule::Read().empty(); }},
        {Device::IdFileName, 4096, [&] { return Device::KeptUniqueId() == id; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Device::DataPath(c.file), kept = *SafeFile::Read(path);
        reopen();
        EXPECT_TRUE(c.isRead());
        // Pads the file to one byte over its limit, 1,048,577 bytes for a limit of 1 << 20.
        // Trailing spaces leave JSON well formed, so length alone can be the cause of the refusal.
        SafeFile::Write(path, kept + std::string(c.limit - kept.size() + 1, ' '));
        reopen();
        EXPECT_FALSE(c.isRead());
        SafeFile::Write(path, kept);
    }
}

TEST_F(DataFolder, SettingsOrRemindersThatCannotBeReadStartAfreshAndSaySoOnce) {
    Preferences::SetInt("Volume", 3);
    Preferences::Save();
    NotificationSchedule().Schedule({.Id = 1, .Text = "kept"});
    reopen();
    EXPECT_FALSE(Preferences::WasReset());

    SafeFile::Write(Device::DataPath(Preferences::FileName), "{\"Integers\":");
    SafeFile::Write(Device::DataPath(NotificationSchedule::FileName), "[{");
    // Capturing starts before the damaged files are opened and spans both reopenings, so a message
    // repeated at either would be counted.
    testing::internal::CaptureStderr();
    reopen();
    EXPECT_TRUE(Preferences::WasReset());
    EXPECT_FALSE(Preferences::HasKey("Volume"));
    // Repeated reads of the same damaged reminders must add no further message.
    for (int time = 0; time < 3; ++time)
        EXPECT_TRUE(NotificationSchedule::Read().empty());
    reopen();
    const std::vector<std::string> lines = Text::Split(testing::internal::GetCapturedStderr(), '\n');
    EXPECT_FALSE(Preferences::WasReset()) << "what was reset is read as it was written";
    for (const char* what : {"preferences", "notifications"})
        EXPECT_EQ(
            std::ranges::count_if(lines, [&](const std::string& line) { return line.find(what) != line.npos; }), 1)
            << what;
}

TEST_F(DataFolder, ListsScheduledNotificationsById) {
    // With the clock frozen at one day, a delay of 3600 seconds gives exactly TicksPerDay +
    // TicksPerHour.
    DeviceClock::Freeze(TicksPerDay);
    NotificationSchedule schedule;
    schedule.Schedule({.Id = 1, .Text = "old"});
    schedule.Schedule({.Id = 2});
    // Scheduling id 1 again replaces the old entry. The colour is kept as hex bytes: 0.6 * 255 =
    // 153, which is 99, and the alpha left out becomes FF. The "bell" expected below is likewise a
    // default.
    schedule.Schedule({.Id = 1, .DelayInSeconds = 3600, .Text = "new", .IconColor = {0, 0.6f, 1}});
    schedule.Cancel(2);

    EXPECT_THAT(NotificationSchedule::Read(),
        testing::ElementsAre(testing::FieldsAre(1, TicksPerDay + TicksPerHour, "", "new", "bell", "#0099FFFF")));
    schedule.ClearAll();
    EXPECT_TRUE(NotificationSchedule::Read().empty());
}

TEST(Device, OpensKnownSchemesOnlyAndWithoutAShell) {
    const TempFolder folder;
    // The script stores its first argument under a temporary name and then renames it, so the loop
    // below can't read a half-written file. It calls mv by its full path because PATH will hold
    // nothing but this folder.
    SafeFile::Write(folder / "xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.tmp\"; /bin/mv \"$0.tmp\" \"$0.got\"\n");
    chmod((folder / "xdg-open").c_str(), 0700);
    setenv("PATH", folder.Path.c_str(), 1);
    Services::Current().Addresses = std::make_unique<DesktopAddresses>();

    // These cover a local file, a bare path, something that reads as a command option, a script
    // scheme, an empty address and a permitted scheme with a line break inside.
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "", "https://a\nb"})
        EXPECT_FALSE(Device::OpenAddress(address)) << address;

    // A shell would expand or split on these characters, so an exact match at the end shows that
    // the address was passed as a single argument.
    const std::string tricky = "mailto:a@b.test?subject=$(reboot); `x` 'y'&body=z";
    ASSERT_TRUE(Device::OpenAddress(tricky));
    // The script runs as a separate process and may finish later, so this waits up to 1000 * 10ms,
    // ten seconds.
    for (int i = 0; i < 1000 && !SafeFile::Exists(folder / "xdg-open.got"); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(SafeFile::Read(folder / "xdg-open.got"), tricky);
}

TEST(WebRequest, FetchesWhatIsSafeAndFailsEverythingElse) {
    const TempFolder folder;
    // The name contains a space and a literal %41. Given plainly, it must not be decoded to "a
    // bA"; given escaped, %2541 must be decoded once, to %41.
    SafeFile::Write(folder / "a b%41", "local");
    SafeFile::Write(folder / "long", "eleven bytes");
    // Opening a pipe that has no writer normally blocks, so this request would hang if it were not
    // refused.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // The endless and trickling answers go on until send returns false. The stalled one promises 9
    // bytes and delivers 4.
    const WebServer server([&](const WebServer::Request& request, const WebServer::Sender& send) {
        const std::string& path = request.Path;
        if (path == "/stall")
            send("HTTP/1.1 200 -\r\nContent-Length: 9\r\n\r\nhalf");
        else if (path == "/away")
            send("HTTP/1.1 302 -\r\nContent-Length: 0\r\nLocation: file://" + folder / "a%20b%2541\r\n\r\n");
        else if (path == "/endless" && send("HTTP/1.1 200 -\r\n\r\n"))
            while (send(std::string(64 * 1024, 'x'))) {
            }
        else if (path == "/trickle" && send("HTTP/1.1 200 -\r\nContent-Length: 100\r\n\r\n"))
            while (send("x"))
                std::this_thread::sleep_for(20ms);
        else
            send(path == "/file" ? WebServer::Response("remote") : WebServer::Response("gone", 404));
    });

    // An empty error means that the request must succeed; otherwise it is a part of the expected
    // message.
    struct Case {
        std::string url, bytes, error;
        WebRequest::Limits limits{.MaxBytes = 10};
    };
    // The endless answer passes 1,000,000 bytes with its sixteenth piece of 64 KiB. The trickle
    // declares 100 bytes, one over 99, and at one byte per 20ms brings about 15 in a window of
    // 300ms, far below 100. In the example.invalid rows the loopback address is a user name or a
    // mere prefix of the host, so comparing the start of the address would be fooled.
    for (const Case& c : std::vector<Case>{
             {"file://" + folder / "a b%41", "local", ""},
             {"file://" + folder / "a%20b%2541", "local", ""},
             {"file://" + folder / "missing", "", "no file"},
             {"file://" + folder / "long", "", "File too large"},
             {"file://" + folder / "pipe", "", "Invalid argument"},
             {"file:///dev/zero", "", "Invalid argument"},
             {"file://" + folder.Path, "", "Is a directory"},
             {server.Url("/file"), "remote", ""},
             {server.Url("/missing"), "", "404"},
             {server.Url("/stall"), "", "stalled", {.StallLimit = 200ms}},
             {server.Url("/endless"), "", "longer than expected", {.MaxBytes = 1'000'000}},
             {server.Url("/trickle"), "", "longer than expected", {.MaxBytes = 99}},
             {server.Url("/trickle"), "", "too slow", {.SlowLimit = {.Window = 300ms, .MinimumBytes = 100}}},
             {server.Url("/away"), "", "Protocol \"file\""},
             {"http://example.invalid/file", "", "Protocol \"http\""},
             {"http://127.0.0.1@example.invalid/file", "", "Protocol \"http\""},
             {"http://127.0.0.1.example.invalid/file", "", "Protocol \"http\""},
             {"ftp://127.0.0.1/file", "", "Protocol \"ftp\""},
         }) {
        WebRequest request(c.url, c.limits);
        while (!request.IsDone())
            WebRequest::AwaitNetwork(10ms);
        // A failed request must expose no bytes, even where some had arrived.
        EXPECT_EQ(request.Bytes(), c.bytes) << c.url;
        EXPECT_EQ(request.Error().empty(), c.error.empty()) << c.url;
        EXPECT_THAT(request.Error(), HasSubstr(c.error)) << c.url;
    }
}

TEST(WebRequest, GoesOnFromWhatArrivedOnlyWithTheRestOfTheSameFile) {
    const std::string file = "0123456789";
    // The length is taken from the body, so a range that disagrees with its body, as "5-9/10" with
    // "56", still comes in a complete response.
    const auto answer = [&](int status, const std::string& range, const std::string& body) {
        return Text::Format("HTTP/1.1 {0} -\r\nConnection: close\r\nContent-Length: {1}\r\n{2}\r\n{3}", status,
            body.size(), range.empty() ? "" : "Content-Range: bytes " + range + "\r\n", body);
    };
    const std::string rest = answer(206, "5-9/10", "56789");
    std::vector<std::string> ranges;
    std::mutex mutex;
    // The handler runs apart from the test's thread, hence the mutex. Its inner block releases the
    // lock before anything is sent. For the stalled path, the + 5 covers the four characters that
    // end the headers and one byte of the body, "5".
    const WebServer server([&](const WebServer::Request& request, const WebServer::Sender& send) {
        {
            const std::lock_guard lock(mutex);
            ranges.push_back(request.Header("Range"));
        }
        const std::string& path = request.Path;
        if (path == "/cut")
            send(Text::Format("HTTP/1.1 200 -\r\nContent-Length: 10\r\nConnection: close\r\n\r\n{0}", "01234"));
        else if (path == "/stall")
            send(rest.substr(0, rest.find("\r\n\r\n") + 5));
        else if (path == "/rest")
            send(rest);
        else if (path == "/whole")
            send(answer(200, "", file));
        else if (path == "/empty")
            send(answer(200, "", ""));
        else if (path == "/overlap")
            send(answer(206, "3-9/10", "3456789"));
        else if (path == "/middle")
            send(answer(206, "5-7/10", "567"));
        else if (path == "/short")
            send(answer(206, "5-9/10", "56"));
        else if (path == "/unknown-length")
            send(answer(206, "5-9/*", "56789"));
        else
            send(answer(416, "*/10", ""));
    });
    // What is passed as received counts as the start of the file, and the request asks for the
    // bytes after it.
    const auto fetch = [](const std::string& url, std::string received = {}) {
        auto request = std::make_unique<WebRequest>(url, WebRequest::Limits{.StallLimit = 300ms}, std::move(received));
        while (!request->IsDone())
            WebRequest::AwaitNetwork(10ms);
        return request;
    };

    const auto cut = fetch(server.Url("/cut"));
    EXPECT_EQ(cut->Bytes(), "");
    // The five bytes that arrived stay out of Bytes and can be taken once; a second call gives
    // nothing.
    const std::string partial = cut->TakePartial();
    ASSERT_EQ(partial, "01234");
    EXPECT_EQ(cut->TakePartial(), "");

    struct Case {
        std::string path, bytes, partial;
    };
    // A matching rest is joined on, "01234" + "56789", while a full 200 answer replaces the
    // partial. A stall keeps the gain, "012345", for another attempt. A range that starts at 3,
    // ends at 7, has too few bytes or gives no total is dropped together with the partial, as is
    // the 416 answer.
    for (const Case& c : std::vector<Case>{{"/rest", file, ""}, {"/whole", file, ""}, {"/empty", "", ""},
             {"/stall", "", partial + "5"}, {"/overlap", "", ""}, {"/middle", "", ""}, {"/short", "", ""},
             {"/unknown-length", "", ""}, {"/beyond", "", ""}}) {
        const auto request = fetch(server.Url(c.path), partial);
        EXPECT_EQ(request->Bytes(), c.bytes) << c.path;
        // The empty file is the one success without bytes, so it has to be named here.
        EXPECT_EQ(request->Error().empty(), !c.bytes.empty() || c.path == "/empty") << c.path << request->Error();
        EXPECT_EQ(request->TakePartial(), c.partial) << c.path;
        const std::lock_guard lock(mutex);
        EXPECT_EQ(ranges.back(), "bytes=5-") << c.path;
    }
    // The first request had nothing to go on from and so sent no Range header.
    EXPECT_EQ(ranges.front(), "");
}

} // namespace
} // namespace Engine
