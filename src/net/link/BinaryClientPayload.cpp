/*
 * Takes the two-byte result code off the front of a reply, leaving the command's fields to be
 * read.
 */
#include "net/link/BinaryClientPayload.h"

namespace NetLink {

// A reply too short for the code reads as 0, which is Null.
BinaryClientPayload::BinaryClientPayload(Bytes reply)
    : BinaryPayload(std::move(reply)), CommandResult(static_cast<CommandResults>(ReadChar())) {}

std::string BinaryClientPayload::DebugString() const {
    return "BinaryClientPayload CommandResult: " + ToString(CommandResult) + "\n" + DebugPrintPayload();
}

} // namespace NetLink
