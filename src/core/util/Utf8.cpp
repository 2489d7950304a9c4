/*
 * Decodes one UTF-8 character from the front of a view, taking the sequence length from the
 * leading one bits of its first byte.
 */
#include "core/util/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Utf8 {
namespace {

constexpr size_t LongestSequence = 4;
constexpr char32_t FirstNonAscii = 0x80;

bool isContinuation(char byte) {
    return std::countl_one(static_cast<uint8_t>(byte)) == 1;
}

} // namespace

char32_t TakeCodePoint(std::string_view& text, char32_t unreadable) {
    const auto lead = static_cast<uint8_t>(text.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0)
        return lead;

    const std::string_view tail = text.substr(0, length - 1);
    // A length of 1 is a continuation byte without a lead. Only the first byte is gone by now, so
    // the next call resumes right after it.
    if (length == 1 || length > LongestSequence || tail.size() < length - 1 ||
        !std::ranges::all_of(tail, isContinuation))
        return unreadable;
    text.remove_prefix(tail.size());

    char32_t codePoint = lead & (0x7Fu >> length);
    for (const char byte : tail)
        codePoint = codePoint << 6 | (static_cast<uint8_t>(byte) & 0x3Fu);
    // C1 81 decodes to 0x41, which belongs in a single byte, and so is unreadable.
    return codePoint < FirstNonAscii ? unreadable : codePoint;
}

} // namespace Utf8
