#include "core/app/Main.h"
#include "core/assets/AsyncLoader.h"
#include "core/data/FileManifest.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "net/link/WireText.h"
#include "robustness/RandomPlayer.h"
#include "robustness/Testbed.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace Game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Files = std::vector<FileManifest::FileInfo>;

// A content file that the store changes, and then fails to deliver.
constexpr char Target[] = "ConfigData/Shop.json";
// More than the game may take of the file, and so the most that a store that never ends may send.
constexpr int64_t FloodBytes = 256 * 1024 * 1024;
// Held by the process beyond what it held before a restart that downloads one small file. The restart itself takes
// about 15 MiB, and up to 50 MiB under the address sanitizer, which holds freed memory back for a while.
constexpr int64_t MaxMemoryGrowth = 128 * 1024 * 1024;

// A figure of the process's memory, in bytes, such as "VmRSS" now or "VmHWM" at its peak.
int64_t memoryFigure(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(std::string(name) + ":"))
            return std::stoll(line.substr(name.size() + 1)) * 1024;
    throw std::runtime_error("The process has no " + std::string(name));
}

// The peak starts again from what the process holds now.
void forgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What a store can do to the game, given the address of the changed file in the store.
enum class Behaviour { Endless, TooLong, Trickle, Zero, Pipe };

// The real game against a store on loopback that serves the published content, and misbehaves for one file.
class HostileStore : public testing::Test {
protected:
    HostileStore() {
        goodUrl = FileManifest::BucketUrl;
        goodManifest = manifest();
        AsyncLoader::Pace = {.Window = 1s, .MinimumBytes = 1024};
    }
    ~HostileStore() override { AsyncLoader::Pace = {}; }

    std::string checksumPath() const { return bed.Store.PathOf(FileManifest::GetChecksumUploadLocation()); }

    Files manifest() const {
        const std::string checksum = *SafeFile::Read(checksumPath());
        return Json::Read<Files>(*SafeFile::Read(bed.Store.PathOf(FileManifest::GetManifestUploadLocation(checksum))));
    }

    void publishManifest(const Files& files) const {
        const std::string json = Json::Write(files), checksum = FileManifest::CalculateMD5(json);
        SafeFile::Write(bed.Store.PathOf(FileManifest::GetManifestUploadLocation(checksum)), json);
        SafeFile::Write(checksumPath(), checksum);
    }

    // Everything in the data folder but the saves and the update's own files, which a failed update may rewrite.
    std::map<std::string, std::string> keptFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(bed.Game.Folder.Path)) {
            const std::string path = fs::relative(entry.path(), bed.Game.Folder.Path);
            if (entry.is_regular_file() && !path.starts_with("ss/") && !path.starts_with("server.db") &&
                !path.starts_with("manifest") && path != "drive-clock")
                files[path] = *SafeFile::Read(entry.path());
        }
        return files;
    }

    // Starts again and expects the download error with its message, or play if there is none.
    void startAgain(const std::string& message) {
        const auto before = keptFiles();
        Main::Instance->RestartSession();
        ASSERT_TRUE(driver.RunUntil([] { return IsPlaying() || !TitleOfPopup().empty(); })) << message;
        if (message.empty()) {
            EXPECT_TRUE(IsPlaying()) << TitleOfPopup() << ": " << Sandbox::TextOf("ContentText");
            return;
        }
        EXPECT_EQ(TitleOfPopup(), "Download Error") << message;
        EXPECT_EQ(Sandbox::TextOf("ContentText"), message);
        EXPECT_TRUE(keptFiles() == before) << message;
    }

    // The good store again, and the game back in play through the dialog.
    void mend() {
        FileManifest::BucketUrl = goodUrl;
        publishManifest(goodManifest);
        ConfirmPopup(driver);
        ASSERT_TRUE(driver.RunUntil(IsPlaying));
        EXPECT_TRUE(player.FindTheWayOn());
    }

    Testbed bed{NetLink::GetInt32Hash(testing::UnitTest::GetInstance()->current_test_info()->name()) / 2,
        Sandbox::Tutorial::Skipped};
    Drive::Driver& driver = bed.Game.Driver;
    RandomPlayer player{driver, bed.Random};
    std::string goodUrl;
    Files goodManifest;
};

