#pragma once

#include "net/link/Bytes.h"

#include <string>
#include <string_view>

// How texts and command names travel between the game and its server.
namespace NetLink {

// The number that names a command on the wire.
int32_t GetInt32Hash(std::string_view commandName);

// One byte for each UTF-16 code unit of a UTF-8 text; whatever is not ASCII becomes a question mark.
Bytes EncodeAscii(std::string_view text);

// One character for each byte; whatever is not ASCII becomes a question mark.
std::string DecodeAscii(std::span<const uint8_t> bytes);

} // namespace NetLink
