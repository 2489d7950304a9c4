/*
 * Hashes command names and converts texts to and from single ASCII bytes. The hash and the encoder
 * first turn UTF-8 into UTF-16, because both work by code unit: an accented letter of two bytes
 * becomes one question mark, a character beyond U+FFFF two.
 */
#include "net/link/WireText.h"

#include "core/util/Utf8.h"

#include <algorithm>

namespace NetLink {
namespace {

constexpr char16_t FirstNonAscii = 0x80;
constexpr char16_t ReplacementCharacter = 0xFFFD;
constexpr char32_t FirstSupplementary = 0x10000;
constexpr char16_t HighSurrogates = 0xD800;
constexpr char16_t LowSurrogates = 0xDC00;

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = Utf8::TakeCodePoint(text, ReplacementCharacter);
        if (codePoint < FirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D and its low ten,
            // 0x200, give 0xDE00.
            units += static_cast<char16_t>(HighSurrogates + ((codePoint - FirstSupplementary) >> 10));
            units += static_cast<char16_t>(LowSurrogates + (codePoint & 0x3FF));
        }
    }
    return units;
}

char asciiOrQuestionMark(char16_t unit) {
    return unit < FirstNonAscii ? static_cast<char>(unit) : '?';
}

} // namespace

int32_t GetInt32Hash(std::string_view commandName) {
    // Unsigned, so that overflow wraps around. An empty name gives 7, and "A" gives 7 * 31 + 65 =
    // 282.
    uint32_t hash = 7;
    for (const char16_t unit : toUtf16(commandName))
        hash = hash * 31 + unit;
    return static_cast<int32_t>(hash);
}

Bytes EncodeAscii(std::string_view text) {
    const std::u16string units = toUtf16(text);
    Bytes bytes(units.size());
    std::ranges::transform(units, bytes.begin(), asciiOrQuestionMark);
    return bytes;
}

std::string DecodeAscii(std::span<const uint8_t> bytes) {
    std::string text(bytes.size(), '\0');
    std::ranges::transform(bytes, text.begin(), asciiOrQuestionMark);
    return text;
}

} // namespace NetLink
