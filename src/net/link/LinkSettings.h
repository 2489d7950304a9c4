#pragma once

#include "net/link/IWebSocket.h"

namespace NetLink {

inline constexpr uint16_t ServerPort = 8090;

// Where a deployment keeps its servers. The defaults lead to the local one.
struct LinkSettings {
    // When set, the host of the live server, whatever the load balancer is called.
    std::string ServerHost{};
    // Otherwise the load balancer's name takes the place of {0} here. Every name under localhost is this machine.
    std::string HostPattern = "{0}.localhost";
    // Where a game that is newer than the live server goes. Empty when there is none, and then such a game cannot play.
    std::string ReviewHost{};

    std::chrono::milliseconds ConnectTimeout = std::chrono::seconds(5);
    std::chrono::milliseconds ReplyTimeout = std::chrono::seconds(15);

    // Asked on every start, except for a server on this machine, which needs no network.
    std::function<bool()> IsNetworkReachable = [] { return true; };
    std::function<std::unique_ptr<IWebSocket>(WebSocketEndpoint, WebSocketEvents)> MakeConnection = MakeWebSocket;
};

} // namespace NetLink
