#pragma once

#include "net/link/Bytes.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace NetLink {

// What a WebSocket connection reports, always from a thread of its own and never from inside one of its operations.
struct WebSocketEvents {
    std::function<void()> OnOpen;
    std::function<void(Bytes message)> OnMessage;
    // The connection is gone after each of these three.
    std::function<void(const std::string& message, const std::string& cause)> OnError;
    std::function<void(const std::string& reason)> OnClose;
    std::function<void()> OnNoReply;
};

struct WebSocketEndpoint {
    std::string Host;
    uint16_t Port = 0;
    std::chrono::milliseconds ConnectTimeout{};
    // How long a sent message may go without one coming back.
    std::chrono::milliseconds ReplyTimeout{};
};

// A client connection to one endpoint, which can connect again once it is gone. No operation blocks, but the
// destructor waits for an event that is being delivered.
class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    virtual void ConnectAsync() = 0;
    // One message at a time.
    virtual void SendAsync(Bytes message, std::function<void(bool wasSent)> onFinished) = 0;
    virtual void Close() = 0;
};

std::unique_ptr<IWebSocket> MakeWebSocket(WebSocketEndpoint endpoint, WebSocketEvents events);

} // namespace NetLink
