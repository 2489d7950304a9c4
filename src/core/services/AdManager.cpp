/*
 * Turns the ad service's callbacks into flags and acts on them once a frame. ShowAd pauses the
 * audio, stores who wants the outcome and starts the video. The service's callbacks set the shared
 * Notices, and OnFrame picks those up, delivers the outcome and requests the next video.
 * InitNetworks has to run first, as without it no video counts as available and OnFrame requests
 * none.
 */
#include "core/services/AdManager.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "engine/audio/Audio.h"
#include "engine/device/Services.h"
#include "engine/scene/FrameTime.h"
#include "model/goals/StatTracker.h"

namespace Game {

namespace {

RewardedVideoService& service() {
    return *Services::Current().RewardedVideo;
}

} // namespace

// The frame acts on VideoFinished, so the outcome has to be in place before it.
void AdManager::Notices::Finish(bool completed) {
    VideoCompleted = completed;
    VideoFinished = true;
    RequestAd = true;
}

void AdManager::InitNetworks(bool requestAd) {
    if (!std::exchange(rewardVideoEventsSet, true)) {
        // The callbacks hold the shared notices rather than this object, so a late report still
        // has somewhere to write.
        service().SetCallbacks({
            .Loaded = [notices = notices] { notices->Loaded = true; },
            .FailedToLoad = [notices = notices] { notices->Finish(false); },
            .Opening = [] {},
            .Started = [] {},
            .Rewarded = [notices = notices] { notices->GotReward = true; },
            .Closed = [notices = notices] { notices->Finish(true); },
            .LeavingApplication = [notices = notices] { notices->RequestAd = true; },
        });
    }
    if (requestAd)
        RequestVideoAd();
}

void AdManager::RequestVideoAd() {
    service().Load(adUnitId, Client::Instance().IsChild());
}

bool AdManager::HasAdAvailable() const {
    return rewardVideoEventsSet && service().IsLoaded();
}

std::string AdManager::UnavailableCaption() const {
    return Localize(isShowingAd ? "Button Video Playing" : "Shop WatchAd Unavailable");
}

void AdManager::ShowAd(AdFinishedCallback callback) {
    isShowingAd = true;
    // Results left from an earlier video must not be taken for this one's.
    notices->GotReward = false;
    notices->VideoFinished = false;
    definition = nullptr;
    onAdFinished = std::move(callback);

    Audio::SetPaused(true);
    if (OnStartAd)
        OnStartAd();
    if (HasAdAvailable())
        service().Show();
    else
        notices->Finish(false);
}

void AdManager::ShowAd(Def<ShopDefinition> offer) {
    ShowAd(AdFinishedCallback());
    // Set afterwards, because the other overload clears it. The outcome cannot be missed in
    // between, as it is delivered in OnFrame.
    definition = std::move(offer);
}

void AdManager::OnFrame() {
    if (notices->Loaded.exchange(false))
        EventManager::Instance().Raise(StoreAdLoadedEvent{});

    // Read first, so that a failure reported during this frame cannot slip past its pause.
    const bool wantsVideo = notices->RequestAd;
    if (notices->VideoFinished.exchange(false))
        deliverOutcome();
    // The request stays pending during the pause: after a failure at 100 seconds, the first frame
    // at 130 or later loads again.
    if (wantsVideo && rewardVideoEventsSet && FrameTime::UnscaledNow >= nextRequestTime) {
        // Cleared before the call, so that a notice raised while loading is not wiped out.
        notices->RequestAd = false;
        RequestVideoAd();
    }
}

void AdManager::deliverOutcome() {
    // Everything is taken out before any listener runs, so a callback that sets a new one does not
    // have it cleared here. A failed load that nobody was waiting for also arrives here, with
    // neither callback nor offer.
    const bool completed = notices->VideoCompleted.exchange(false);
    const bool gotReward = notices->GotReward.exchange(false);
    const AdFinishedCallback callback = std::exchange(onAdFinished, nullptr);
    const Def<ShopDefinition> offer = std::exchange(definition, nullptr);
    isShowingAd = false;

    if (!completed) {
        nextRequestTime = FrameTime::UnscaledNow + RetryPauseInSeconds;
        EventManager::Instance().Raise(StoreAdFailedToLoadEvent{});
    }
    if (callback)
        callback(completed, gotReward);
    if (offer)
        EventManager::Instance().Raise(StoreAdCompletedEvent{.Definition = offer, .GotReward = gotReward});
    if (completed)
        StatTracker::Instance().AddSessionData("WatchAd", 1);

    Audio::SetPaused(false);
    if (OnFinishAd)
        OnFinishAd();
}

} // namespace Game
