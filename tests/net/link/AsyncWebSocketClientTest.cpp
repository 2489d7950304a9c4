/*
 * Checks the WebSocket transport in two ways. WebSocketRules replaces the socket with a fake that
 * logs calls, and the test raises the connection's events by hand, so order and timing are exact.
 * WebSocketPeer runs the real socket against a Python process, where replies arrive from other
 * threads and are awaited in the mailbox. Both look at the same promises: requests keep their
 * order, survive a lost connection, and end in the server-down hook when the server stays away.
 */
#include "net/link/AsyncWebSocketClient.h"

#include "Mailbox.h"
#include "core/util/Text.h"
#include "net/link/Receipt.h"
#include "net/link/WireText.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <list>

using namespace NetLink;
using namespace std::chrono_literals;
using Texts = Mailbox::Texts;

namespace {

// The transport's rules, with the test in the place of the network.
class WebSocketRules : public testing::Test {
protected:
    struct Connection {
        std::string Host;
        WebSocketEvents Raise;
    };

    // Each fake logs to the one list of its fixture, so calls on an old and a new connection show
    // up in their true order. The completion callback of SendAsync is dropped uncalled, which
    // leaves the raised events as the only news the transport gets.
    struct FakeSocket : IWebSocket {
        Texts& calls;
        explicit FakeSocket(Texts& log) : calls(log) {}
        void ConnectAsync() override { calls.push_back("connect"); }
        void SendAsync(Bytes message, std::function<void(bool)>) override { calls.push_back(DecodeAscii(message)); }
        void Close() override { calls.push_back("close"); }
    };

    LinkSettings settings() {
        return {.HostPattern = "dualstack.{0}.example",
            .ReviewHost = "review.example",
            .IsNetworkReachable = [this] { return hasNetwork; },
            .MakeConnection =
                [this](WebSocketEndpoint endpoint, WebSocketEvents events) {
                    connections.push_back({endpoint.Host, std::move(events)});
                    return std::make_unique<FakeSocket>(calls);
                }};
    }

    void send(std::string_view text) { transport.SendMessage(EncodeAscii(text), mailbox.OnReply()); }
    WebSocketEvents& raise() { return connections.back().Raise; }
    // Empties the log, so each expectation covers only the calls since the one before.
    Texts takeCalls() { return std::exchange(calls, {}); }

