/*
 * Starts, feeds and stops a SocketClient, which does the real work on its own threads.
 * `socketClient` exists only between Start and Disconnect, and the other methods check it, so a
 * message outside that time is dropped without a call to its handler.
 */
#include "net/link/tcp/AsyncSocketClient.h"

#include "net/link/tcp/ConfigFileHandler.h"
#include "net/link/tcp/SocketClient.h"

namespace NetLink {
namespace {

void logStatistics(const SocketClient& client) {
    if (client.TotalCountOfMessagesSent == 0) {
        Logger::LogLine("No messages sent. Maybe firewall is blocking.");
        return;
    }
    Logger::LogLine("Total messages sent: " + std::to_string(client.TotalCountOfMessagesSent));
    Logger::LogLine("Total connection retries: " + std::to_string(client.TotalNumberOfConnectionRetries));
}

} // namespace

AsyncSocketClient::AsyncSocketClient(ServerFinder server) : serverFinder(std::move(server)) {}

// Defined here because the header only declares SocketClient, and unique_ptr needs the whole type
// to delete it.
AsyncSocketClient::~AsyncSocketClient() = default;

void AsyncSocketClient::Start(VoidResult onServerDown) {
    Logger::Init(ConfigFileHandler::SaveDirectory,
        {.LogToConsole = false, .LogConnectAndDisconnect = false, .WriteErrorsToLog = false});
    // Making the ConfigFileHandler looks up the server, so this can block. A failed lookup does
    // not stop Start; it shows when the first request tries to connect.
    socketClient = std::make_unique<SocketClient>(ConfigFileHandler(serverFinder).Settings(), std::move(onServerDown));
    socketClient->Start();
}

void AsyncSocketClient::SendMessage(Bytes messageBytes, DataReceievedHandler onHandleResult) {
    if (socketClient)
        socketClient->Send(
            {.MessageData = std::move(messageBytes), .OnDataReceievedHandler = std::move(onHandleResult)});
}

void AsyncSocketClient::Disconnect() {
    if (!socketClient)
        return;
    logStatistics(*socketClient);
    socketClient->CleanUpOnExit();
    socketClient.reset();
    Logger::Close();
}

TransportActivity AsyncSocketClient::Activity() const {
    return socketClient ? socketClient->Activity() : TransportActivity::Idle;
}

} // namespace NetLink
