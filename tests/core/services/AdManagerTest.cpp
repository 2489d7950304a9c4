/*
 * Drives the ad manager through whole videos inside a running scene, with a placeholder or a
 * failing service behind it. A test installs a service with use(), asks for an ad with show() and
 * lets frames go by with pass(). What the manager did is then read from the collected outcomes,
 * the logged events, the watching flag and the paused state of the audio.
 */
#include "core/services/AdManager.h"

#include "core/services/PlaceholderVideo.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Fonts.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "model/goals/ShopDefinition.h"
#include "model/goals/StatTracker.h"
#include "support/game/BackKeyRouter.h"
#include "support/model/ModelTest.h"
#include "ui/shell/Window.h"

#include <thread>

namespace Game {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Fails every load, and says so from a thread of its own.
struct BrokenService : RewardedVideoService {
    Callbacks Listener;
    int Loads = 0;

    void SetCallbacks(Callbacks callbacks) override { Listener = std::move(callbacks); }
    void Load(const std::string&, bool) override {
        ++Loads;
        // Joining at once means the failure has been reported by the time Load returns, though it
        // arrived on another thread.
        std::thread(Listener.FailedToLoad).join();
    }
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

class Ads : public ModelTest {
protected:
    Ads() {
        BackKeyRouter::AddToScene();
        Fonts::SetFolder(Device::AssetPath("fonts"));
        ads.OnStartAd = [this] { isWatching = true; };
        ads.OnFinishAd = [this] { isWatching = false; };
    }
    ~Ads() override { Scene::Instance().Clear(); }

    template <class Service>
    Service& use() {
        // The service has to be in place before InitNetworks, which starts the first load. The
        // returned reference stays valid as long as Services owns this object.
        Services::Current().RewardedVideo = std::make_unique<Service>();
        ads.InitNetworks(/*requestAd=*/true);
        return static_cast<Service&>(*Services::Current().RewardedVideo);
    }
    void show() {
        // Outcomes are appended, so a callback that ran twice for one ad would show as an extra
        // pair.
        ads.ShowAd([this](bool success, bool gotReward) { outcomes.emplace_back(success, gotReward); });
    }
    static void pass(float seconds) {
        // A quarter is exact in binary, so 4.5 seconds make 18 steps without rounding drift. A
        // time that is no multiple of it is rounded up to the next step.
        for (; seconds > 0; seconds -= 0.25f)
            Application::Step(0.25f);
    }

    AdManager& ads = Scene::Instance().Create("Ads").Add<AdManager>();
    std::vector<std::pair<bool, bool>> outcomes;
    bool isWatching = false;
};

TEST_F(Ads, OnlyAVideoWatchedToTheEndEarnsTheReward) {
    use<PlaceholderVideo>();
    StatTracker::Instance().StartSession();
    show();
    // The video still runs after 4.5 seconds and has ended by 5.5.
    pass(4.5f);
    EXPECT_TRUE(isWatching && Audio::IsPaused());
    EXPECT_FALSE(ads.HasAdAvailable());
    pass(1);
    EXPECT_FALSE(isWatching || Audio::IsPaused());
    ASSERT_TRUE(ads.HasAdAvailable());

    const EventLog<StoreAdCompletedEvent> completed;
    const auto offer = std::make_shared<const ShopDefinition>(ShopDefinition::JsonData{.Id = "FreeGems"});
    // An ad shown for an offer answers with an event instead of the callback, so outcomes keeps
    // the single pair of the first ad.
    ads.ShowAd(offer);
    pass(1);
    Input::PressBackKey();
    pass(0.5f);

    EXPECT_THAT(outcomes, ElementsAre(Pair(true, true)));
    ASSERT_EQ(completed.Count(), 1);
    EXPECT_EQ(completed.Events[0].Definition, offer);
    EXPECT_FALSE(completed.Events[0].GotReward);
    // The video closed early counts as watched too, hence two.
    EXPECT_THAT(StatTracker::Instance().EndSessionAndGetData(), testing::HasSubstr("WatchAd,2,"));
}

TEST_F(Ads, TheBackKeyClosesTheVideoAndNotTheWindowBeneath) {
    struct Shop : Window {
        Node layout() override { return {}; }
        void OnBackKey() override { SetActive(false); }
    };
    const SceneObject& shop = Canvas::Instance().AddLayer(Make<Shop>());
    use<PlaceholderVideo>();
    show();
    // The first press closes the video and leaves the shop open. The second finds no video in the
    // way and reaches the shop.
    for (const bool staysOpen : {true, false}) {
        Input::PressBackKey();
        pass(1);
        EXPECT_FALSE(isWatching);
        EXPECT_EQ(shop.IsActive(), staysOpen);
    }
}

TEST_F(Ads, AFailureIsReportedOnceAndLoadingIsRetriedAfterAPause) {
    const EventLog<StoreAdFailedToLoadEvent> failures;
    const BrokenService& service = use<BrokenService>();
    show();
    // The failed load of InitNetworks is the first. One second before the pause is over there is
    // still no other, and two seconds later there is exactly one more.
    pass(AdManager::RetryPauseInSeconds - 1);
    EXPECT_EQ(service.Loads, 1);
    EXPECT_FALSE(isWatching || Audio::IsPaused());

    pass(2);
    EXPECT_EQ(service.Loads, 2);
    EXPECT_EQ(failures.Count(), 2);
    EXPECT_THAT(outcomes, ElementsAre(Pair(false, false)));
}

TEST_F(Ads, ASecondManagerRemovesItselfAndTheFirstOutlivesTheScene) {
    const Handle<AdManager> second = &Scene::Instance().Create("More ads").Add<AdManager>();
    Application::Step();
    EXPECT_FALSE(second);
    // Unlike the Clear in the fixture's destructor, Unload has to leave the first manager alive.
    Scene::Instance().Unload();
    Application::Step();
    EXPECT_EQ(AdManager::Instance, &ads);
}

} // namespace
} // namespace Game
