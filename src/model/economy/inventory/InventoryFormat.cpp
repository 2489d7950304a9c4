/*
 * Turns numbers into short texts by picking a row of a table by size, taking off half of the last
 * digit that the row shows, and letting the row's format round the rest.
 */
#include "model/economy/inventory/Inventory.h"

#include "core/util/Text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Model {
namespace {

// The formats round, so half of the last shown digit is taken off first.
struct Magnitude {
    // Exclusive upper bound. The first row that fits is taken, so the rows must stay in ascending
    // order.
    double Below;
    double HalfDigit;
    std::string_view Format;
};

constexpr std::array<Magnitude, 15> Magnitudes{{
    {1e1, 0, "{0:#.###}"},
    {1e2, 0.005, "{0:##.##}"},
    {1e3, 0.05, "{0:###.#}"},
    {1e4, 0.5, "{0:#,.###}K"},
    {1e5, 5, "{0:#,.##}K"},
    {1e6, 5e1, "{0:#,.#}K"},
    {1e7, 5e2, "{0:#,,.###}M"},
    {1e8, 5e3, "{0:#,,.##}M"},
    {1e9, 5e4, "{0:#,,.#}M"},
    {1e10, 5e5, "{0:#,,,.###}B"},
    {1e11, 5e6, "{0:#,,,.##}B"},
    {1e12, 5e7, "{0:#,,,.#}B"},
    {1e13, 5e8, "{0:#,,,,.###}T"},
    {1e14, 5e9, "{0:#,,,,.##}T"},
    {std::numeric_limits<double>::infinity(), 5e10, "{0:#,,,,.#}T"},
}};

constexpr int64_t FirstShortenedInteger = 10'000;

const Magnitude& magnitudeOf(double value) {
    const auto isAbove = [value](const Magnitude& magnitude) { return value < magnitude.Below; };
    // The search stops before the last row and falls back to it, so there is a row for every
    // value.
    return *std::find_if(Magnitudes.begin(), Magnitudes.end() - 1, isAbove);
}

} // namespace

std::string Inventory::FormatNumber(int64_t value) {
    if (value < FirstShortenedInteger)
        return std::to_string(value);
    const Magnitude& magnitude = magnitudeOf(static_cast<double>(value));
    // For 12,349 the row takes off 5, and 12,344 gives "12.34K" where plain rounding would give
    // "12.35K". Values from 10,000 up only reach rows with a whole HalfDigit, so the cast loses
    // nothing.
    return Text::Format(magnitude.Format, value - static_cast<int64_t>(magnitude.HalfDigit));
}

std::string Inventory::FormatNumber(double value) {
    const Magnitude& magnitude = magnitudeOf(value);
    const std::string text = Text::Format(magnitude.Format, value - magnitude.HalfDigit);
    // The formats leave nothing of a number that rounds to zero.
    return text.empty() ? "0" : text;
}

} // namespace Model