    bool hasNetwork = true;
    Texts calls;
    // A list keeps its elements in place when it grows. Tests hold a reference to an old
    // connection's events, and an event may still be running while its handler opens a new
    // connection.
    std::list<Connection> connections;
    Mailbox mailbox;
    // Declared last so that it is destroyed first: closing a fake socket still writes to calls.
    AsyncWebSocketClient transport{false, "live", settings()};
};

TEST_F(WebSocketRules, RequestsLeaveOneAtATimeAndRepliesPairByOrder) {
    transport.Start(mailbox.OnServerDown());
    send("a");
    // A request without a handler keeps its place in the queue, so it uses up the reply "2" and
    // nobody hears it.
    transport.SendMessage(EncodeAscii("b"), nullptr);
    send("c");
    raise().OnOpen();
    EXPECT_EQ(takeCalls(), (Texts{"connect", "a"}));
    for (const char* reply : {"1", "2", "3", "nobody asked"}) {
        // Idle is expected only before "nobody asked", when all three requests have been answered.
        // That surplus message must then be ignored.
        EXPECT_EQ(transport.Activity() == TransportActivity::Idle, reply[0] == 'n');
        raise().OnMessage(SuccessWith(reply));
    }
    EXPECT_EQ(takeCalls(), (Texts{"b", "c"}));
    EXPECT_EQ(mailbox.Await(2), (Texts{"1", "3"}));

    // Losing an idle connection troubles nobody until the next request.
    raise().OnClose("");
    EXPECT_EQ(takeCalls(), Texts{});
    send("d");
    EXPECT_EQ(takeCalls(), Texts{"connect"});
}

TEST_F(WebSocketRules, OnceTheServerSaysWhichRequestAReplyAnswersAReplyToAnotherIsMarked) {
    Texts heard;
    const auto request = [&](std::string_view text) {
        transport.SendMessage(EncodeAscii(text), [&](BinaryClientPayload& reply) {
            heard.push_back(reply.ReadString() + (reply.AnswersAnotherRequest ? " answers another" : ""));
        });
    };
    // Builds a reply that ends in a receipt: the request's number on its connection, counted from
    // 1, and the bytes of the request it answers.
    const auto receipted = [](std::string_view reply, uint32_t number, std::string_view request) {
        Bytes bytes = SuccessWith(reply);
        Receipt::For(number, EncodeAscii(request)).AppendTo(bytes);
        return bytes;
    };
    transport.Start(mailbox.OnServerDown());
    request("a");
    raise().OnOpen();
    raise().OnMessage(receipted("1", 1, "a"));
    // The reply before sent again, one that names the right place but other bytes, and one that names nothing.
    for (const char* text : {"b", "c", "d"})
        request(text);
    // These answer b, c and d, which are numbers 2, 3 and 4. The first receipt has the wrong
    // number, the second the right number but other bytes, and the third is absent. Each reply
    // still reaches the handler whose turn it is, only marked.
    raise().OnMessage(receipted("1", 1, "a"));
    raise().OnMessage(receipted("3", 3, "x"));
    raise().OnMessage(SuccessWith("4"));
    // A request sent again on a new connection is its first there.
    request("e");
    raise().OnClose("");
    raise().OnOpen();
    // Number 1 is right although e was the fifth request, because the count starts again with the
    // connection.
    raise().OnMessage(receipted("5", 1, "e"));
    EXPECT_EQ(heard, (Texts{"1", "1 answers another", "3 answers another", "4 answers another", "5"}));
}

TEST_F(WebSocketRules, ANewConnectionWaitsForTheReplyThatTheOldOneIsDelivering) {
    transport.Start(mailbox.OnServerDown());
    // The handler restarts the transport while the reply to "a" is still being delivered. The new
    // connection opens at once, yet "b" is absent from the calls seen here and leaves only when
    // the handler has returned.
    transport.SendMessage(EncodeAscii("a"), [this](auto&) {
        transport.Start(mailbox.OnServerDown());
        raise().OnOpen();
        EXPECT_EQ(takeCalls(), (Texts{"connect", "a", "close", "connect"}));
    });
    send("b");
    raise().OnOpen();
    raise().OnMessage(SuccessWith("1"));
    EXPECT_EQ(takeCalls(), Texts{"b"});
}

TEST_F(WebSocketRules, ThreeFailuresOfAnyKindEndInTheServerDownHook) {
    transport.Start(mailbox.OnServerDown());
    send("a");
    // One failure before opening, one close while connecting and one error after opening make
    // three. Opening in between does not reset the count, or a fourth "connect" would follow.
    raise().OnError("refused", "");
    raise().OnClose("while connecting");
    raise().OnOpen();
    raise().OnError("reset", "");
    EXPECT_EQ(takeCalls(), (Texts{"connect", "connect", "connect", "a"}));
    EXPECT_EQ(mailbox.Await(1), Texts{"down"});
    // Stalled rather than Idle, because "a" has been sent but not answered and is kept.
    EXPECT_EQ(transport.Activity(), TransportActivity::Stalled);

    // A new request starts a new count, and the old one still goes first.
    send("b");
    raise().OnError("refused", "");
    raise().OnOpen();
    EXPECT_EQ(takeCalls(), (Texts{"connect", "connect", "a"}));
}

TEST_F(WebSocketRules, ADisconnectSilencesTheOldConnectionAndKeepsTheRequests) {
    transport.Start(mailbox.OnServerDown());
    send("a");
    // Refers to the first connection's events even after Start has added a second, so the test can
    // raise late events on it.
    WebSocketEvents& old = raise();
    transport.Disconnect();
    old.OnClose("while connecting");
    EXPECT_EQ(takeCalls(), (Texts{"connect", "close"}));
    EXPECT_EQ(transport.Activity(), TransportActivity::Stalled);

    transport.Start(mailbox.OnServerDown());
    raise().OnOpen();
    // Taking this for the answer to "a" would put "stale" in the mailbox, and obeying the close
    // below would add another "connect".
    old.OnMessage(SuccessWith("stale"));
    old.OnClose("late");
    raise().OnMessage(SuccessWith("fresh"));
    EXPECT_EQ(takeCalls(), (Texts{"connect", "a"}));
    EXPECT_EQ(mailbox.Await(1), Texts{"fresh"});
}

TEST_F(WebSocketRules, WithoutANetworkOnlyAServerOnThisMachineIsTried) {
    hasNetwork = false;
    transport.Start(mailbox.OnServerDown());
    // Await(0) does not wait, so the hook must have run before Start returned.
    EXPECT_EQ(mailbox.Await(0), Texts{"down"});
    EXPECT_EQ(takeCalls(), Texts{});

    LinkSettings local = settings();
    local.HostPattern = LinkSettings().HostPattern;
    AsyncWebSocketClient(false, "live", local).Start(mailbox.OnServerDown());
    EXPECT_EQ(connections.back().Host, "127.0.0.1");
}

TEST_F(WebSocketRules, TheHostComesFromTheSettings) {
    LinkSettings withHost = settings();
    withHost.ServerHost = "given.example";
    // The three cases in order of precedence, lowest first: the pattern with "live" put in for
    // {0}, a ServerHost that overrides the pattern, and a first argument of true, which picks
    // ReviewHost even over ServerHost.
    transport.Start({});
    AsyncWebSocketClient(false, "live", withHost).Start({});
    AsyncWebSocketClient(true, "live", withHost).Start({});
    Texts hosts;
    for (const Connection& connection : connections)
        hosts.push_back(connection.Host);
    EXPECT_EQ(hosts, (Texts{"dualstack.live.example", "given.example", "review.example"}));
}

// The transport over real sockets, against Python's WebSocket server.
class WebSocketPeer : public testing::Test {
protected:
    void SetUp() override {
        std::array<char, 32> line{};
        // Blocks until the script has printed its line, which becomes the host. If the script ends
        // without printing, fgets returns null and the message names the likeliest cause.
        ASSERT_TRUE(std::fgets(line.data(), line.size(), peer.get())) << "is python3-websockets installed?";
        settings.ServerHost = Text::Trim(line.data());
    }

