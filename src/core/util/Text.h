#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Splitting, parsing and formatting of text. Nothing here depends on the locale: the decimal point is always ".".
namespace Text {

// Keeps empty entries, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
// Splits at commas and drops empty entries, without trimming.
std::vector<std::string> SplitToList(std::string_view text);
std::string Join(std::span<const std::string> entries, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// What names are compared by, so that lists come out alphabetical whatever the case.
std::string SortKey(std::string text);
// Every byte above 127 becomes "?".
std::string DecodeAscii(std::string bytes);
// 32 upper-case hexadecimal digits.
std::string GetMD5(std::string_view bytes);

// The whole text must be the number, apart from blanks around it. T is int32_t, int64_t, float or double.
template <class T>
std::optional<T> TryParse(std::string_view text);
// As TryParse, but throws DataError.
template <class T>
T Parse(std::string_view text);

// A value for a placeholder.
struct Argument {
    std::variant<int64_t, float, double, std::string_view> Value;

    Argument(std::integral auto value) : Value(static_cast<int64_t>(value)) {}
    Argument(std::floating_point auto value) : Value(value) {}
    Argument(const std::convertible_to<std::string_view> auto& value) : Value(std::string_view(value)) {}
};

// Writes a number by a pattern. Halves round away from zero.
//   ""             as it is: 15 significant digits at most, 7 for a float
//   "N2", "F2"     two decimals, with and without thousands separators
//   "D3", "X2"     padded with zeros, decimal and hexadecimal
//   "P1"           a percentage
//   "#,0.0#%"      0 is a digit, # a digit if it matters; a comma between digits groups thousands, and one before
//                  the point divides by 1000; % multiplies by 100
std::string FormatNumber(const Argument& value, std::string_view pattern = {});

std::string FormatArguments(std::string_view format, std::span<const Argument> arguments);

// Fills "{0}" and "{1:N0}"; "{{" and "}}" are braces. Texts are downloaded, so a placeholder that does not fit the
// values stays as it is written, where it can be seen, and nothing fails.
template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    return FormatArguments(format, std::array<Argument, sizeof...(Values)>{Argument(values)...});
}

// How many values a format needs, or nothing if its braces are malformed.
std::optional<size_t> CountArguments(std::string_view format);

} // namespace Text
