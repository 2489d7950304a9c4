#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The small records that travel inside the player's record as comma-joined text, their fields in declared order.
// A text with too few pieces, or with a piece that should be a number and is not, reads as the record's defaults.
// A time in them that is later than now was stamped by a clock that ran ahead, and counts as now.

namespace Model {

// When the player last earned a reward from each kind of ad; 0 is never.
struct AdWatchInfo {
    int64_t LastAdBoostWatchTime = 0;
    int64_t LastAdGemWatchTime = 0;
    int TotalAdsWatched = 0;

    static AdWatchInfo Parse(std::string_view text);
    std::string ToString() const;

    // In ticks, 0 once another ad may pay out; 0 as the last watch time is never. A watch stamped later than now
    // counts as now.
    static int64_t CooldownLeft(int64_t currentTicks, int64_t lastWatchTime, int64_t cooldownInMinutes);
    // Brings both times back to now if they are later, and tells whether either was.
    bool ClampTo(int64_t currentTicks);
};

// The player's store totals. The two hard-purchase counters are only carried through.
struct PurchaseInfo {
    int HardPurchaseCount = 0;
    int HardPurchaseSum = 0;
    int64_t SoftPurchaseCount = 0; // Purchases paid in gems.
    int64_t SoftPurchaseSum = 0;   // The gems that they cost.

    static PurchaseInfo Parse(std::string_view text);
    std::string ToString() const;
};

// A limited bundle that was put on offer, and when it may be offered again; a ResetTime of 0 is never.
struct LimitedBundleInfo {
    std::string ShopId;
    int64_t StartTime = 0;
    int64_t ResetTime = 0;

    static LimitedBundleInfo Parse(std::string_view text);
    std::string ToString() const;

    bool HasExpired(int64_t currentTicks, int timeLimitInHours) const;
};

// A player's place in the reward calendar, with the rule that both the game and the server follow.
struct MonthlyRewardInfo {
    static constexpr int RewardsPerMonth = 20;

    int CurrentMonth = 0; // 1 to 12.
    int CurrentDay = 0;   // Claims made in that month.
    int64_t LastRewardTime = 0;
    int EarnedRewardCount = 0;

    static MonthlyRewardInfo Parse(std::string_view text);
    std::string ToString() const;

    // Starts the count afresh if the month is another, then tells whether a reward can be claimed.
    bool IsRewardDue(int64_t currentTicks);
    // Brings the last reward's time back to now if it is later, and tells whether it was.
    bool ClampTo(int64_t currentTicks);
    // Records a claim if one is due; CurrentDay is then the day to pay. EarnedRewardCount is the server's to raise.
    bool TryClaim(int64_t currentTicks);
};

} // namespace Model
