/*
 * Formats numbers by patterns and fills the placeholders of texts. A number becomes a Decimal, a
 * string of digits with a movable point, and its pattern becomes a Picture; draw scales, rounds
 * and lays out the one by the other. Texts go through scan, which FormatArguments uses to write
 * and CountArguments to count, so both agree on what a placeholder is. TryParse reads the
 * precisions and indices, and the calls share no state.
 */
#include "core/util/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Text {
namespace {

// Few enough digits to hide binary noise: 0.1f widened to double is 0.100000001490116 at 15 digits
// but 0.1 at 7.
constexpr int FloatDigits = 7, DoubleDigits = 15;

// A number as decimal digits, so that scaling and rounding are exact.
struct Decimal {
    bool IsNegative = false;
    std::string Digits;
    int Point = 0; // how many of the digits stand before the point

    // The sign is cut from the text, not from the value, because the lowest int64_t has no
    // positive counterpart. IsNegative is declared before Digits and so is ready for it.
    explicit Decimal(int64_t value) : IsNegative(value < 0), Digits(std::to_string(value).substr(IsNegative ? 1 : 0)) {
        Point = static_cast<int>(Digits.size());
    }

    Decimal(double value, int significantDigits) : IsNegative(value < 0) {
        // 1234.5f gives "1.234500e+03", hence Digits "1234500" and Point 4; 0.05 gives a Point of
        // -1.
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        const size_t exponent = scientific.find('e');
        Digits = scientific.substr(0, exponent).erase(1, 1);
        Point = std::stoi(scientific.substr(exponent + 1)) + 1;
    }

    // Leaves exactly this many digits after the point, and at least one before it.
    void Round(int decimals) {
        // The zeros in front bring Point to at least 1 and leave a spare digit to take a carry:
        // 999.5 to no decimals goes from "09995" to "0999" and then "1000".
        const int padding = 1 + std::max(0, -Point);
        Digits.insert(0, padding, '0');
        Point += padding;
        const size_t kept = Point + decimals;
        bool carry = kept < Digits.size() && Digits[kept] >= '5';
        Digits.resize(kept, '0');
        for (auto digit = Digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
};

struct Picture {
    std::string_view Prefix, Suffix;
    int WholeDigits = 1;
    int LeastDecimals = 0, MostDecimals = 0;
    int PowerOfTen = 0;
    bool IsGrouped = false;
};

Picture readCustomPattern(std::string_view pattern) {
    const size_t first = std::min(pattern.find_first_of("#0."), pattern.size());
    const size_t last = std::min(pattern.find_first_not_of("#0.,", first), pattern.size());
    const std::string_view number = pattern.substr(first, last - first);
    std::string_view whole = number.substr(0, number.find('.'));
    const std::string_view fraction = number.substr(std::min(whole.size() + 1, number.size()));

    Picture picture{.Prefix = pattern.substr(0, first), .Suffix = pattern.substr(last)};
    picture.PowerOfTen = pattern.find('%') != pattern.npos ? 2 : 0;
    // Commas at the end of the whole part scale, and are removed first so that only a comma
    // between digits turns on grouping: "0,.0" draws 1234567 as 1234.6.
    for (; whole.ends_with(','); whole.remove_suffix(1))
        picture.PowerOfTen -= 3;
    picture.IsGrouped = whole.find(',') != whole.npos;
    picture.WholeDigits = static_cast<int>(std::ranges::count(whole, '0'));
    picture.LeastDecimals = static_cast<int>(fraction.rfind('0') + 1);
    picture.MostDecimals = static_cast<int>(fraction.size());
    return picture;
}

Picture readPattern(std::string_view pattern) {
    if (pattern.empty())
        return {.MostDecimals = 2 * DoubleDigits};
    const auto precision = pattern.size() <= 3 ? TryParse<int32_t>(pattern.substr(1)) : std::nullopt;
    // A missing precision compares as less than 0, so a lone letter needs its own test. "00" also
    // gets this far, matches no case and falls through to the custom reading.
    if (pattern.size() == 1 || precision >= 0) {
        const int decimals = precision.value_or(2);
        switch (pattern.front()) {
        case 'D': return {.WholeDigits = std::max(precision.value_or(1), 1)};
        case 'F': return {.LeastDecimals = decimals, .MostDecimals = decimals};
        case 'N': return {.LeastDecimals = decimals, .MostDecimals = decimals, .IsGrouped = true};
        case 'P': return {.Suffix = "%", .LeastDecimals = decimals, .MostDecimals = decimals, .PowerOfTen = 2};
        default: break;
        }
    }
    return readCustomPattern(pattern);
}

std::string draw(Decimal number, const Picture& picture) {
    number.Point += picture.PowerOfTen;
    number.Round(picture.MostDecimals);

    std::string whole = number.Digits.substr(0, number.Point);
    // A whole part of zeros is emptied, so "#.0" draws 0.5 as ".5"; WholeDigits then puts back the
    // zeros that the pattern asks for.
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max(0, picture.WholeDigits - static_cast<int>(whole.size())), '0');
    // Works from the right, so that a comma put in does not shift the places still to come.
    for (int at = static_cast<int>(whole.size()) - 3; picture.IsGrouped && at > 0; at -= 3)
        whole.insert(at, 1, ',');

    std::string fraction = number.Digits.substr(number.Point);
    // Only ever shortens: Round has left MostDecimals digits, and no Picture has a LeastDecimals
    // above that.
    fraction.resize(std::max<size_t>(fraction.find_last_not_of('0') + 1, picture.LeastDecimals));

    // A number that rounds to zero loses its sign: -0.001 by "F2" is "0.00".
    const bool showsSign = number.IsNegative && number.Digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}{}", showsSign ? "-" : "", picture.Prefix, whole, fraction.empty() ? "" : ".",
        fraction, picture.Suffix);
}