TEST_F(HostileStore, AFileThatNeverEndsOrNeverComesFailsTheDownloadAndKeepsEveryGoodFile) {
    const std::string good = bed.Store.Read(Target), changed = good + "\n";
    const std::string address = Target + std::string("_") + FileManifest::CalculateMD5(changed);
    std::atomic<Behaviour> behaviour{};
    const WebServer web([&](const WebServer::Request& request, const WebServer::Sender& send) {
        const std::string wanted = request.Path.substr(1);
        if (wanted != address) {
            const auto bytes = SafeFile::Read(bed.Store.PathOf(wanted));
            send(bytes ? WebServer::Response(*bytes) : WebServer::Response("", 404));
        } else if (behaviour == Behaviour::Endless && send("HTTP/1.1 200 -\r\n\r\n")) {
            const std::string flood(256 * 1024, '[');
            for (int64_t sent = 0; sent < FloodBytes && send(flood); sent += std::ssize(flood)) {
            }
        } else if (behaviour == Behaviour::TooLong) {
            send(WebServer::Response(changed + std::string(1024 * 1024, ' ')));
        } else if (send(Text::Format("HTTP/1.1 200 -\r\nContent-Length: {0}\r\n\r\n", changed.size()))) {
            for (const char byte : changed) {
                if (!send(std::string(1, byte)))
                    break;
                std::this_thread::sleep_for(100ms);
            }
        }
    });

    for (const Behaviour kind :
        {Behaviour::Endless, Behaviour::TooLong, Behaviour::Trickle, Behaviour::Zero, Behaviour::Pipe}) {
        SCOPED_TRACE(static_cast<int>(kind));
        behaviour = kind;
        bed.Store.Publish(Target, changed);
        const std::string stored = bed.Store.PathOf(address);
        if (kind == Behaviour::Zero || kind == Behaviour::Pipe) {
            fs::remove(stored);
            if (kind == Behaviour::Zero)
                fs::create_symlink("/dev/zero", stored);
            else
                ASSERT_EQ(mkfifo(stored.c_str(), 0600), 0);
        } else {
            FileManifest::BucketUrl = web.Url("/");
        }
        const auto started = std::chrono::steady_clock::now();
        forgetPeakMemory();
        const int64_t held = memoryFigure("VmRSS");
        startAgain("There was an error downloading a file!");
        EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
        EXPECT_LT(memoryFigure("VmHWM") - held, MaxMemoryGrowth);

        if (kind < Behaviour::Zero) {
            EXPECT_EQ(std::ranges::count(web.Requests(), "/" + address), 4 * (static_cast<int>(kind) + 1));
        }
        fs::remove(stored);
        bed.Store.Publish(Target, good);
        mend();
    }
}

