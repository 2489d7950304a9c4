// The one file of the game that includes Beast, which is slow to compile.
#include "net/link/IWebSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <thread>

namespace NetLink {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

// The life of one TCP connection, all of it on the network thread. It reports its end exactly once.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(asio::io_context& context, const WebSocketEndpoint& target, const WebSocketEvents& listeners)
        : endpoint(target), events(listeners), resolver(context), stream(context), deadline(context) {}

    // One limit covers the lookup, the connection and the handshake together: it is set here and
    // lifted only once the handshake has succeeded.
    void Connect() {
        unlessDoneWithin(endpoint.ConnectTimeout, [this] { events.OnError("Could not connect.", "Timed out"); });
        resolver.async_resolve(endpoint.Host, std::to_string(endpoint.Port),
            [self = shared_from_this()](error_code error, const tcp::resolver::results_type& addresses) {
                if (self->goesOn(error, "Could not find the host."))
                    self->connectTo(addresses);
            });
    }

    void Send(Bytes message, std::function<void(bool)> onFinished) {
        if (hasEnded || !stream.is_open()) {
            onFinished(false);
            return;
        }
        unlessDoneWithin(endpoint.ReplyTimeout, [this] { events.OnNoReply(); });
        outgoing.push_back({std::move(message), std::move(onFinished)});
        // Beast allows one write at a time, so only a message that finds the queue empty starts
        // one; the others wait for write() to reach them.
        if (outgoing.size() == 1)
            write();
    }

    // Before the handshake is done there is nobody to say goodbye to, so the session just ends.
    // Afterwards the pending read may notice the end before async_close or the limit does; end()
    // lets only one of them report.
    void Close() {
        if (hasEnded)
            return;
        if (!stream.is_open()) {
            end();
            events.OnClose("Closed before it opened");
            return;
        }
        unlessDoneWithin(endpoint.ConnectTimeout, [this] { events.OnClose("The server did not answer the close"); });
        stream.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {
            if (self->end())
                self->events.OnClose("Closed by the game");
        });
    }

