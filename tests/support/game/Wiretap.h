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
    // An empty review host leaves the game without one.
    explicit Wiretap(const std::string& serverHost, std::string reviewHost = ReviewHost);

    // Each of these holds for the next reply to that command. A reply put in the place of the server's keeps its
    // receipt, and so answers the same request.
    void Replace(std::string_view command, NetLink::CommandResults code, const NetLink::BinaryPayload& fields = {});
    void Edit(std::string_view command, std::function<NetLink::Bytes(NetLink::Bytes reply)> edit);
    // Answers it with the reply that came before, whole, as a server or a line that lags one reply behind would.
    void Repeat(std::string_view command);
    void Swallow(std::string_view command);
    // Swallows it and ends the connection at once, as the wait for a reply would in the end.
    void TimeOut(std::string_view command);

    // Whether one of the above has yet to meet its reply.
    bool IsWaitingFor(std::string_view command) const;
    int TimesSent(std::string_view command) const;
    // The host that the game asked for last. Every host leads to the one server.
    std::string LastHost() const;

    static constexpr const char* ReviewHost = "review.test";

private:
    class Connection;
    using Interception =
        std::function<void(NetLink::Bytes reply, const NetLink::WebSocketEvents& game, NetLink::IWebSocket&)>;
    struct Notes {
        mutable std::mutex Mutex;
        std::vector<int32_t> Sent;
        std::map<int32_t, Interception> Interceptions;
        std::string LastHost;
        NetLink::Bytes LastReply;
    };

    void intercept(std::string_view command, Interception interception);

    const std::shared_ptr<Notes> notes = std::make_shared<Notes>();
};
