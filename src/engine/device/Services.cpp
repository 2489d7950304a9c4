#include "engine/device/Services.h"

#include "core/util/Log.h"
#include "core/util/ProcessState.h"
#include "engine/device/NotificationSchedule.h"

namespace Engine {

namespace {

class LoggedShare : public ShareService {
    void Share(const ShareRequest& request) override { Log::Info("There is no share sheet for " + request.Stream); }
};

class NoReview : public ReviewService {
    bool RequestReview() override { return false; }
};

class NoStatusBar : public StatusBarService {
    void SetVisible(bool) override {}
    void SetStyle(int) override {}
    void SetAnimation(int) override {}
};

class NoAnalytics : public AnalyticsService {
    void SetCollectionEnabled(bool) override {}
    void SetUserId(const std::string&) override {}
    void LogLogin() override {}
};

class NoCrashReports : public CrashReportService {
    void SetUserIdentifier(const std::string&) override {}
};

class NoSupport : public SupportService {
    void SetPlayerId(const std::string&) override {}
};

// Serves until a window opens.
class LoggedAddresses : public AddressService {
    // Answers true though nothing opens, so Device::OpenAddress reports success for an address
    // that it accepts.
    bool Open(const std::string& address) override {
        Log::Info("There is no desktop to open " + address);
        return true;
    }
};

// RewardedVideo is not named and so starts null. Designated initialisers must keep the order in
// which Services declares its members.
Services standIns() {
    return {
        .Notifications = std::make_unique<NotificationSchedule>(),
        .Share = std::make_unique<LoggedShare>(),
        .Review = std::make_unique<NoReview>(),
        .StatusBar = std::make_unique<NoStatusBar>(),
        .Analytics = std::make_unique<NoAnalytics>(),
        .CrashReports = std::make_unique<NoCrashReports>(),
        .Support = std::make_unique<NoSupport>(),
        .Addresses = std::make_unique<LoggedAddresses>(),
    };
}

// Assigning a new set destroys the installed services. References to the set itself stay valid,
// but pointers to its old members do not.
const ProcessState::Resetter reset([] { Services::Current() = standIns(); });

} // namespace

Services& Services::Current() {
    static Services current = standIns();
    return current;
}

} // namespace Engine
