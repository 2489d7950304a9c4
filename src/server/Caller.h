#pragma once

#include <chrono>
#include <optional>

namespace Server {

// What the server remembers of one connection from one request to the next.
struct Caller {
    // Set once its first request has been answered.
    bool HasAsked = false;
    // Set once a request has named a player whom the server knows.
    bool IsKnownPlayer = false;
    // Requests received, the one being answered included.
    uint32_t RequestCount = 0;
    std::optional<std::chrono::steady_clock::time_point> LastRegistration{};
};

} // namespace Server
