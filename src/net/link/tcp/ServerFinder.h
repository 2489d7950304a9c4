#pragma once

#include "net/link/Logger.h"

#include <optional>

namespace NetLink {

// Turns the raw TCP server's configured address into an endpoint.
struct ServerFinder {
    // An address may be of either family, but a host name is only followed to an IPv6 address.
    bool ServerAddressIsIP = false;
    std::string ServerAddress = "localhost";
    int ServerPort = 12345;

    std::string ServerPortString() const { return std::to_string(ServerPort); }

    // Blocks while a name is resolved. A failure is logged and gives nothing.
    std::optional<RemoteEndpoint> FindEndPoint() const;
};

} // namespace NetLink
