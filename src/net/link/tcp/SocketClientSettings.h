#pragma once

#include "net/link/Logger.h"

#include <optional>

namespace NetLink {

// The sizes and limits of the raw TCP transport, and where it connects.
struct SocketClientSettings {
    int MaxConnectOps = 1;
    int MaxConnections = 1;
    int MaxSimultaneousMessages = 1;
    // How many send-and-receive operation objects are made up front.
    int NumberOfSaeaForRecSend = MaxConnections + 1;
    int SendPrefixLength = sizeof(int32_t);
    int ReceivePrefixLength = sizeof(int32_t);
    // The most bytes that one operation sends or receives.
    int BufferSize = 0;
    // Buffer areas for each operation object: one to receive into and one to send from.
    int OpsToPreAllocate = 2;
    std::optional<RemoteEndpoint> ServerEndPoint;
    int NumberOfMessages = 1;
    int ConnectionsToRun = 1;
};

} // namespace NetLink
