#pragma once

#include <string_view>

namespace Utf8 {

// Takes one character off the front of a text that is not empty. Each byte of a broken sequence counts as a character
// of its own, and reads as `unreadable`.
char32_t TakeCodePoint(std::string_view& text, char32_t unreadable);

} // namespace Utf8
