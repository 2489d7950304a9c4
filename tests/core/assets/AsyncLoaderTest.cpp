/*
 * Runs a real AsyncLoader inside a Scene, against files in a temporary folder and small local web
 * servers. A test queues downloads or loads, starts the batch and then pumps frames by hand; the
 * callbacks leave a short text in outcome, which ends the pumping and is what the test compares.
 * Progress is sampled after each pumped frame, so a test can check the course of a batch and not
 * just its end. The atlas tests add an AtlasDatabase to the same scene and feed it through the
 * same loader.
 */
#include "core/assets/AsyncLoader.h"

#include "core/assets/AtlasDatabase.h"
#include "core/data/FileManifest.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "engine/device/Application.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include <unistd.h>

namespace Game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Loading : public testing::Test {
protected:
    // Content paths now lead to the temporary folder, so that ContentUrl("first") finds what a
    // test wrote to folder / "first".
    Loading() { FileManifest::LocalFilePath = folder.Path; }
    // The scene is cleared in the destructor's body, while outcome, progress and folder still
    // exist: the loader's callbacks capture this, and the members are destroyed only afterwards.
    ~Loading() override { Scene::Instance().Clear(); }

    void frame() {
        WebRequest::AwaitNetwork(5ms);
        Application::Step();
        progress.push_back(loader.GetDownloadProgress());
    }
    // Pumps until a callback fills outcome, for at most 2000 frames, and empties outcome while
    // handing it over, so that the next call waits for fresh news. An empty result means that
    // nothing was reported in that time, which some tests expect.
    std::string finish() {
        for (int i = 0; i < 2000 && outcome.empty(); ++i)
            frame();
        return std::exchange(outcome, {});
    }
    void startDownloads() {
        loader.StartDownloads([this] { outcome = "done"; },
            [this](const DownloadFailure& failure) {
                using enum DownloadFailure::Causes;
                const char* causes[] = {"failed", "full", "in the way: ", "cannot write: "};
                // The cause's number picks the text, so the array has to keep the order of the
                // enum. The path is appended whatever the cause, so the tests that expect a bare
                // "failed" also expect an empty path with it.
                outcome = causes[static_cast<int>(failure.Cause)] + failure.Path;
            });
    }
    void startLoads() {
        loader.LoadQueue([this] { outcome = "done"; }, [this](const auto& failure) { outcome = failure.what(); });
    }

    TempFolder folder;
    AsyncLoader& loader = Scene::Instance().Create("Loader").Add<AsyncLoader>();
    std::string outcome;
    std::vector<float> progress;
};

TEST_F(Loading, EmptyBatchesFinishInsideTheCall) {
    EXPECT_EQ(loader.GetDownloadProgress(), 100);
    startDownloads();
    // No frame has been pumped, so the callback must have run before StartDownloads returned.
    // Emptying outcome here means that the second "done" can only come from the loads.
    EXPECT_EQ(std::exchange(outcome, {}), "done");
    startLoads();
    EXPECT_EQ(outcome, "done");
}

TEST_F(Loading, ADownloadHasFourAttemptsAndABadOneNeverReplacesTheFile) {
    // Four ways to be bad: too long for the 4 bytes allowed, empty, refused by the check passed to
    // QueueDownload, and the right body under an error status.
    const std::vector<std::string> bad{WebServer::Response("<html>"), WebServer::Response(""),
        WebServer::Response("damaged"), WebServer::Response("good", 500)};
    // With 4 failures every attempt meets a bad answer and the download fails; with 3 the fourth
    // attempt gets "good". Both cases therefore make exactly four requests.
    for (const size_t failures : {4, 3}) {
        size_t served = 0;
        const WebServer server([&](auto&) { return served < failures ? bad[served++] : WebServer::Response("good"); });
        SafeFile::Write(folder / "file", "old");
        std::string delivered;
        loader.QueueDownload(
            server.Url("/"), folder / "file", 4, 4, [&](std::string_view body) { delivered = body; },
            [](std::string_view body) { return body != "damaged"; });
        startDownloads();

        EXPECT_EQ(finish(), failures == 3 ? "done" : "failed");
        EXPECT_EQ(loader.GetDownloadProgress(), failures == 3 ? 100 : 0);
        EXPECT_EQ(server.Requests().size(), 4);
        EXPECT_EQ(SafeFile::Read(folder / "file"), failures == 3 ? "good" : "old");
        EXPECT_EQ(delivered, failures == 3 ? "good" : "");
    }
}

