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

#include <csignal>

namespace Server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::seconds HandshakeTimeout{10};
// A quiet peer is pinged after half of this.
constexpr std::chrono::seconds IdleTimeout{300};
constexpr std::chrono::milliseconds PauseAfterFailedAccept{100};
constexpr std::string_view Forbidden = "HTTP/1.1 403 Forbidden\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

// One client. It lives as long as one of its operations is pending, so any failure simply drops it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const WebSocketServer::Responder& responder)
        : respond(responder), stream(std::move(socket)), handshakeDeadline(stream.get_executor()) {}

    void Start() {
        handshakeDeadline.expires_after(HandshakeTimeout);
        handshakeDeadline.async_wait([connection = weak_from_this()](error_code error) {
            if (const auto self = connection.lock(); self && !error)
                self->stream.next_layer().close(error);
        });
        http::async_read(stream.next_layer(), incoming, upgrade, then(&Connection::shakeHands));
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

    void shakeHands() {
        // Only browsers send an origin. There are no passwords, so no web page may speak for the player.
        if (upgrade.count(http::field::origin) > 0) {
            asio::async_write(stream.next_layer(), asio::buffer(Forbidden), then(nullptr));
            return;
        }
        error_code ignored;
        handshakeDeadline.cancel();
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
        stream.async_read(incoming, then(&Connection::answer));
    }

    void answer() {
        NetLink::Bytes request(incoming.size());
        asio::buffer_copy(asio::buffer(request), incoming.data());
        reply = respond(std::move(request), std::exchange(isFirstRequest, false));
        stream.async_write(asio::buffer(reply), then(&Connection::read));
    }

    const WebSocketServer::Responder& respond;
    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream;
    asio::steady_timer handshakeDeadline;
    http::request<http::empty_body> upgrade;
    boost::beast::flat_buffer incoming;
    NetLink::Bytes reply;
    bool isFirstRequest = true;
};

} // namespace

class WebSocketServer::Listener {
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
            std::make_shared<Connection>(std::move(socket), respond)->Start();
            accept();
        });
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
