/*
 * Drives the client from the other end of a loopback socket: the test listens, accepts, reads raw
 * requests and writes raw replies, while the client works on threads of its own. Messages both
 * ways carry a four-byte little-endian length first. The client's callbacks fill the mailbox,
 * whose Await is the point where the test's thread catches up with them. The last test uses no
 * socket and checks how one block is shared out as slices.
 */
#include "net/link/tcp/AsyncSocketClient.h"

#include "Mailbox.h"
#include "net/link/WireText.h"
#include "net/link/tcp/BufferManager.h"
#include "net/link/tcp/Framing.h"

#include <gmock/gmock.h>

#include <thread>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

using namespace NetLink;
using namespace std::chrono_literals;
using Texts = Mailbox::Texts;

namespace {

Bytes framed(const Bytes& body) {
    return BinaryPayload().WriteBytes(body).GetFinalizedBytes();
}

// The raw transport over real sockets, with the test as its server.
class RawTransport : public testing::Test {
protected:
    RawTransport() {
        // Bounds the wait in accept to 20 seconds, so a client that does not connect fails the
        // test instead of hanging it.
        const timeval patience{.tv_sec = 20};
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        // No port was set before bind, so the system picked a free one, which getsockname has just
        // read back.
        server.ServerPort = ntohs(address.sin_port);
    }

    ~RawTransport() override {
        close(connection);
        close(listener);
    }

    void start() { transport.emplace(server).Start(mailbox.OnServerDown()); }
    void send(std::string_view text) { transport->SendMessage(EncodeAscii(text), mailbox.OnReply()); }

    // The previous connection is closed only after the next one has arrived, so a client that
    // reconnects must have given up the old one by itself. Without TCP_NODELAY, small writes could
    // be merged into one.
    void acceptNext() {
        const int previous = std::exchange(connection, accept(listener, nullptr, nullptr));
        close(previous);
        const int on = 1;
        setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    // Waits for the full count. The result is shorter if the client closes early, and empty on an
    // error, since recv's -1 is raised to 0.
    Bytes receive(size_t count) const {
        Bytes bytes(count);
        bytes.resize(static_cast<size_t>(std::max<ssize_t>(recv(connection, bytes.data(), count, MSG_WAITALL), 0)));
        return bytes;
    }

    std::string receiveRequest() const { return DecodeAscii(receive(FromLittleEndian<uint16_t>(receive(4)))); }
    void write(const Bytes& bytes) const { ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Leaving -1 behind keeps the next acceptNext and the destructor from closing a descriptor
    // number that has been reused.
    void hangUp() { close(std::exchange(connection, -1)); }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    int connection = -1;
    ServerFinder server{.ServerAddressIsIP = true, .ServerAddress = "127.0.0.1"};
    Mailbox mailbox;
    // Declared after the mailbox so that it is destroyed first, since its callbacks point into the
    // mailbox.
    std::optional<AsyncSocketClient> transport;
};

TEST_F(RawTransport, FramesRequestsAndReassemblesRepliesHoweverTheyArrive) {
    const std::string request(30, 'q');
    const std::string reply(60, 'r');
    start();
    send(request);
    acceptNext();
    // 34 is the four-byte length plus the 30 letters.
    EXPECT_EQ(receive(34), framed(EncodeAscii(request)));
    for (const uint8_t byte : framed(SuccessWith(reply))) {
        write({byte});
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(mailbox.Await(1), Texts{reply});

    send("again");
    EXPECT_EQ(receiveRequest(), "again");
    write(framed({}));
    EXPECT_EQ(mailbox.Await(2), (Texts{reply, ""}));
}

TEST_F(RawTransport, WaitingRequestsLeaveNewestFirstButAfterTheOneThatWasCutOff) {
    start();
    send("first");
    acceptNext();
    EXPECT_EQ(receiveRequest(), "first");
    send("second");
    send("third");
    // Promises 20 bytes but delivers one, so "first" is still unanswered when the connection drops
    // and has to be sent again.
    write({20, 0, 0, 0, 3});
    hangUp();

    acceptNext();
    for (int i = 0; i < 3; ++i)
        write(framed(SuccessWith(receiveRequest())));
    EXPECT_EQ(mailbox.Await(3), (Texts{"first", "third", "second"}));
    transport->Disconnect();
    EXPECT_EQ(receive(1), Bytes{});
}

TEST_F(RawTransport, ABadLengthIsALostConnectionAndTheFourthLossGivesUp) {
    start();
    send("ask");
    // Each length costs one connection. After the first three the client reconnects and repeats
    // "ask" without reporting anything; after the fourth it reports "down".
    for (const int32_t length : {-1, INT32_MIN, INT32_MAX, PrefixHandler::MaxMessageLength + 1}) {
        acceptNext();
        ASSERT_EQ(receiveRequest(), "ask");
        EXPECT_EQ(mailbox.Await(0), Texts{});
        write(ToLittleEndian(length));
    }
    EXPECT_EQ(mailbox.Await(1), Texts{"down"});
}

TEST_F(RawTransport, AServerThatCannotBeFoundIsDown) {
    shutdown(listener, SHUT_RDWR);
    Texts expected;
    // The list holds copies, so assigning to server in the loop leaves the later entries as they
    // are. In turn they have a port that no longer listens, two texts that are no IP address, a
    // port above 65'535, and an address given as a name.
    for (const ServerFinder& unreachable : {ServerFinder(server), ServerFinder{true, "no address"},
             ServerFinder{true, ""}, ServerFinder{true, "::1", 70'000}, ServerFinder{false, "127.0.0.1"}}) {
        server = unreachable;
        start();
        send("ask");
        expected.push_back("down");
        EXPECT_EQ(mailbox.Await(expected.size()), expected) << server.ServerAddress;
    }
    EXPECT_EQ((ServerFinder{false, "::1"}.FindEndPoint().value().Address), "::1");
}

TEST_F(RawTransport, DisconnectingDoesNotWaitForAReply) {
    start();
    send("never answered");
    send("never sent");
    acceptNext();
    EXPECT_EQ(transport->Activity(), TransportActivity::Working);
    transport->Disconnect();
    EXPECT_EQ(transport->Activity(), TransportActivity::Idle);
    EXPECT_EQ(mailbox.Await(0), Texts{});
}

TEST(BufferManager, HandsOutSlicesUntilTheBlockIsUsedUpAndThenFreedOnes) {
    // 110 bytes hold two slices of 50, and the 10 left over are too few for a third.
    BufferManager manager(110, 50);
    manager.InitializeBuffer();
    SocketAsyncEventArgs first, second, third;
    ASSERT_TRUE(manager.SetBuffer(first) && manager.SetBuffer(second));
    EXPECT_EQ(second.Buffer.data() - first.Buffer.data(), 50);
    EXPECT_FALSE(manager.SetBuffer(third));
    manager.FreeBuffer(first);
    ASSERT_TRUE(manager.SetBuffer(third));
    // The same distance as before shows that third received the slice that first gave back.
    EXPECT_EQ(second.Buffer.data() - third.Buffer.data(), 50);
}

} // namespace
