/*
 * Turns a result code into text, by name if it is listed and as a number if not.
 */
#include "net/link/CommandResults.h"

namespace NetLink {

std::string ToString(CommandResults result) {
    switch (result) {
    case CommandResults::Null: return "Null";
    case CommandResults::ServerDown: return "ServerDown";
    case CommandResults::ServerMismatch: return "ServerMismatch";
    case CommandResults::Success: return "Success";
    case CommandResults::Failure: return "Failure";
    case CommandResults::InvalidData: return "InvalidData";
    case CommandResults::UnknownCommand: return "UnknownCommand";
    }
    // The switch has no default, so compilers can warn when a new member lacks a name. An unlisted
    // code such as 9 ends here as "9".
    return std::to_string(static_cast<int32_t>(result));
}

} // namespace NetLink
