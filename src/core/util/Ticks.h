#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

// Time is a count of 100-ns ticks since midnight of 1 January of the year 1.
constexpr int64_t TicksPerMillisecond = 10'000;
constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr int64_t TicksPerDay = 24 * TicksPerHour;

BOOST_DEFINE_FIXED_ENUM_CLASS(DayOfWeek, int, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

// Calendar dates and lengths of time, as ticks.
namespace Ticks {

constexpr int64_t UnixEpoch = 719'162 * TicksPerDay;
// The last tick of the year 9999.
constexpr int64_t Max = 3'652'059 * TicksPerDay - 1;

struct Date {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    bool operator==(const Date&) const = default;
};

// A length of time in its parts. Those of a negative length are negative.
struct Span {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int TotalHours() const { return Days * 24 + Hours; }
};

// Ticks outside the years 1 to 9999 read as the nearest end of that range.
Date ToDate(int64_t ticks);
DayOfWeek ToDayOfWeek(int64_t ticks);
int64_t StartOfDay(int64_t ticks);
int64_t FromDate(const Date& date);
int DaysInMonth(int year, int month);
Span ToSpan(int64_t ticks);

// Reads "2026-12-24", with an optional "T18:30", ":05", fraction, and "Z" or "+01:00". The result is UTC.
std::optional<int64_t> ParseIso8601(std::string_view text);

} // namespace Ticks
