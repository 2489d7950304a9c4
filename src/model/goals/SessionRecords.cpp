/*
 * Converts four small player records to and from comma-joined text and applies their time rules.
 * Each Parse names the fields in the order in which ToString writes them, so the two lists must
 * change together. bringBack corrects a stored stamp that lies ahead of the clock, while hasPassed
 * only caps its own copy. The sums of times saturate, so that a huge span does not wrap round into
 * the past.
 */
#include "model/goals/SessionRecords.h"

#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"

#include <algorithm>

namespace Model {
namespace {

bool readField(const std::string& piece, std::string& field) {
    field = piece;
    return true;
}

template <class Number>
bool readField(const std::string& piece, Number& field) {
    const std::optional<Number> number = Text::TryParse<Number>(piece);
    field = number.value_or(0);
    return number.has_value();
}

template <class Record, class... Fields>
Record parseRecord(std::string_view text, Fields Record::*... fields) {
    const std::vector<std::string> pieces = Text::SplitToList(text);
    auto piece = pieces.begin();
    Record record;
    // The size test comes first so that the iterator never passes the end, and the fold reads from
    // left to right until a piece fails. Pieces beyond the last field are ignored. For
    // AdWatchInfo, "5,x,3" gives 0,0,0: the 5 already read is thrown away with the rest.
    const bool isWhole = pieces.size() >= sizeof...(fields) && (readField(*piece++, record.*fields) && ...);
    return isWhole ? record : Record{};
}

// Tells whether the stamp was later than now.
bool bringBack(int64_t& stamp, int64_t currentTicks) {
    if (stamp <= currentTicks)
        return false;
    stamp = currentTicks;
    return true;
}

bool hasPassed(int64_t currentTicks, int64_t since, int64_t count, int64_t ticksPerUnit) {
    since = std::min(since, currentTicks);
    return currentTicks >= Numeric::SaturatingAdd(since, Numeric::SaturatingMultiply(count, ticksPerUnit));
}

} // namespace

AdWatchInfo AdWatchInfo::Parse(std::string_view text) {
    return parseRecord(
        text, &AdWatchInfo::LastAdBoostWatchTime, &AdWatchInfo::LastAdGemWatchTime, &AdWatchInfo::TotalAdsWatched);
}

std::string AdWatchInfo::ToString() const {
    return Text::Format("{0},{1},{2}", LastAdBoostWatchTime, LastAdGemWatchTime, TotalAdsWatched);
}

int64_t AdWatchInfo::CooldownLeft(int64_t currentTicks, int64_t lastWatchTime, int64_t cooldownInMinutes) {
    if (lastWatchTime == 0)
        return 0;
    // With a cooldown of 30 minutes, a watch 10 minutes ago leaves 20 minutes in ticks, and a
    // watch stamped ahead of now leaves the full 30.
    const int64_t over = Numeric::SaturatingAdd(
        std::min(lastWatchTime, currentTicks), Numeric::SaturatingMultiply(cooldownInMinutes, TicksPerMinute));
    return std::max<int64_t>(0, Numeric::SaturatingSubtract(over, currentTicks));
}

bool AdWatchInfo::ClampTo(int64_t currentTicks) {
    const bool wasBoostLater = bringBack(LastAdBoostWatchTime, currentTicks);
    // bringBack stands to the left of || so that it runs even when the boost time was already
    // corrected.
    return bringBack(LastAdGemWatchTime, currentTicks) || wasBoostLater;
}

PurchaseInfo PurchaseInfo::Parse(std::string_view text) {
    return parseRecord(text, &PurchaseInfo::HardPurchaseCount, &PurchaseInfo::HardPurchaseSum,
        &PurchaseInfo::SoftPurchaseCount, &PurchaseInfo::SoftPurchaseSum);
}

std::string PurchaseInfo::ToString() const {
    return Text::Format("{0},{1},{2},{3}", HardPurchaseCount, HardPurchaseSum, SoftPurchaseCount, SoftPurchaseSum);
}

LimitedBundleInfo LimitedBundleInfo::Parse(std::string_view text) {
    return parseRecord(text, &LimitedBundleInfo::ShopId, &LimitedBundleInfo::StartTime, &LimitedBundleInfo::ResetTime);
}

std::string LimitedBundleInfo::ToString() const {
    return Text::Format("{0},{1},{2}", ShopId, StartTime, ResetTime);
}

bool LimitedBundleInfo::HasExpired(int64_t currentTicks, int timeLimitInHours) const {
    // A limit of 0 hours has expired from the start, since the exact end counts as passed.
    return hasPassed(currentTicks, StartTime, timeLimitInHours, TicksPerHour);
}

MonthlyRewardInfo MonthlyRewardInfo::Parse(std::string_view text) {
    return parseRecord(text, &MonthlyRewardInfo::CurrentMonth, &MonthlyRewardInfo::CurrentDay,
        &MonthlyRewardInfo::LastRewardTime, &MonthlyRewardInfo::EarnedRewardCount);
}

std::string MonthlyRewardInfo::ToString() const {
    return Text::Format("{0},{1},{2},{3}", CurrentMonth, CurrentDay, LastRewardTime, EarnedRewardCount);
}

bool MonthlyRewardInfo::IsRewardDue(int64_t currentTicks) {
    // The record holds no year, so a player who returns a year later carries on where they were.
    if (const int month = Ticks::ToDate(currentTicks).Month; month != CurrentMonth) {
        CurrentMonth = month;
        CurrentDay = 0;
        LastRewardTime = 0;
    }
    // The correction must be stored: hasPassed would cap a stamp that is ahead to the present on
    // every call, and the day would not begin to run until the clock caught up. A stamp of 0 from
    // a new month makes the first reward due at once.
    ClampTo(currentTicks);
    return CurrentDay < RewardsPerMonth && hasPassed(currentTicks, LastRewardTime, 1, TicksPerDay);
}

bool MonthlyRewardInfo::ClampTo(int64_t currentTicks) {
    return bringBack(LastRewardTime, currentTicks);
}

bool MonthlyRewardInfo::TryClaim(int64_t currentTicks) {
    // The check may turn the month and set CurrentDay to 0, so it has to come before the
    // increment. Those changes stay even when the claim is refused.
    if (!IsRewardDue(currentTicks))
        return false;
    ++CurrentDay;
    LastRewardTime = currentTicks;
    return true;
}

} // namespace Model