struct Placeholder {
    std::string_view Source;
    std::optional<size_t> Index; // nothing if malformed
    std::string_view Pattern;
};

// Walks a format, reporting its literal runs and its placeholders in order.
void scan(std::string_view format, auto onLiteral, auto onPlaceholder) {
    while (!format.empty()) {
        size_t length = std::min(format.find_first_of("{}"), format.size());
        if (length > 0) {
            onLiteral(format.substr(0, length));
        } else if (format.starts_with("{{") || format.starts_with("}}")) {
            onLiteral(format.substr(0, 1));
            length = 2;
        } else if (const size_t close = format.find('}'); close == 0 || close == format.npos) {
            // An unclosed "{" or a single "}" counts as malformed and takes up one character, so
            // the rest of the text is still read.
            onPlaceholder(Placeholder{.Source = format.substr(0, length = 1)});
        } else {
            // "{1:N0}" gives Index 1 and Pattern "N0"; "{x}" and "{-1}" give no Index.
            const std::string_view inside = format.substr(1, close - 1);
            const size_t colon = inside.find(':');
            const auto index = TryParse<int32_t>(inside.substr(0, colon));
            onPlaceholder(Placeholder{format.substr(0, length = close + 1),
                index >= 0 ? std::optional<size_t>(*index) : std::nullopt,
                colon == inside.npos ? "" : inside.substr(colon + 1)});
        }
        format.remove_prefix(length);
    }
}

} // namespace

std::string FormatNumber(const Argument& value, std::string_view pattern) {
    if (const auto* text = std::get_if<std::string_view>(&value.Value))
        return std::string(*text);

    if (const auto* whole = std::get_if<int64_t>(&value.Value)) {
        if (pattern.empty())
            return std::to_string(*whole);
        // Handled apart because draw knows only decimal digits; 10 by "X2" is "0A".
        if (pattern.front() == 'X')
            return fmt::format("{:0{}X}", *whole, std::clamp(TryParse<int32_t>(pattern.substr(1)).value_or(1), 1, 99));
        return draw(Decimal(*whole), readPattern(pattern));
    }

    const auto* single = std::get_if<float>(&value.Value);
    const double real = single ? *single : std::get<double>(value.Value);
    if (!std::isfinite(real))
        return std::isnan(real) ? "NaN" : real < 0 ? "-Infinity" : "Infinity";
    return draw(Decimal(real, single ? FloatDigits : DoubleDigits), readPattern(pattern));
}

std::string FormatArguments(std::string_view format, std::span<const Argument> arguments) {
    std::string text;
    const auto append = [&](std::string_view literal) { text += literal; };
    scan(format, append, [&](const Placeholder& placeholder) {
        if (placeholder.Index && *placeholder.Index < arguments.size())
            append(FormatNumber(arguments[*placeholder.Index], placeholder.Pattern));
        else
            append(placeholder.Source);
    });
    return text;
}

// The highest index plus one, so "{0} {2}" needs 3. One malformed placeholder leaves the count
// empty for good.
std::optional<size_t> CountArguments(std::string_view format) {
    std::optional<size_t> count = 0;
    const auto ignore = [](std::string_view) {};
    scan(format, ignore, [&](const Placeholder& placeholder) {
        count = count && placeholder.Index ? std::optional(std::max(*count, *placeholder.Index + 1)) : std::nullopt;
    });
    return count;
}

} // namespace Text
