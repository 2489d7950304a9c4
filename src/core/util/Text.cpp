/*
 * Splits, joins, trims and replaces text, and turns it into numbers or a digest. Parse is a thin
 * layer over TryParse that swaps an empty result for a DataError, and TryParse leans on Trim to
 * drop the blanks. The calls share no state, and the view that Trim returns points into the
 * caller's text.
 */
#include "core/util/Text.h"

#include "core/util/DataError.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Text {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> entries;
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        entries.emplace_back(text.substr(0, end));
    entries.emplace_back(text);
    return entries;
}

std::vector<std::string> SplitToList(std::string_view text) {
    std::vector<std::string> entries = Split(text, ',');
    std::erase(entries, "");
    return entries;
}

std::string Join(std::span<const std::string> entries, std::string_view separator) {
    std::string text;
    // The first entry is told by its address, not its value, so equal entries still get a
    // separator.
    for (const std::string& entry : entries)
        text.append(&entry == entries.data() ? "" : separator).append(entry);
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // Text of blanks alone is emptied here; the search below then returns npos, which plus one
    // wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string SortKey(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the front forever, so it is refused here. What `to` puts in
    // is never searched again.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string DecodeAscii(std::string bytes) {
    std::ranges::replace_if(
        bytes, [](unsigned char byte) { return byte > 127; }, '?');
    return bytes;
}

std::string GetMD5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    std::string text;
    for (const unsigned char byte : digest)
        text += FormatNumber(byte, "X2");
    return text;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so one is dropped; "+-5" keeps its own and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leftover characters fail, as in "12a", and so do the "inf" and "nan" that from_chars accepts
    // for floating types.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class T>
T Parse(std::string_view text) {
    if (const auto value = TryParse<T>(text))
        return *value;
    throw DataError(Format("\"{0}\" is not a {1}", text, std::integral<T> ? "whole number in range" : "number"));
}

// The template bodies are visible only in this file, so a type used elsewhere needs its line here.
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int32_t Parse(std::string_view);
template int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

} // namespace Text
