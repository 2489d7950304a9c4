#pragma once

#include "engine/render/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Loads and shows videos that earn a reward.
class RewardedVideoService {
public:
    // These may be called on any thread.
    struct Callbacks {
        std::function<void()> Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication;
    };

    virtual ~RewardedVideoService() = default;
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void Load(const std::string& adUnitId, bool childDirected) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

struct LocalNotification {
    int Id = 0;
    int64_t DelayInSeconds = 0;
    std::string Title;
    std::string Text;
    Color IconColor = Color::White;
    std::string Icon = "bell";
};

// Reminds the player of the game while it is closed.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Replaces any note with the same id.
    virtual void Schedule(const LocalNotification& note) = 0;
    virtual void Cancel(int id) = 0;
    virtual void ClearAll() = 0;
};

struct ShareRequest {
    std::string Action;
    std::string MimeType;
    std::string Subject;
    std::string Text;
    // The address of the attachment, if any.
    std::string Stream;
    // Empty to go without the chooser.
    std::string ChooserTitle;
};

// Passes a text and a file to another program.
class ShareService {
public:
    virtual ~ShareService() = default;
    virtual void Share(const ShareRequest& request) = 0;
};

// Asks for a rating with the store's own prompt.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    // Whether the prompt was shown.
    virtual bool RequestReview() = 0;
};

// The system's bar along the top of the screen.
class StatusBarService {
public:
    virtual ~StatusBarService() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetStyle(int style) = 0;
    virtual void SetAnimation(int animation) = 0;
};

// Counts what players do.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogLogin() = 0;
};

// Reports crashes.
class CrashReportService {
public:
    virtual ~CrashReportService() = default;
    virtual void SetUserIdentifier(const std::string& userId) = 0;
};

// Lets the player ask for help from inside the game.
class SupportService {
public:
    virtual ~SupportService() = default;
    virtual void SetPlayerId(const std::string& playerId) = 0;
};

// Shows a page or starts a mail. Call it through Device::OpenAddress, which vets the address.
class AddressService {
public:
    virtual ~AddressService() = default;
    virtual bool Open(const std::string& address) = 0;
};

// The outside services in use. Each starts as a stand-in that sends nothing anywhere, and can be replaced.
struct Services {
    // Null until the game installs one, because its stand-in is drawn in the game's own style.
    std::unique_ptr<RewardedVideoService> RewardedVideo;
    std::unique_ptr<NotificationService> Notifications;
    std::unique_ptr<ShareService> Share;
    std::unique_ptr<ReviewService> Review;
    std::unique_ptr<StatusBarService> StatusBar;
    std::unique_ptr<AnalyticsService> Analytics;
    std::unique_ptr<CrashReportService> CrashReports;
    std::unique_ptr<SupportService> Support;
    std::unique_ptr<AddressService> Addresses;

    static Services& Current();
};

} // namespace Engine
