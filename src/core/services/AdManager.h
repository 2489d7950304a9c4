#pragma once

#include "core/data/Def.h"
#include "core/services/PersistentComponent.h"

#include <atomic>
#include <functional>

namespace Model {
struct ShopDefinition;
}

namespace Game {

// Keeps one rewarded video loaded, shows it on request and reports how it went, on the main thread.
class AdManager : public PersistentComponent<AdManager> {
public:
    using AdFinishedCallback = std::function<void(bool success, bool gotReward)>;

    static constexpr float RetryPauseInSeconds = 30;

    // Main listens here, so that the time spent on a video does not count as time away from the game.
    std::function<void()> OnStartAd, OnFinishAd;

    void InitNetworks(bool requestAd);
    void RequestVideoAd();
    bool HasAdAvailable() const;
    // From the request to show a video until its outcome is delivered.
    bool IsShowingAd() const { return isShowingAd; }
    // What a button that offers a video says while it cannot be tapped: that one is playing, or that none has loaded.
    // Every such button follows this, whichever window it is in.
    std::string UnavailableCaption() const;

    // With no video loaded, either form reports a failure on the next frame.
    void ShowAd(AdFinishedCallback onAdFinished);
    // The outcome is a StoreAdCompletedEvent.
    void ShowAd(Def<ShopDefinition> definition);

protected:
    void OnFrame() override;

private:
    // What the service has reported, from whichever thread.
    struct Notices {
        std::atomic<bool> Loaded, GotReward, VideoFinished, VideoCompleted, RequestAd;

        void Finish(bool completed);
    };

    void deliverOutcome();

    const std::string adUnitId = "rewarded-video";
    bool rewardVideoEventsSet = false;
    const std::shared_ptr<Notices> notices = std::make_shared<Notices>();
    Def<ShopDefinition> definition;
    AdFinishedCallback onAdFinished;
    bool isShowingAd = false;
    // Unscaled time before which no load is requested.
    double nextRequestTime = 0;
};

} // namespace Game
