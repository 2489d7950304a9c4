/*
 * Checks sharing, rating prompts and the choice of a data folder against a headless application
 * whose files live in a temporary folder. Share requests end up in a list of the fixture instead
 * of the platform's dialog. A screenshot needs frames to go by before it is shared, while the card
 * is shared within the call. The rating and storage tests work through preferences and files,
 * which they prepare before calling the code.
 */
#include "core/services/PersistantDataPathHelper.h"
#include "core/services/RatingsManager.h"
#include "core/services/ShareManager.h"
#include "core/util/SafeFile.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/device/Services.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Game {
namespace {

using testing::ElementsAre;

// The list belongs to the fixture and is held by reference, because the service itself is owned by
// Services. The fixture's destructor shuts the application down before its members go, so the list
// outlives that call.
struct RecordedShare : ShareService {
    explicit RecordedShare(std::vector<ShareRequest>& shared) : shared(shared) {}
    void Share(const ShareRequest& request) override { shared.push_back(request); }
    std::vector<ShareRequest>& shared;
};

// Reports each review request as shown, which counts as a rating.
struct ShownReview : ReviewService {
    bool RequestReview() override { return true; }
};

class PlatformServices : public testing::Test {
protected:
    PlatformServices() {
        Application::Start(
            {.Identifier = "app", .DataFolder = folder / "own", .Width = 90, .Height = 160, .Headless = true});
        Services::Current().Share = std::make_unique<RecordedShare>(shared);
    }
    ~PlatformServices() override { Application::Shutdown(); }

    static void frames(int count) {
        while (count-- > 0)
            Application::Step();
    }

    TempFolder folder;
    std::vector<ShareRequest> shared;
    // Member initialisers run before the constructor's body, so this component joins the scene
    // before Application::Start is called.
    ShareManager& sharing = Scene::Instance().Create("Sharing").Add<ShareManager>();
};

TEST_F(PlatformServices, AScreenshotIsSharedOnceItsFileIsThereButNotAfterTheDeadline) {
    const std::string path = Device::DataPath("shareScreen.png");
    // A file left from an earlier share must not be mistaken for the new screenshot. The height of
    // 160 checked below is that of the application's screen, which proves the file was replaced.
    SafeFile::Write(path, "an old picture");
    sharing.ShareScreenshotWithText("Look!");
    EXPECT_TRUE(shared.empty());
    frames(10);
    EXPECT_THAT(shared,
        ElementsAre(testing::FieldsAre("send", "image/png", "", "Look!", "file://" + path, "Select sharing app")));
    EXPECT_EQ(Bitmap::Load(path).Height, 160);

    sharing.ShareScreenshotWithText("Too late");
    frames(1);
    // Taking the file away keeps the manager waiting. After 300 more frames it has given up, so a
    // file that appears later is not shared.
    SafeFile::Remove(path);
    frames(300);
    SafeFile::Write(path, "at last");
    frames(10);
    EXPECT_EQ(shared.size(), 1);
}

TEST_F(PlatformServices, TheCardIsSharedAtOnceIfThereIsACamera) {
    const Color ground = Color::Hex(0x1F6F78);
    sharing.ShareCustomScreenshotWithText("Ostrel", "My best island", "1,250", "Beat that", ground);
    ASSERT_EQ(shared.size(), 1);
    const Bitmap card = Bitmap::Load(Device::DataPath("shareScreen.png"));
    EXPECT_EQ(std::pair(card.Width, card.Height), std::pair(512, 256));
    EXPECT_EQ(card.At(511, 255), ground.ToBytes());
    // White pixels show that something was drawn over the ground; the count is a loose bound, so
    // that small changes of the lettering do not matter.
    EXPECT_GT(std::ranges::count(card.Pixels, Color::White.ToBytes()), 1000);

    // Without a camera the call shares nothing and the count stays at one.
    sharing.CustomScreenshotCamera = nullptr;
    sharing.ShareCustomScreenshotWithText("", "", "", "", ground);
    EXPECT_EQ(shared.size(), 1);
}

TEST_F(PlatformServices, RatingPromptsGrowRarerAndEndWithARating) {
    Preferences::SetInt("RatePlayVersion", 1);
    // This count belongs to version 1. Init with version 2 starts over, so three prompts later the
    // count is 3 and not 7.
    Preferences::SetInt("RateAskCount", 4);
    RatingsManager& ratings = RatingsManager::Instance();
    ratings.Init(5, 3, 2);
    // A second Init changes nothing: the prompts keep the first call's pace and the rated version
    // becomes 2, not 9.
    ratings.Init(1, 1, 9);

    std::vector<int> promptedAfter;
    for (int games = 0; games <= 25; ++games) {
        EXPECT_FALSE(ratings.AskForNativeRatingIfConditionsAreMet([&] { promptedAfter.push_back(games); }));
        ratings.OnGamePlayed();
    }
    // The gaps grow from 5 to 6 to 9 games.
    EXPECT_THAT(promptedAfter, ElementsAre(5, 11, 20));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("RateAskCount"), 3);
    EXPECT_FALSE(Preferences::HasKey("RatedVersion"));

