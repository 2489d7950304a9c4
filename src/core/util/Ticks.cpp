/*
 * Converts between tick counts and calendar dates, with std::chrono for the calendar arithmetic.
 * ToDate and FromDate go by way of the day number, shifted between the year 1 and the Unix epoch.
 * ParseIso8601 reads a text front to back with a Scanner, fills a Date and passes it to FromDate,
 * adding the fraction and the offset as plain ticks.
 */
#include "core/util/Ticks.h"

#include <algorithm>
#include <chrono>

namespace Ticks {
namespace {

namespace chrono = std::chrono;

constexpr int64_t UnixEpochDay = UnixEpoch / TicksPerDay;

int64_t inCalendar(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, Max);
}

// Consumes a text from its front.
struct Scanner {
    std::string_view Rest;

    bool Skip(char c) {
        if (!Rest.starts_with(c))
            return false;
        Rest.remove_prefix(1);
        return true;
    }

    // With too few digits nothing is consumed, but a value out of range has already been taken off
    // Rest, so the caller must give up then.
    bool Number(size_t digits, int lowest, int highest, int& value) {
        if (Rest.size() < digits || Rest.substr(0, digits).find_first_not_of("0123456789") != Rest.npos)
            return false;
        value = 0;
        for (const char digit : Rest.substr(0, digits))
            value = value * 10 + (digit - '0');
        Rest.remove_prefix(digits);
        return value >= lowest && value <= highest;
    }

    bool HourAndMinute(int& hour, int& minute) {
        return Number(2, 0, 23, hour) && Skip(':') && Number(2, 0, 59, minute);
    }
};

} // namespace

Date ToDate(int64_t ticks) {
    const Span time = ToSpan(inCalendar(ticks));
    const chrono::year_month_day day{chrono::sys_days{chrono::days{time.Days - UnixEpochDay}}};
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
        static_cast<int>(static_cast<unsigned>(day.day())), time.Hours, time.Minutes, time.Seconds};
}

DayOfWeek ToDayOfWeek(int64_t ticks) {
    // The calendar starts on a Monday.
    return static_cast<DayOfWeek>((inCalendar(ticks) / TicksPerDay + 1) % 7);
}

int64_t StartOfDay(int64_t ticks) {
    return inCalendar(ticks) / TicksPerDay * TicksPerDay;
}

// Checks no ranges: 31 April runs on into 1 May, and the time of day is simply added.
int64_t FromDate(const Date& date) {
    const chrono::sys_days day = chrono::year{date.Year} / date.Month / date.Day;
    return UnixEpoch + day.time_since_epoch().count() * TicksPerDay + date.Hour * TicksPerHour +
           date.Minute * TicksPerMinute + date.Second * TicksPerSecond;
}

int DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year{year} / month / chrono::last).day()));
}

// Division truncates toward zero, so minus 90 minutes has Hours -1 and Minutes -30.
Span ToSpan(int64_t ticks) {
    return {static_cast<int>(ticks / TicksPerDay), static_cast<int>(ticks / TicksPerHour % 24),
        static_cast<int>(ticks / TicksPerMinute % 60), static_cast<int>(ticks / TicksPerSecond % 60)};
}

std::optional<int64_t> ParseIso8601(std::string_view text) {
    Scanner in{text};
    Date date;
    // DaysInMonth is reached only once year and month are known to be in range; 29 February passes
    // in leap years alone.
    if (!in.Number(4, 1, 9999, date.Year) || !in.Skip('-') || !in.Number(2, 1, 12, date.Month) || !in.Skip('-') ||
        !in.Number(2, 1, DaysInMonth(date.Year, date.Month), date.Day))
        return std::nullopt;

    int64_t adjustment = 0;
    if (in.Skip('T') || in.Skip(' ')) {
        if (!in.HourAndMinute(date.Hour, date.Minute) || (in.Skip(':') && !in.Number(2, 0, 59, date.Second)))
            return std::nullopt;
        if (in.Skip('.')) {
            int digit = 0;
            // ".5" adds 5,000,000 ticks. After seven digits the unit is 0, and further ones are
            // read but add nothing.
            for (int64_t unit = TicksPerSecond / 10; in.Number(1, 0, 9, digit); unit /= 10)
                adjustment += digit * unit;
        }
        if (const bool isAhead = in.Skip('+'); isAhead || in.Skip('-')) {
            int hours = 0, minutes = 0;
            if (!in.HourAndMinute(hours, minutes))
                return std::nullopt;
            // An offset ahead of UTC is subtracted: 18:30+01:00 is 17:30 UTC. The result may fall
            // on another day.
            adjustment += (isAhead ? -1 : 1) * (hours * TicksPerHour + minutes * TicksPerMinute);
        } else {
            in.Skip('Z');
        }
    }
    return in.Rest.empty() ? std::optional(FromDate(date) + adjustment) : std::nullopt;
}

} // namespace Ticks
