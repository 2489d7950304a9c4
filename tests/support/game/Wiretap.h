#pragma once

#include "net/link/BinaryPayload.h"
#include "net/link/CommandResults.h"
#include "net/link/IWebSocket.h"

#include <map>
#include <mutex>

// Sits between the game and a real server: it notes what is sent, and can replace or swallow replies.
// Create it once the driver exists and before the game scene loads.
class Wiretap {
public:
    explicit Wiretap(const std::string& serverHost);

    // Each of these holds for the next reply to that command.
    void Replace(std::string_view command, Link::CommandResults code, const Link::BinaryPayload& fields = {});
    void Swallow(std::string_view command);

    int TimesSent(std::string_view command) const;
    // The host that the game asked for last. Every host leads to the one server.
    std::string LastHost() const;

    static constexpr const char* ReviewHost = "review.test";

private:
    class Connection;
    struct Notes {
        mutable std::mutex Mutex;
        std::vector<int32_t> Sent;
        std::map<int32_t, Link::Bytes> Replacements;
        std::string LastHost;
    };

    const std::shared_ptr<Notes> notes = std::make_shared<Notes>();
};
