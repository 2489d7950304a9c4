#pragma once

#include <cstdint>
#include <string>

namespace NetLink {

// The code that opens every reply. It takes two bytes on the wire, and a server may send values not listed here.
enum class CommandResults : int32_t { Null, ServerDown, ServerMismatch, Success, Failure, InvalidData, UnknownCommand };

// The member's name, or the number of an unlisted code.
std::string ToString(CommandResults result);

} // namespace NetLink
