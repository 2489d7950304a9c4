/*
 * Runs whole content updates against a local HTTPS server and compares what was requested, what
 * was reported and what lies on the device. A test publishes files into the store folder, each
 * under its path and MD5, together with a manifest and the manifest's checksum. It then calls
 * update, which steps the scene until the run reports an outcome. The server's log of requests is
 * removed at the start of each update, so requests tells of the latest run only, whereas the
 * device folder carries over from one run to the next.
 */
#include "core/data/ContentUpdate.h"

#include "core/assets/AsyncLoader.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "engine/scene/Scene.h"
#include "support/Paths.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <thread>

namespace Game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// This text is the tests' own mark for success; the two messages below have to match what the
// update passes to ShowError.
const std::string Finished = "finished";
const std::string Failed = "There was an error downloading a file!";
const std::string OutOfSpace = "Storage space full!";
// The name under which a run asks for the manifest's checksum. An update with nothing new requests
// this and no more.
const std::string Checksum = "manifest_android.md5.0014";

// Checks the condition about every millisecond and gives up after 120 seconds with false. The
// condition may do work of its own: update steps the scene inside it.
bool waitFor(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The update over the game's own loader, against a real HTTPS file server.
class ContentUpdateTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetInfoEnabled(false);
        const std::string script = Paths::Source("tests/core/assets/https_server.py");
        // The script serves the store folder and leaves its port, certificate and request log in
        // the work folder. The pipe stays open until TearDown, where pclose closes it and waits
        // for the script to exit.
        server = popen(Text::Format("python3 '{0}' '{1}' '{2}'", script, store.Path, work.Path).c_str(), "w");
        // The address below needs the port, so nothing can go on until the script has written it.
        ASSERT_TRUE(waitFor([&] { return SafeFile::Exists(work / "port"); }));
        // The certificate is the test server's own, so requests over HTTPS would be refused
        // without naming it as an authority.
        WebRequest::TrustAuthorities(work / "cert.pem");
        FileManifest::BucketUrl = "https://127.0.0.1:" + *SafeFile::Read(work / "port") + "/";
        FileManifest::LocalFilePath = device / "data";
        Scene::Instance().Create("Loader").Add<AsyncLoader>();
    }

    void TearDown() override {
        Scene::Instance().Clear();
        pclose(server);
    }

    // Takes raw text rather than a manifest, so that tests can publish damaged listings under a
    // checksum that matches them.
    void publishManifest(const std::string& json) {
        SafeFile::Write(store / FileManifest::GetManifestUploadLocation(Text::GetMD5(json)), json);
        SafeFile::Write(store / Checksum, Text::GetMD5(json));
    }

    void publish(const std::map<std::string, std::string>& files) {
        FileManifest manifest;
        for (const auto& [path, bytes] : files) {
            manifest.UpdateManifest(path, std::ssize(bytes), Text::GetMD5(bytes));
            SafeFile::Write(store / addressOf(path, bytes), bytes);
        }
        publishManifest(Json::Write(manifest.GetFileInfoList()));
    }

    // The caller has to hold the returned pointer for as long as the run should go on; letting go
    // of it abandons the run.
    std::shared_ptr<ContentUpdate> start() {
        outcome.clear();
        return ContentUpdate::Start(*AsyncLoader::Instance,
            {.SetLoadingState = [](const std::string&, bool) {},
                .ShowDownloadInfo = [](const std::string&, float) {},
                .HideDownloadInfo = [] {},
                .ShowError = [this](const auto&, const std::string& message, const auto&) { outcome = message; },
                .OnFinished = [this] { outcome = Finished; }});
    }

    static void step() { Scene::Instance().RunFrame(0.02f); }

    // Runs one update to its end and returns Finished or the error's message.
    std::string update() {
        SafeFile::Remove(work / "requests");
        const auto run = start();
        // A timeout is not reported here: outcome simply stays empty and fails the caller's
        // comparison.
        waitFor([&] { return step(), !outcome.empty(); });
        return outcome;
    }

    static std::string addressOf(const std::string& path, const std::string& bytes) {
        return path + "_" + Text::GetMD5(bytes);
    }
    // Needs a log to exist, so at least one request must have been made since the last update
    // began.
    std::vector<std::string> requests() const { return Text::SplitToList(*SafeFile::Read(work / "requests")); }
    // A missing file reads as empty text, so a test cannot tell it from an empty one.
    std::string local(const std::string& path) const { return SafeFile::Read(device / "data/" + path).value_or(""); }

    TempFolder store, work, device;
    FILE* server = nullptr;
    std::string outcome;
};

