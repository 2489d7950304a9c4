// The one file of the server that includes Beast, which is slow to compile.
#include "server/WebSocketServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <algorithm>
#include <csignal>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

using Clock = std::chrono::steady_clock;

// From the connection to the end of the handshake and its first request.
constexpr std::chrono::seconds HandshakeTimeout{5};
// Between requests. A quiet peer is also pinged after half of this, to keep its route open.
constexpr std::chrono::seconds IdleTimeout{300};
// Between requests of a connection that has named no known player: a game asks for its player as soon as it knows
// the server's version.
constexpr std::chrono::seconds StrangerIdleTimeout{15};
constexpr std::chrono::milliseconds PauseAfterFailedAccept{100};
constexpr std::string_view Forbidden = "HTTP/1.1 403 Forbidden\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

class Connection;
using Connections = std::unordered_set<Connection*>;

// One client. It lives as long as one of its operations is pending, so any failure simply drops it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const WebSocketServer::Responder& responder, Connections& all)
        : respond(responder),
          all(all),
          address(addressOf(socket)),
          stream(std::move(socket)),
          deadline(stream.get_executor()) {
        all.insert(this);
    }

    static asio::ip::address addressOf(const tcp::socket& socket) {
        error_code ignored;
        return socket.remote_endpoint(ignored).address();
    }
    ~Connection() { all.erase(this); }

    void Start() {
        closeAfter(HandshakeTimeout);
        http::async_read(stream.next_layer(), incoming, upgrade, then(&Connection::shakeHands));
    }

    // Its operations end with an error, and then it is gone.
    void Close() {
        error_code ignored;
        stream.next_layer().close(ignored);
        isClosing = true;
    }
    bool IsClosing() const { return isClosing; }
    bool HasAsked() const { return caller.HasAsked; }
    const asio::ip::address& Address() const { return address; }

    // Which of two connections gives way to a newcomer: first one that has never asked, then one that named no known
    // player, and among those alike the one that asked longest ago. One whose reply is on its way has just asked.
    bool YieldsBefore(const Connection& other) const {
        return std::tuple(caller.HasAsked, caller.IsKnownPlayer, lastRequest) <
               std::tuple(other.caller.HasAsked, other.caller.IsKnownPlayer, other.lastRequest);
    }

private:
    struct NextStep {
        std::shared_ptr<Connection> Self;
        void (Connection::*Step)();

        void operator()(error_code error, size_t = 0) const {
            if (!error && Step)
                (*Self.*Step)();
        }
    };

    NextStep then(void (Connection::*step)()) { return {shared_from_this(), step}; }

    // Whatever the connection is doing then, and whatever pings and pongs pass.
    void closeAfter(Clock::duration time) {
        deadline.expires_after(time);
        deadline.async_wait([connection = weak_from_this()](error_code error) {
            if (const auto self = connection.lock(); self && !error)
                self->Close();
        });
    }

    void shakeHands() {
        // Only browsers send an origin. There are no passwords, so no web page may speak for the player.
        if (upgrade.count(http::field::origin) > 0) {
            asio::async_write(stream.next_layer(), asio::buffer(Forbidden), then(nullptr));
            return;
        }
        error_code ignored;
        stream.next_layer().set_option(tcp::no_delay(true), ignored);
        stream.set_option(websocket::stream_base::timeout{HandshakeTimeout, IdleTimeout, /*keep_alive_pings=*/true});
        stream.read_message_max(WebSocketServer::MaxMessageSize);
        stream.auto_fragment(false);
        stream.binary(true);
        stream.async_accept(upgrade, then(&Connection::read));
    }

    // The next request is read only when the last reply has left, which bounds what a client can make us hold.
    void read() {
        incoming.clear();
        // The first request is due within the time that the connection was given on arrival.
        if (caller.HasAsked)
            closeAfter(caller.IsKnownPlayer ? IdleTimeout : StrangerIdleTimeout);
        stream.async_read(incoming, then(&Connection::answer));
    }

    void answer() {
        lastRequest = Clock::now();
        closeAfter(IdleTimeout);
        NetLink::Bytes request(incoming.size());
        asio::buffer_copy(asio::buffer(request), incoming.data());
        reply = respond(std::move(request), caller);
        caller.HasAsked = true;
        stream.async_write(asio::buffer(reply), then(&Connection::read));
    }

    const WebSocketServer::Responder& respond;
    Connections& all;
    const asio::ip::address address;
    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream;
    asio::steady_timer deadline;
    http::request<http::empty_body> upgrade;
    boost::beast::flat_buffer incoming;
    NetLink::Bytes reply;
    Caller caller;
    Clock::time_point lastRequest = Clock::now();
    bool isClosing = false;
};

} // namespace

class WebSocketServer::Listener {
    // First, so that it outlives the connections that the context still holds as it ends.
    Connections connections;

public:
    Listener(const std::string& host, uint16_t port, Responder responder)
        : respond(std::move(responder)),
          acceptor(Context, tcp::resolver(Context).resolve(host, std::to_string(port)).begin()->endpoint()) {
        accept();
    }

    asio::io_context Context;
    asio::signal_set Signals{Context};

private:
    void accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) {
                // Out of descriptors, most likely. Trying again at once would spin.
                pause.expires_after(PauseAfterFailedAccept);
                pause.async_wait([this](error_code) { accept(); });
                return;
            }
            if (makeRoomFor(Connection::addressOf(socket)))
                std::make_shared<Connection>(std::move(socket), respond, connections)->Start();
            accept();
        });
    }

    // Whether the newcomer may come in, once the connection whose place it takes, if any, is closed.
    bool makeRoomFor(const asio::ip::address& address) {
        // A closed connection stays in the list until its operations have ended, but its place is free.
        std::vector<Connection*> open;
        std::vector<Connection*> neighbours;
        for (Connection* connection : connections) {
            if (connection->IsClosing())
                continue;
            open.push_back(connection);
            if (connection->Address() == address)
                neighbours.push_back(connection);
        }
        Connection* yielding = nullptr;
        if (neighbours.size() >= MaxConnectionsPerAddress)
            yielding = mostYielding(neighbours, /*includesNewcomers=*/true);
        else if (open.size() >= MaxConnections)
            yielding = mostYielding(open, /*includesNewcomers=*/false);
        else
            return true;
        if (yielding)
            yielding->Close();
        return yielding != nullptr;
    }

    static Connection* mostYielding(const std::vector<Connection*>& candidates, bool includesNewcomers) {
        Connection* yielding = nullptr;
        for (Connection* connection : candidates)
            if ((includesNewcomers || connection->HasAsked()) && (!yielding || connection->YieldsBefore(*yielding)))
                yielding = connection;
        return yielding;
    }

    const Responder respond;
    tcp::acceptor acceptor;
    asio::steady_timer pause{Context};
};

WebSocketServer::WebSocketServer(const std::string& host, uint16_t port, Responder responder) {
    try {
        listener = std::make_unique<Listener>(host, port, std::move(responder));
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            "cannot listen on " + host + ":" + std::to_string(port) + ": " + error.code().message());
    }
}

WebSocketServer::~WebSocketServer() = default;

void WebSocketServer::Run() {
    listener->Context.run();
}

void WebSocketServer::Stop() {
    listener->Context.stop();
}

void WebSocketServer::StopOnSignal() {
    listener->Signals.add(SIGINT);
    listener->Signals.add(SIGTERM);
    listener->Signals.async_wait([this](error_code, int) { Stop(); });
}

} // namespace Server
