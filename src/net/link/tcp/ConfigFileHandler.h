/*
 * Combines fixed limits with the endpoint that a ServerFinder finds, and hands both to
 * SocketClient as its settings.
 */
#pragma once

#include "net/link/tcp/ServerFinder.h"
#include "net/link/tcp/SocketClientSettings.h"

namespace NetLink {

// Gathers the raw TCP transport's settings. For all its name, it reads and writes no file.
class ConfigFileHandler {
public:
    // No folder, so no log file.
    static constexpr char SaveDirectory[] = "";

    // The lookup happens here, once, and may block; Settings() then repeats its result, even if
    // that is no endpoint.
    explicit ConfigFileHandler(const ServerFinder& finder)
        : ServerAddress(finder.ServerAddress), ServerPort(finder.ServerPort), remoteEndPoint(finder.FindEndPoint()) {}

    // Fields that are not named here keep the defaults of SocketClientSettings.
    SocketClientSettings Settings() const {
        return {
            .MaxConnections = MaximumNumberOfSimultaneousClientConnections,
            .MaxSimultaneousMessages = NumberOfSentMessagesPerConnection,
            .BufferSize = TestBufferSize,
            .ServerEndPoint = remoteEndPoint,
            .NumberOfMessages = NumberOfReceivedMessagesPerConnection,
            .ConnectionsToRun = TotalNumberOfClientConnectionsToRun,
        };
    }

    const std::string ServerAddress;
    const int ServerPort;

private:
    // The size of a send or receive area, not a limit on messages: longer ones travel in several
    // pieces.
    static constexpr int TestBufferSize = 25;
    static constexpr int TotalNumberOfClientConnectionsToRun = 1;
    static constexpr int MaximumNumberOfSimultaneousClientConnections = 1000;
    static constexpr int NumberOfReceivedMessagesPerConnection = 1;
    // SocketClient keeps the state of a single exchange, so it depends on this being 1.
    static constexpr int NumberOfSentMessagesPerConnection = 1;

    const std::optional<RemoteEndpoint> remoteEndPoint;
};

} // namespace NetLink
