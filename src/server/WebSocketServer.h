#pragma once

#include "net/link/Bytes.h"
#include "server/Caller.h"

#include <functional>
#include <memory>
#include <string>

namespace Server {

// Answers every WebSocket message with one binary message. All connections share the thread that calls Run, and none
// is ever waited for, so a slow one holds up no other. A connection must finish its handshake and ask within a few
// seconds, and then keep asking, or it is closed; pings do not count, and one that has named no player the server
// knows may be quiet for less long.
//
// A newcomer from an address that holds its share of places takes the place of that address's quietest connection.
// When all places are taken, it takes the place of the connection that asked longest ago, one that named no known
// player first; a connection that has yet to ask has its few seconds, and if only such connections are left, the
// newcomer is turned away.
class WebSocketServer {
public:
    // A longer message closes its connection.
    static constexpr size_t MaxMessageSize = 256 * 1024;
    static constexpr size_t MaxConnections = 256;
    static constexpr size_t MaxConnectionsPerAddress = 16;

    using Responder = std::function<NetLink::Bytes(NetLink::Bytes request, Caller& caller)>;

    // Listens from here on. Throws std::runtime_error if it cannot.
    WebSocketServer(const std::string& host, uint16_t port, Responder responder);
    ~WebSocketServer();

    // Serves until Stop is called.
    void Run();
    // Safe on any thread.
    void Stop();
    // Makes SIGINT and SIGTERM end Run.
    void StopOnSignal();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

} // namespace Server