TEST_F(ContentUpdateTest, FetchesEverythingOnceAndThenOnlyWhatChanged) {
    publish({{"Maps/a", "one"}, {"Maps/b", "two"}});
    ASSERT_EQ(update(), Finished);
    // The checksum, the manifest and the two files.
    EXPECT_EQ(requests().size(), 4);
    EXPECT_EQ(local("Maps/a") + local("Maps/b"), "onetwo");

    ASSERT_EQ(update(), Finished);
    EXPECT_THAT(requests(), ElementsAre(Checksum));

    publish({{"Maps/a", "one"}, {"Maps/b", "TWO"}});
    ASSERT_EQ(update(), Finished);
    EXPECT_THAT(requests(), ElementsAre(Checksum, StartsWith("manifest_android.dat_"), addressOf("Maps/b", "TWO")));
    EXPECT_EQ(local("Maps/b"), "TWO");

    // The published manifest is unchanged, so only the damaged file is fetched and the manifest is
    // not asked for again.
    SafeFile::Write(device / "data/Maps/a", "cut short");
    ASSERT_EQ(update(), Finished);
    EXPECT_THAT(requests(), ElementsAre(Checksum, addressOf("Maps/a", "one")));

    // With the cache unreadable, both files are fetched again although their contents are right.
    // The manifest itself is still not requested.
    SafeFile::Write(device / "data/manifestCache.dat", "[{");
    ASSERT_EQ(update(), Finished);
    EXPECT_THAT(requests(), UnorderedElementsAre(Checksum, addressOf("Maps/a", "one"), addressOf("Maps/b", "TWO")));
}

TEST_F(ContentUpdateTest, ALowerCaseChecksumOrALargerSizeIsFetchedOnlyOnce) {
    std::string md5 = Text::GetMD5("one");
    std::ranges::transform(md5, md5.begin(), [](unsigned char digit) { return std::tolower(digit); });
    // The file is stored under the lower-case sum because its address uses the manifest's own
    // spelling. The manifest also claims 4 bytes for a body of 3, which must be accepted and must
    // not cause another fetch on the next run.
    SafeFile::Write(store / ("Maps/a_" + md5), "one");
    publishManifest(Json::Write(std::vector<FileManifest::FileInfo>{{"Maps/a", md5, 4}}));
    ASSERT_EQ(update(), Finished);
    EXPECT_EQ(local("Maps/a"), "one");
    ASSERT_EQ(update(), Finished);
    EXPECT_THAT(requests(), ElementsAre(Checksum));

    // Only a body longer than the manifest's size is refused.
    publishManifest(Json::Write(std::vector<FileManifest::FileInfo>{{"Maps/a", Text::GetMD5("ONE"), 2}}));
    // The body has 3 bytes and the manifest allows 2, so the update fails and the old copy stays.
    SafeFile::Write(store / addressOf("Maps/a", "ONE"), "ONE");
    EXPECT_EQ(update(), Failed);
    EXPECT_EQ(local("Maps/a"), "one");
}

