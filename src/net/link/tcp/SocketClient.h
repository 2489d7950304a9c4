#pragma once

#include "net/link/tcp/BlockingStack.h"
#include "net/link/tcp/BufferManager.h"
#include "net/link/tcp/Semaphore.h"
#include "net/link/tcp/SocketAsyncEventArgsPool.h"
#include "net/link/tcp/SocketClientSettings.h"

#include <thread>

namespace NetLink {

// The engine of the raw TCP transport. A sender thread takes the newest request and hands it to a socket thread, which
// connects if need be, sends it and receives its reply. The message semaphore passes the turn between the two, so
// neither touches the connection or the unanswered request while the other does.
//
// Once it has reported the server down it sends nothing more, and waiting requests end with it.
class SocketClient {
public:
    SocketClient(SocketClientSettings clientSettings, VoidResult serverDownHook);
    ~SocketClient();

    void Start();
    void Send(OutgoingMessageHolder message);
    // Ends the sender loop and drops the requests that wait.
    void Quit();
    // Quits, closes the connection and waits for both threads.
    void CleanUpOnExit();

    TransportActivity Activity() const;

    std::atomic<int64_t> TotalCountOfMessagesSent = 0;
    std::atomic<int> TotalNumberOfConnectionRetries = 0;
    std::atomic<int> ClientsNowConnectedCount = 0;
    std::atomic<int> MaxSimultaneousClientsThatWereConnected = 0;
    std::atomic<bool> Finished = false;
    // For the owner to note that it cut the run short; the client itself goes by Finished.
    bool ForceQuit = false;
    int64_t StartTime = 0;

    // Slows the sender down by a millisecond a message.
    static inline std::atomic<bool> UseDelayBetweenConnections = false;

private:
    using Message = std::shared_ptr<const OutgoingMessageHolder>;
    using Operation = SocketAsyncEventArgsPool::Operation;
    struct Network;

    static constexpr int MaxRetryCount = 3;

    Operation newConnectOperation();
    Operation newRecSendOperation();
    DataHoldingUserToken& token();
    std::span<uint8_t> bufferArea(size_t offset);
    void giveUp();

    // On the sender thread.
    void checkStack();
    Message takeNextMessage();

    // On the socket thread.
    void startConnect(const Operation& operation);
    void processConnect(const Operation& operation);
    void processConnectionError(const std::string& reason);
    void startExchange(const OutgoingMessageHolder& message);
    void startSend();
    void processSend(size_t byteCount);
    void startReceive();
    void processReceive(size_t byteCount);
    void processDisconnectAndCloseSocket();

    const SocketClientSettings socketClientSettings;
    const VoidResult onServerDown;
    BufferManager bufferManager;
    Semaphore maxConnectionsEnforcer;
    Semaphore maxMessagesEnforcer;
    BlockingStack<Message> stackOfOutgoingMessages;
    SocketAsyncEventArgsPool poolOfConnectEventArgs;
    SocketAsyncEventArgsPool poolOfRecSendEventArgs;

    // Null while there is no connection.
    Operation currentConnectionRecSendEventArgs;
    // The request sent last, until its whole reply is here.
    Message retryOutgoingMessageHolder;
    int retryCount = 0;

    std::atomic<int> unansweredCount = 0;
    std::atomic<bool> hasGivenUp = false;
    const std::unique_ptr<Network> network;
    std::thread senderThread;
    std::thread socketThread;
};

} // namespace NetLink