TEST_F(HostileStore, ASlowLineFinishesTheDownloadAndALostConnectionGoesOnFromWhereItStopped) {
    // About 0.3 Mbit/s, shared by every download.
    constexpr size_t BytesPerTenth = 3750;
    // Spaces change the file and not what it says. At that pace it takes about five seconds, longer than an attempt
    // once had, and the line drops halfway.
    const std::string changed = bed.Store.Read(Target) + std::string(200 * 1024, ' ');
    const std::string address = Target + std::string("_") + FileManifest::CalculateMD5(changed);
    bed.Store.Publish(Target, changed);

    std::mutex line;
    std::vector<std::string> asked;
    bool hasDropped = false;
    const WebServer web([&](const WebServer::Request& request, const WebServer::Sender& send) {
        const std::string wanted = request.Path.substr(1), range = request.Header("Range");
        const std::string bytes = SafeFile::Read(bed.Store.PathOf(wanted)).value_or("");
        const size_t from = range.empty() ? 0 : std::stoul(range.substr(std::string_view("bytes=").size()));
        size_t end = bytes.size();
        {
            const std::lock_guard lock(line);
            asked.push_back(wanted + " " + range);
            if (wanted == address && !std::exchange(hasDropped, true))
                end /= 2;
        }
        const std::string head = range.empty() ? "HTTP/1.1 200 -\r\n"
                                               : Text::Format("HTTP/1.1 206 -\r\nContent-Range: bytes {0}-{1}/{2}\r\n",
                                                     from, bytes.size() - 1, bytes.size());
        if (!send(Text::Format("{0}Connection: close\r\nContent-Length: {1}\r\n\r\n", head, bytes.size() - from)))
            return;
        for (size_t at = from; at < end; at += BytesPerTenth) {
            const std::lock_guard lock(line);
            if (!send(std::string_view(bytes).substr(at, std::min(BytesPerTenth, end - at))))
                return;
            std::this_thread::sleep_for(100ms);
        }
    });
    FileManifest::BucketUrl = web.Url("/");
    std::vector<float> figures;
    Main::Instance->RestartSession();
    ASSERT_TRUE(driver.RunUntil([&] {
        if (Main::Instance->IsDownloading())
            figures.push_back(AsyncLoader::Instance->GetDownloadProgress());
        return IsPlaying() || !TitleOfPopup().empty();
    }));
    EXPECT_TRUE(IsPlaying()) << TitleOfPopup() << ": " << Sandbox::TextOf("ContentText");
    EXPECT_TRUE(std::ranges::is_sorted(figures)) << "the bar falls back when the line drops";
    EXPECT_EQ(FileManifest::CalculateMD5(SafeFile::Read(bed.Game.Folder / Target).value_or("")),
        FileManifest::CalculateMD5(changed));
    const std::lock_guard lock(line);
    EXPECT_THAT(std::vector(asked.end() - 2, asked.end()),
        testing::ElementsAre(address + " ", Text::Format("{0} bytes={1}-", address, changed.size() / 2)));
}

TEST_F(HostileStore, AManifestCannotReachBeyondTheContentAndSmallSlipsCostNoDownloads) {
    const std::string deviceId = *SafeFile::Read(bed.Game.Folder / "device-id");
    for (const char* planted : {"device-id/x", "preferences.json/x", "notifications.json/x", "ss/x", "Other/x"}) {
        Files files = goodManifest;
        files.push_back({planted, FileManifest::CalculateMD5("x"), 1});
        SafeFile::Write(bed.Store.PathOf(files.back().GetUploadLocation()), "x");
        publishManifest(files);
        startAgain("There was an error downloading a file!");
        mend();
    }
    EXPECT_EQ(SafeFile::Read(bed.Game.Folder / "device-id"), deviceId);
    EXPECT_FALSE(fs::is_directory(bed.Game.Folder / "preferences.json"));

    // A lower-case checksum and a size one too large are fetched once, and never again.
    Files files = goodManifest;
    const auto target = std::ranges::find(files, std::string(Target), &FileManifest::FileInfo::Path);
    const std::string bytes = bed.Store.Read(Target) + " ";
    target->MD5 = FileManifest::CalculateMD5(bytes);
    std::ranges::transform(target->MD5, target->MD5.begin(), [](unsigned char digit) { return std::tolower(digit); });
    target->Size = std::ssize(bytes) + 1;
    SafeFile::Write(bed.Store.PathOf(target->GetUploadLocation()), bytes);
    publishManifest(files);
    const WebServer web([&](const std::string& path) {
        const auto stored = SafeFile::Read(bed.Store.PathOf(path.substr(1)));
        return stored ? WebServer::Response(*stored) : WebServer::Response("", 404);
    });
    FileManifest::BucketUrl = web.Url("/");
    startAgain("");
    EXPECT_EQ(SafeFile::Read(bed.Game.Folder / Target), bytes);
    const size_t fetched = web.Requests().size();
    startAgain("");
    const std::vector<std::string> requests = web.Requests();
    EXPECT_THAT(std::vector(requests.begin() + static_cast<ptrdiff_t>(fetched), requests.end()),
        testing::ElementsAre("/" + FileManifest::GetChecksumUploadLocation()));
}

} // namespace
} // namespace Game