TEST_F(ContentUpdateTest, APictureOrASoundLargerThanTheGameUsesIsRefusedByName) {
    const std::string picture = *SafeFile::Read(Paths::Build("content/Terrain/core.png"));
    const std::string song = *SafeFile::Read(Paths::Build("content/Android/music/Meadow.qmb"));
    publish({{"Terrain/core.png", picture}, {"Android/music/Meadow.qmb", song}});
    ASSERT_EQ(update(), Finished);

    // Both sizes are written as the bytes 00 00 40 00, which is 16384. The length of 8 is passed
    // along with the text because it would otherwise end at its first zero byte.
    std::string giant = picture;
    // The width and the height, in the picture's header.
    giant.replace(16, 8, std::string("\0\0\x40\0\0\0\x40\0", 8));
    // The packet follows 27 fixed bytes and a table whose length is in byte 26: with a table of 1
    // byte it begins at 28, and the byte changed is 39. The cast keeps a length above 127 from
    // turning negative where char is signed.
    std::string crowd = song;
    // The channels of the song's first packet.
    crowd[27 + static_cast<unsigned char>(crowd[26]) + 11] = 6;
    struct Case {
        std::string refused, picture, song;
    };
    // One file is spoiled at a time while the other stays good, so the message has to name the
    // right one.
    for (const Case& c : {Case{"Terrain/core.png", giant, song}, {"Android/music/Meadow.qmb", picture, crowd}}) {
        SCOPED_TRACE(c.refused);
        // The sums are taken from the spoiled bytes, so the download matches its checksum and only
        // a look at the content can refuse it.
        publish({{"Terrain/core.png", c.picture}, {"Android/music/Meadow.qmb", c.song}});
        EXPECT_THAT(update(), testing::HasSubstr(c.refused + " from the store cannot be used"));
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole picture.
        EXPECT_TRUE(local("Terrain/core.png") == picture) << "the good copy stays";
        EXPECT_TRUE(local("Android/music/Meadow.qmb") == song) << "the good copy stays";
    }
}

TEST_F(ContentUpdateTest, ADamagedDownloadIsRetriedAndNeverReplacesTheGoodCopy) {
    publish({{"Maps/a", "one"}, {"Maps/b", "two"}});
    ASSERT_EQ(update(), Finished);

    publish({{"Maps/a", "ONE"}, {"Maps/b", "TWO"}});
    // The replacement has the same length, so only the checksum can tell it from the real file.
    SafeFile::Write(store / addressOf("Maps/a", "ONE"), "0NE");
    EXPECT_EQ(update(), Failed);
    EXPECT_EQ(std::ranges::count(requests(), addressOf("Maps/a", "ONE")), 4);
    EXPECT_EQ(local("Maps/a"), "one");

    // The release is withdrawn, after half of it has arrived.
    publish({{"Maps/a", "one"}, {"Maps/b", "two"}});
    // Going back must restore Maps/b if its new version had already been kept, while Maps/a never
    // left its old one.
    ASSERT_EQ(update(), Finished);
    EXPECT_EQ(local("Maps/b"), "two");

    const std::string goodManifest = local("manifest_android.dat");
    publishManifest("[]");
    // Also a valid empty list, but its checksum is not the published one, so it must not replace
    // the manifest on the device.
    SafeFile::Write(store / FileManifest::GetManifestUploadLocation(Text::GetMD5("[]")), "[ ]");
    EXPECT_EQ(update(), Failed);
    EXPECT_EQ(local("manifest_android.dat"), goodManifest);
}