    void start() { transport.emplace(false, "", settings).Start(mailbox.OnServerDown()); }
    void send(std::string_view text) { transport->SendMessage(EncodeAscii(text), mailbox.OnReply()); }

    // The deleter is pclose, which waits for the process to end. The transport is declared later
    // and so goes first, while its server is still there.
    std::unique_ptr<FILE, int (*)(FILE*)> peer{
        popen(("/usr/bin/python3 '" + Paths::Source("tests/net/link/websocket_peer.py") + "'").c_str(), "r"), pclose};
    LinkSettings settings;
    Mailbox mailbox;
    std::optional<AsyncWebSocketClient> transport;
};

TEST_F(WebSocketPeer, SpeaksPlainBinaryWebSocket) {
    const std::string longRequest(100'000, 'r');
    start();
    send("headers");
    send("long");
    send(longRequest);
    // The first reply lists the header names the server received, so any additional header would
    // show. The long texts both exceed 65'535 bytes, beyond which a single frame needs the 64-bit
    // length form.
    EXPECT_EQ(mailbox.Await(3), (Texts{"connection,host,sec-websocket-key,sec-websocket-version,upgrade",
                                    std::string(200'000, 'x'), longRequest}));
}

TEST_F(WebSocketPeer, ARequestOutlivesItsConnection) {
    Texts expected;
    // The first three faults happen once, so the repeated request gets its answer. The last
    // happens each time and uses up the attempts. The mailbox keeps everything, so expected grows
    // with each round.
    for (const char* request : {"cut once", "close once", "garbage once", "always cut"}) {
        start();
        send(request);
        expected.push_back(request == std::string("always cut") ? "down" : request);
        ASSERT_EQ(mailbox.Await(expected.size()), expected);
    }
}

TEST_F(WebSocketPeer, SilenceEndsInTheServerDownHook) {
    // Must be set before start, which hands the settings to the new transport.
    settings.ReplyTimeout = 1s;
    start();
    send("ignore once");
    // A repeat would have been answered, since the peer ignores this request only once. "down"
    // coming first shows that a timeout is reported without another try; the next request then
    // brings the kept one along, ahead of itself.
    ASSERT_EQ(mailbox.Await(1), Texts{"down"});
    send("next");
    EXPECT_EQ(mailbox.Await(3), (Texts{"down", "ignore once", "next"}));
}

TEST_F(WebSocketPeer, NobodyListeningEndsInTheServerDownHook) {
    // Returns once the peer's process has ended, so nothing listens at the host read in SetUp.
    peer.reset();
    start();
    EXPECT_EQ(mailbox.Await(1), Texts{"down"});
}

TEST_F(WebSocketPeer, EveryRequestIsAnsweredOnceThroughAStormOfDisconnects) {
    start();
    Texts expected;
    for (size_t i = 0; i < 300; ++i) {
        expected.push_back(std::to_string(i));
        send(expected.back());
        if (i % 10 == 9) {
            // At i = 9 ten requests are out and only four replies are awaited, so up to six are
            // pending when the connection is cut. The final comparison would show a lost, repeated
            // or reordered reply.
            mailbox.Await(i - 5);
            transport->Disconnect();
            transport->Start(mailbox.OnServerDown());
        }
    }
    EXPECT_EQ(mailbox.Await(expected.size()), expected);
}

} // namespace