TEST_F(Loading, AFailedWriteSaysWhyAndTheOthersStillArrive) {
    SafeFile::Write(folder / "source", "text");
    std::filesystem::create_directories(folder / "folder/in the way");
    std::filesystem::create_directories(folder / "read-only");
    // A download is written to its target's name plus ".tmp" first. Linking that name to /dev/full
    // makes the write fail for lack of space without filling a disk.
    std::filesystem::create_symlink("/dev/full", folder / "full.tmp");
    std::filesystem::permissions(
        folder / "read-only", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    struct Case {
        std::string target, outcome;
    };
    // The reported path is the obstacle, not always the target: "source" is a file and cannot
    // serve as a folder, so it is named instead of "source/inside a file".
    for (const Case& c : {Case{"source/inside a file", "in the way: " + folder / "source"},
             {"folder/in the way", "in the way: " + folder / "folder/in the way"}, {"full", "full" + folder / "full"},
             {"read-only/file", "cannot write: " + folder / "read-only/file"}}) {
        // Root may write into a read-only folder, so this case would not fail for root.
        if (c.target.starts_with("read-only") && geteuid() == 0)
            continue;
        loader.QueueDownload("file://" + folder / "source", folder / c.target, 4, 4, {}, {});
        loader.QueueDownload("file://" + folder / "source", folder / "new/folder/copy", 4, 4, {}, {});
        startDownloads();
        EXPECT_EQ(finish(), c.outcome);
        // Two files of 4 bytes were queued and one was kept, so 4 of 8 bytes make 50.
        EXPECT_EQ(loader.GetDownloadProgress(), 50) << "a file that was not kept has not arrived";
        EXPECT_EQ(SafeFile::Read(folder / "new/folder/copy"), "text");
        // Without this, a later case could find the copy of an earlier one and pass without having
        // delivered its own.
        std::filesystem::remove(folder / "new/folder/copy");
    }
}

TEST_F(Loading, ABodyLongerThanAllowedOrSlowerThanThePaceFails) {
    SafeFile::Write(folder / "source", "text");
    // Promises 4 bytes and delivers none, holding the connection open until send reports that the
    // other side has gone.
    const WebServer trickle([](const WebServer::Request&, const WebServer::Sender& send) {
        if (send("HTTP/1.1 200 -\r\nContent-Length: 4\r\n\r\n"))
            while (send(""))
                std::this_thread::sleep_for(10ms);
    });
    // Pace is shared by all loaders, so the old value is kept and put back at the end. A transfer
    // that brings less than 1 byte in 200 ms is now given up; four such attempts take about 0.8 s,
    // well inside the 5 s checked below.
    const auto pace = std::exchange(AsyncLoader::Pace, {.Window = 200ms, .MinimumBytes = 1});
    // The source has 4 bytes and only 3 are allowed.
    loader.QueueDownload("file://" + folder / "source", folder / "copy", 3, 3, {}, {});
    loader.QueueDownload(trickle.Url("/"), folder / "slow", 4, 4, {}, {});
    startDownloads();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(finish(), "failed");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(trickle.Requests().size(), 4);
    EXPECT_FALSE(SafeFile::Exists(folder / "copy") || SafeFile::Exists(folder / "slow"));
    AsyncLoader::Pace = pace;
}

TEST_F(Loading, ACutOffFileGoesOnFromWhereItStoppedBeforeAnotherStarts) {
    const auto contentsOf = [](const std::string& path) { return "the contents of " + path; };
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> asked;
    // Every file stops halfway the first time, and the rest comes when it is asked for.
    const WebServer server([&](const WebServer::Request& request, const WebServer::Sender& send) {
        const std::string file = contentsOf(request.Path), range = request.Header("Range");
        {
            // The server's handler runs outside the test's own thread, so the list of requests is
            // guarded here and again where it is read.
            const std::lock_guard lock(mutex);
            asked.emplace_back(request.Path, range);
        }
        // The length promises the whole file but only half is sent before the connection closes.
        // For "/0" the text has 18 bytes, and 9 of them arrive.
        if (range.empty()) {
            send(Text::Format("HTTP/1.1 200 -\r\nConnection: close\r\nContent-Length: {0}\r\n\r\n{1}", file.size(),
                file.substr(0, file.size() / 2)));
            return;
        }
        // For a header such as "bytes=9-", stoul reads the 9 and stops at the dash. The answer is
        // then bytes 9-17/18 with a length of 9.
        const size_t from = std::stoul(range.substr(std::string_view("bytes=").size()));
        send(Text::Format(
            "HTTP/1.1 206 -\r\nConnection: close\r\nContent-Range: bytes {0}-{1}/{2}\r\nContent-Length: {3}\r\n\r\n{4}",
            from, file.size() - 1, file.size(), file.size() - from, file.substr(from)));
    });
    const auto pace = std::exchange(AsyncLoader::Pace, {.Window = 100ms, .MinimumBytes = 1});
    constexpr int Files = 7;
    for (int file = 0; file < Files; ++file) {
        const std::string path = "/" + std::to_string(file);
        const int64_t size = std::ssize(contentsOf(path));
        loader.QueueDownload(server.Url(path), folder / path.substr(1), size, size, {}, {});
    }
    startDownloads();
    EXPECT_EQ(finish(), "done");
    AsyncLoader::Pace = pace;

    for (int file = 0; file < Files; ++file)
        EXPECT_EQ(SafeFile::Read(folder / std::to_string(file)), contentsOf("/" + std::to_string(file)));
    // Progress must not fall when a transfer breaks off, because the half already received still
    // counts.
    EXPECT_TRUE(std::ranges::is_sorted(progress)) << "the figure lets go of what a retry goes on from";
    // Files that have begun and not yet asked for their rest are held in memory, and no more of them than fly at once.
    std::set<std::string> held;
    // Replays the requests in order: one without a range begins a file, one with a range resumes
    // it. Had the loader begun another file before resuming a broken one, the set would grow past
    // the limit, and seven files are enough to show that.
    size_t most = 0;
    const std::lock_guard lock(mutex);
    for (const auto& [path, range] : asked) {
        if (range.empty())
            held.insert(path);
        else
            held.erase(path);
        most = std::max(most, held.size());
    }
    EXPECT_EQ(asked.size(), 2 * Files);
    EXPECT_EQ(most, AsyncLoader::MaxConcurrentDownloads);
}

TEST_F(Loading, ProgressRunsFromZeroInEachBatch) {
    SafeFile::Write(folder / "source", "text");
    for (int batch = 0; batch < 2; ++batch) {
        for (int file = 0; file < 4; ++file)
            loader.QueueDownload("file://" + folder / "source", folder / "copy", 4, 4, {}, {});
        startDownloads();
        // Starts the record afresh with the value before the first frame, which must be 0 again
        // although the previous batch ended at 100.
        progress = {loader.GetDownloadProgress()};
        finish();
        // Frames without news repeat the last figure. With the repeats dropped, four files of
        // equal size leave steps of 25.
        progress.erase(std::unique(progress.begin(), progress.end()), progress.end());
        EXPECT_THAT(progress, ElementsAre(0, 25, 50, 75, 100));
    }
}

TEST_F(Loading, FiveDownloadsFlyAtOnceAndAbandonedOnesNeverReport) {
    const WebServer silent([](auto&) { return ""; });
    for (int file = 0; file < 7; ++file)
        loader.QueueDownload(silent.Url("/"), folder / "file", 1, 1, {}, {});
    startDownloads();
    // Waits for five requests, but pumps at least 40 frames even if they come early, so that a
    // sixth would have time to show itself.
    for (int i = 0; i < 40 || (i < 2000 && silent.Requests().size() < 5); ++i)
        frame();
    EXPECT_EQ(silent.Requests().size(), 5);

    loader.QueueAsyncLoadText("file:///none", [](auto&) {});
    startLoads();
    loader.AbandonAll();
    // Both a download batch and a load batch were under way, so an empty result shows that neither
    // reports success or failure once abandoned.
    EXPECT_EQ(finish(), "");
}

TEST_F(Loading, LoadsArriveInOrderEvenWhenMissingUntilACallbackFails) {
    SafeFile::Write(folder / "first", "1");
    SafeFile::Write(folder / "third", "3");
    std::vector<std::string> arrived;
    // The last "first" would add another "1" to the arrivals if loading went on after the
    // exception.
    for (const char* name : {"first", "missing", "third", "first"}) {
        loader.QueueAsyncLoadText(AsyncLoader::ContentUrl(name), [&](const auto& asset) {
            arrived.push_back(asset.WWW->Error().empty() ? asset.WWW->Bytes() : "error");
            if (arrived.back() == "3")
                throw DataError("three is wrong");
        });
    }
    startLoads();
    EXPECT_EQ(finish(), "three is wrong");
    // The failure is reported once, and no "done" follows it.
    EXPECT_EQ(finish(), "");
    EXPECT_THAT(arrived, ElementsAre("1", "error", "3"));
}

// A picture decodes ahead of its turn, but a file that changes in the meantime arrives as it is at its turn.
TEST_F(Loading, APictureArrivesAsItsFileIsWhenItsTurnComes) {
    const std::string url = AsyncLoader::ContentUrl("picture.png");
    const auto write = [&](int width) { SafeFile::Write(folder / "picture.png", Bitmap(width, 8).EncodePng()); };
    // Queues the picture, lets the caller change the file before the loads start, and returns the
    // width that arrived: -1 if there was no texture, 0 if the callback never ran.
    const auto arriving = [&](const std::function<void()>& beforeItsTurn) {
        int width = 0;
        loader.QueueAsyncLoadTexture(
            url, [&](const auto& asset) { width = asset.Texture ? asset.Texture->Width() : -1; });
        beforeItsTurn();
        startLoads();
        EXPECT_EQ(finish(), "done");
        return width;
    };
    write(16);
    loader.PrefetchTexture(url);
    EXPECT_EQ(arriving([] {}), 16);
    // The prefetch may decode the picture 16 wide, but the file is 24 wide by its turn, so the
    // early result must be discarded.
    loader.PrefetchTexture(url);
    write(24);
    EXPECT_EQ(arriving([] {}), 24);
    EXPECT_EQ(arriving([&] { write(32); }), 32);
    // Pixels decoded in advance must not stand in for a file that has since been removed.
    loader.PrefetchTexture(url);
    std::filesystem::remove(folder / "picture.png");
    EXPECT_EQ(arriving([] {}), -1);
}

class Atlases : public Loading {
protected:
    // Writes a description and a blank picture of 1024 x 512 under the same name, then queues the
    // pair. Nothing is read into the database until startLoads and finish have run.
    void queue(const std::string& name, std::vector<JsonAtlas::AtlasEntry::JsonData> entries) {
        const JsonAtlas::AtlasInfo::JsonData description{name, std::move(entries), 1024, 512};
        SafeFile::Write(folder / ("JsonAtlasData/" + name + ".json"), Json::Write(description));
        SafeFile::Write(folder / ("JsonAtlasData/" + name + ".png"), Bitmap(1024, 512).EncodePng());
        atlases.QueueAsyncLoad(name);
    }

    AtlasDatabase& atlases = Scene::Instance().Create("Atlases").Add<AtlasDatabase>();
};

TEST_F(Atlases, CutSpritesAndAnswerUnknownPathsWithTheMissingPicture) {
    queue("GameArt", {{"Art/missing_asset.png", 0, 0, 8, 8}});
    queue("Icons", {{"Art/Wood.png", 256, 128, 64, 32}});
    // No files exist under this name, and the batch must still end in "done".
    atlases.QueueAsyncLoad("Absent");
    startLoads();
    ASSERT_EQ(finish(), "done");
    EXPECT_FALSE(atlases.GetSprite("Art/Wood.png"));
    atlases.BuildSprites();

    using glm::vec2;
    // Worked from the entry: 256 / 1024 and 128 / 512 are both 0.25, while (256 + 64) / 1024 and
    // (128 + 32) / 512 are both 0.3125.
    EXPECT_THAT(atlases.GetUVCoords("Art/Wood.png"),
        ElementsAre(vec2(0.25, 0.25), vec2(0.25, 0.3125), vec2(0.3125, 0.3125), vec2(0.3125, 0.25)));
    // A sprite's rectangle counts from the bottom while the entry counts from the top: 512 - 128 -
    // 32 = 352. The missing picture below gets 512 - 0 - 8 = 504 in the same way.
    EXPECT_EQ(atlases.GetSprite("Art/Wood.png"), (Sprite{atlases.GetAtlasTexture("Icons"), {256, 352, 64, 32}}));
    EXPECT_EQ(atlases.GetSprite("Art/Unknown.png"), (Sprite{atlases.GetAtlasTexture("GameArt"), {0, 504, 8, 8}}));
    EXPECT_EQ(Json::Write(atlases.GetAtlasEntry("Art/Wood.png")->AtlasInfo->Data()),
        SafeFile::Read(folder / "JsonAtlasData/Icons.json"));

    atlases.PrepareForLoad();
    EXPECT_FALSE(atlases.GetAtlasTexture("GameArt"));
    EXPECT_FALSE(atlases.GetAtlasEntry("Art/Wood.png"));
}

TEST_F(Atlases, FailOnAPathListedTwiceOrADamagedImage) {
    queue("GameArt", {{"Art/Wood.png"}});
    queue("Icons", {{"Art/Wood.png"}});
    // Replaces the picture after queueing but before the loads start, so the text is what is there
    // at its turn. The load reports the path listed twice, and BuildSprites has to throw as well.
    SafeFile::Write(folder / "JsonAtlasData/GameArt.png", "no picture");
    startLoads();
    EXPECT_THAT(finish(), HasSubstr("Icons.json: Art/Wood.png"));
    EXPECT_THROW(atlases.BuildSprites(), DataError);
}

} // namespace
} // namespace Game
