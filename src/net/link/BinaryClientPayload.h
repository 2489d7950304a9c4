#pragma once

#include "net/link/BinaryPayload.h"
#include "net/link/CommandResults.h"

namespace NetLink {

// The game's side of an exchange: it writes a command's arguments, or reads a reply, whose result code comes first.
class BinaryClientPayload : public BinaryPayload {
public:
    BinaryClientPayload() = default;
    explicit BinaryClientPayload(Bytes reply);

    std::string DebugString() const;

    CommandResults CommandResult = CommandResults::Null;
    // Set by a transport whose server says which request each reply answers, when this one answers another.
    bool AnswersAnotherRequest = false;
};

} // namespace NetLink
