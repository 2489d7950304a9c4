#pragma once

#include "net/link/BinaryPayload.h"

#include <utility>

namespace NetLink {

// The server's view of a request: the command's hash and the player's id, then the arguments.
class BinaryServerPayload : public BinaryPayload {
public:
    explicit BinaryServerPayload(Bytes request)
        : BinaryPayload(std::move(request)),
          FunctionHash(ReadInt32()),
          PlayerId(ReadInt32()),
          IsValid(!HasReadPastEnd()) {}

    int32_t FunctionHash;
    int32_t PlayerId;
    // Whether the request was long enough to hold both.
    bool IsValid;
};

} // namespace NetLink