    Services::Current().Review = std::make_unique<ShownReview>();
    int nativePrompts = 0;
    // The first native prompt that is shown stores the rated version, and that ends the asking for
    // the rest of the 60 games.
    for (int games = 0; games < 60; ++games) {
        ratings.OnGamePlayed();
        nativePrompts += ratings.AskForNativeRatingIfConditionsAreMet({});
    }
    EXPECT_EQ(nativePrompts, 1);
    EXPECT_EQ(Preferences::GetInt("RatedVersion"), 2);
}

TEST_F(PlatformServices, DataGoesToTheFirstFolderThatTakesItAndNeverOutside) {
    namespace Helper = PersistantDataPathHelper;
    EXPECT_THAT(Helper::persistentDataPaths(), ElementsAre(Device::DataFolder()));

    const std::string internal = folder / "data/data/app/files", card = folder / "mnt/sdcard";
    // Just the parents are created, so the two folders themselves do not exist when they are
    // listed.
    std::filesystem::create_directories(folder / "data/data/app");
    std::filesystem::create_directories(folder / "mnt");
    Helper::SetPhoneStorageRoot(folder.Path);
    ASSERT_THAT(Helper::persistentDataPaths(), ElementsAre(internal, card, Device::DataFolder()));

    // A plain file cannot hold "a", so the write to the internal folder fails and the card is
    // tried next.
    SafeFile::Write(internal + "/blocked", "a file where a folder is needed");
    EXPECT_TRUE(Helper::SaveData("blocked/a", "1"));
    EXPECT_EQ(Helper::GetPersistentFile("blocked/a"), card + "/blocked/a");

    // The last argument is the index of the first folder to try. Index 2 is the application's own
    // folder, and the next save without an index overwrites the file found there instead of making
    // a second one further up. Index 3 is past the end and fails.
    EXPECT_TRUE(Helper::SaveData("b", "1", 2));
    EXPECT_TRUE(Helper::SaveData("b", "2"));
    EXPECT_EQ(SafeFile::Read(Device::DataPath("b")), "2");
    EXPECT_FALSE(Helper::SaveData("c", "1", 3));

    SafeFile::Write(folder / "secret", "kept");
    // From the own folder "../secret" would reach the file just written. Climbing paths, absolute
    // ones and the empty one are refused for reading and writing alike.
    for (const std::string& path : std::vector<std::string>{"../secret", "a/../../secret", folder / "secret", ""}) {
        EXPECT_FALSE(Helper::GetPersistentFile(path)) << path;
        EXPECT_FALSE(Helper::SaveData(path, "lost")) << path;
    }
    EXPECT_EQ(SafeFile::Read(folder / "secret"), "kept");
}

} // namespace
} // namespace Game