TEST_F(ContentUpdateTest, AFullDiskOrSomethingInTheWayIsReportedAndTheNextTrySucceeds) {
    namespace fs = std::filesystem;
    publish({{"Maps/a", "one"}});
    // One name is a delivered file and the other the update's own record, so running out of space
    // is tried for both.
    for (const std::string file : {"Maps/a", "manifestCache.dat"}) {
        fs::remove_all(device / "data");
        fs::create_directories(device / "data/Maps");
        // A file is written under its name plus ".tmp" first, and /dev/full refuses those writes
        // as a full disk would.
        fs::create_symlink("/dev/full", device / "data/" + file + ".tmp");
        EXPECT_EQ(update(), OutOfSpace) << file;

        fs::remove(device / "data/" + file + ".tmp");
        EXPECT_EQ(update(), Finished) << file;
        EXPECT_EQ(local("Maps/a"), "one");
    }

    publish({{"Maps/a", "ONE"}});
    // The first obstacle is a folder where a file belongs, with something inside so that it cannot
    // be replaced as an empty one. The second is a file where a folder belongs.
    for (const std::string obstacle : {"Maps/a", "Maps"}) {
        fs::remove_all(device / "data");
        const std::string inTheWay = device / "data/" + obstacle;
        if (obstacle == "Maps")
            SafeFile::Write(inTheWay, "a file");
        else
            fs::create_directories(inTheWay + "/x");
        EXPECT_EQ(update(), inTheWay + " is in the way of the game's files. Move it away.");
        fs::remove_all(inTheWay);
        EXPECT_EQ(update(), Finished) << obstacle;
        EXPECT_EQ(local("Maps/a"), "ONE");
    }
}

TEST_F(ContentUpdateTest, ABadManifestOrChecksumFetchesNothing) {
    const std::string md5 = Text::GetMD5("x");
    const auto listing = [](std::vector<FileManifest::FileInfo> files) { return Json::Write(files); };
    // The listings try paths that leave the data folder or begin with certain local names, a size
    // of 2 to the 40th, a checksum that is a path, a path listed twice, and text that is not JSON.
    // Where a good Maps/a stands beside a bad entry, it must not be fetched either.
    for (const std::string& json :
        {listing({{"Maps/a", md5, 1}, {"../escaped", md5, 1}}), listing({{"Maps/a", md5, 1}, {"device-id/x", md5, 1}}),
            listing({{"preferences.json/x", md5, 1}}), listing({{"Maps/a", md5, 1LL << 40}}),
            listing({{"Maps/a", "../../other", 1}}), listing({{"Maps/a", md5, 1}, {"Maps/a", md5, 1}}), {"{]"}}) {
        publishManifest(json);
        EXPECT_EQ(update(), Failed) << json;
        // The checksum and the manifest were requested, and no file after them.
        EXPECT_EQ(requests().size(), 2) << json;
    }

    // This text has 32 characters, as many as an MD5 in hexadecimal, so its length alone does not
    // give it away.
    SafeFile::Write(store / Checksum, "../../../../other?x=012345678901");
    EXPECT_EQ(update(), Failed);
    // The checksum may be asked for more than once, but no address built from its text may be.
    EXPECT_THAT(requests(), testing::Each(Checksum));
}

TEST_F(ContentUpdateTest, AnAbandonedRunReportsNothing) {
    publish({{"Maps/a", "one"}});
    // Drops the run before the first frame, when its checksum request has already been handed to
    // the loader.
    start().reset();
    // The checksum still arrives and is kept, which shows that the download itself went through
    // after the run was let go.
    ASSERT_TRUE(waitFor([&] { return step(), !local("manifest_android.md5").empty(); }));
    // Some further frames give a follow-up request or a late report the time to appear.
    for (int frame = 0; frame < 10; ++frame)
        step();
    EXPECT_EQ(outcome, "");
    EXPECT_THAT(requests(), ElementsAre(Checksum));
}

TEST_F(ContentUpdateTest, ThePublishedStoreDeliversTheBuiltContent) {
    namespace fs = std::filesystem;
    fs::copy(Paths::Build("store"), store.Path, fs::copy_options::recursive);
    ASSERT_EQ(update(), Finished);

    const std::string built = Paths::Build("content");
    for (const auto& file : fs::recursive_directory_iterator(built)) {
        if (file.is_regular_file()) {
            // The same relative path must hold the same bytes on the device as in the build.
            EXPECT_TRUE(local(file.path().lexically_relative(built)) == SafeFile::Read(file.path())) << file;
        }
    }
}

} // namespace
} // namespace Game