private:
    struct Outgoing {
        Bytes Message;
        std::function<void(bool)> OnFinished;
    };

    void connectTo(const tcp::resolver::results_type& addresses) {
        asio::async_connect(
            stream.next_layer(), addresses, [self = shared_from_this()](error_code error, const tcp::endpoint&) {
                if (self->goesOn(error, "Could not connect."))
                    self->shakeHands();
            });
    }

    void shakeHands() {
        error_code ignored;
        stream.next_layer().set_option(tcp::no_delay(true), ignored);
        stream.binary(true);
        stream.auto_fragment(false);
        // The colons of an IPv6 address would run into the port's, so it goes in brackets: ::1 and
        // port 8080 become [::1]:8080.
        const bool isIpv6Address = endpoint.Host.find(':') != std::string::npos;
        const std::string host = isIpv6Address ? "[" + endpoint.Host + "]" : endpoint.Host;
        stream.async_handshake(
            host + ":" + std::to_string(endpoint.Port), "/", [self = shared_from_this()](error_code error) {
                if (self->goesOn(error, "The handshake failed.")) {
                    // Without this the connect limit would go off on an open connection. The read
                    // starts before OnOpen, because it is through reads that Beast notices pings
                    // and the server's close.
                    self->clearDeadline();
                    self->read();
                    self->events.OnOpen();
                }
            });
    }

    void read() {
        stream.async_read(incoming, [self = shared_from_this()](error_code error, size_t) { self->onRead(error); });
    }

    void onRead(error_code error) {
        // A broken protocol is left to goesOn, which reports an error; any other failure to read
        // counts as a close. Since end() has then run, goesOn reports nothing more and only
        // returns false.
        if (error && error != websocket::condition::protocol_violation && end()) {
            const bool wasOrderly = error == websocket::error::closed;
            events.OnClose(wasOrderly ? std::string(stream.reason().reason.c_str()) : error.message());
        }
        if (!goesOn(error, "The server broke the protocol."))
            return;
        Bytes message(incoming.size());
        asio::buffer_copy(asio::buffer(message), incoming.data());
        // The next read appends to the buffer, so the old message has to be out of it first.
        incoming.clear();
        clearDeadline();
        read();
        events.OnMessage(std::move(message));
    }

    // A reply can overtake the completion of the write that it answers, so the next message may have to wait.
    void write() {
        // The message stays at the front of the queue until its write is over, because Asio only
        // refers to its bytes. A failed write does not stop the chain, so the callbacks of the
        // messages behind it are called too.
        stream.async_write(
            asio::buffer(outgoing.front().Message), [self = shared_from_this()](error_code error, size_t) {
                self->outgoing.front().OnFinished(!error);
                self->outgoing.pop_front();
                if (!self->outgoing.empty())
                    self->write();
            });
    }

    // False after a failure, and also after a success that comes too late: if the limit ran out
    // while a finished lookup was waiting its turn, the session has ended and must not go on to
    // connect.
    bool goesOn(error_code error, const char* failure) {
        if (error && end())
            events.OnError(failure, error.message());
        return !hasEnded;
    }

    void unlessDoneWithin(std::chrono::milliseconds limit, std::function<void()> report) {
        deadline.expires_after(limit);
        // Moving the timer wakes the earlier waits, so the clock decides and the error code is
        // ignored. A limit set to end at 5 seconds and moved at 3 to end at 8 wakes its first wait
        // at 3, which finds 8 still ahead and does nothing.
        deadline.async_wait([self = shared_from_this(), report = std::move(report)](error_code) {
            const bool isOverdue = self->deadline.expiry() <= asio::steady_timer::clock_type::now();
            if (isOverdue && self->end())
                report();
        });
    }

    void clearDeadline() { deadline.expires_at(asio::steady_timer::time_point::max()); }

    // True for the one caller that ends the session, and so has to report why.
    bool end() {
        if (std::exchange(hasEnded, true))
            return false;
        error_code ignored;
        clearDeadline();
        // Cancelling and closing make the pending operations finish with an error; their handlers
        // then find hasEnded set and let go of the session.
        resolver.cancel();
        stream.next_layer().close(ignored);
        return true;
    }

    // Both belong to the WebSocket, which declares them before its io_context, so they outlive the
    // handlers that hold a session.
    const WebSocketEndpoint& endpoint;
    const WebSocketEvents& events;
    tcp::resolver resolver;
    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream;
    asio::steady_timer deadline;
    boost::beast::flat_buffer incoming;
    std::deque<Outgoing> outgoing;
    bool hasEnded = false;
};

// Each call is posted to the network thread, which alone touches `session`, so callers need no
// lock. The listeners and onFinished run on that thread too, and must not destroy the WebSocket
// there, because the destructor joins it.
class WebSocket final : public IWebSocket {
public:
    WebSocket(WebSocketEndpoint target, WebSocketEvents listeners)
        : endpoint(std::move(target)), events(std::move(listeners)), thread([this] { context.run(); }) {}

    // Stopping takes its turn in the queue, so that a close asked for just before still says goodbye.
    ~WebSocket() override {
        asio::post(context, [this] { context.stop(); });
        thread.join();
    }

    void ConnectAsync() override {
        asio::post(context, [this] {
            session = std::make_shared<Session>(context, endpoint, events);
            session->Connect();
        });
    }

    void SendAsync(Bytes message, std::function<void(bool)> onFinished) override {
        asio::post(context, [this, message = std::move(message), onFinished = std::move(onFinished)]() mutable {
            if (session)
                session->Send(std::move(message), std::move(onFinished));
            else
                onFinished(false);
        });
    }

    void Close() override {
        asio::post(context, [this] {
            // The session is let go at once, so later sends fail and a second Close does nothing;
            // its pending handlers keep it alive until the goodbye is over.
            if (session)
                std::exchange(session, nullptr)->Close();
        });
    }

private:
    const WebSocketEndpoint endpoint;
    const WebSocketEvents events;
    asio::io_context context;
    // Keeps run() from returning while there is nothing to do, as before the first connect.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::shared_ptr<Session> session;
    // Declared last, so that it starts when everything it uses exists.
    std::thread thread;
};

} // namespace

std::unique_ptr<IWebSocket> MakeWebSocket(WebSocketEndpoint endpoint, WebSocketEvents events) {
    return std::make_unique<WebSocket>(std::move(endpoint), std::move(events));
}

} // namespace NetLink
