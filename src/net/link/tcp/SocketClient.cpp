/*
 * Carries requests over one TCP connection, one exchange at a time, and sends a request again if
 * the connection is lost before its whole reply is in. The sender thread waits for its turn in
 * checkStack, picks a request and posts it to the socket thread, which connects if need be, sends,
 * receives and calls the reply handler. The turn is a permit of maxMessagesEnforcer, given back
 * after a whole reply or a loss. With a single permit, it also keeps the two threads from using
 * the exchange's state at once.
 */
#include "net/link/tcp/SocketClient.h"

#include "core/util/DeviceClock.h"
#include "core/util/Text.h"
#include "net/link/tcp/Framing.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

namespace NetLink {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds ConnectDelayTimeSpan{1};

// An operation's slice holds a receive area and then a send area, each BufferSize long, so
// OpsToPreAllocate has to be at least 2: a BufferSize of 25 then gives bytes 0 to 24 and 25 to 49.
int sliceSize(const SocketClientSettings& settings) {
    return settings.BufferSize * settings.OpsToPreAllocate;
}

} // namespace

// Keeps Asio's types out of the header. The socket comes last, so it is destroyed before its
// context.
struct SocketClient::Network {
    asio::io_context Context;
    asio::executor_work_guard<asio::io_context::executor_type> KeepRunning{Context.get_executor()};
    tcp::socket Socket{Context};
};

SocketClient::SocketClient(SocketClientSettings clientSettings, VoidResult serverDownHook)
    : socketClientSettings(std::move(clientSettings)),
      onServerDown(std::move(serverDownHook)),
      bufferManager(socketClientSettings.NumberOfSaeaForRecSend * sliceSize(socketClientSettings),
          sliceSize(socketClientSettings)),
      maxConnectionsEnforcer(socketClientSettings.MaxConnections),
      maxMessagesEnforcer(socketClientSettings.MaxSimultaneousMessages),
      poolOfConnectEventArgs(socketClientSettings.MaxConnectOps),
      poolOfRecSendEventArgs(socketClientSettings.NumberOfSaeaForRecSend),
      network(std::make_unique<Network>()) {
    // The block has to exist before the operations are made, since newRecSendOperation takes a
    // slice of it for each.
    bufferManager.InitializeBuffer();
    for (int i = 0; i < socketClientSettings.MaxConnectOps; ++i)
        poolOfConnectEventArgs.Push(newConnectOperation());
    for (int i = 0; i < socketClientSettings.NumberOfSaeaForRecSend; ++i)
        poolOfRecSendEventArgs.Push(newRecSendOperation());
}

SocketClient::~SocketClient() {
    CleanUpOnExit();
}

void SocketClient::Start() {
    StartTime = DeviceClock::UtcTicks();
    socketThread = std::thread([this] { network->Context.run(); });
    senderThread = std::thread([this] { checkStack(); });
}

void SocketClient::Send(OutgoingMessageHolder message) {
    // Counted before it is pushed, so that a quick reply cannot lower the count first.
    ++unansweredCount;
    stackOfOutgoingMessages.Push(std::make_shared<const OutgoingMessageHolder>(std::move(message)));
}

void SocketClient::Quit() {
    if (Finished.exchange(true))
        return;
    // The sender thread may be waiting for a permit or for a request: closing wakes it from the
    // first, and the null pushed after the clearing from the second.
    maxMessagesEnforcer.Close();
    maxConnectionsEnforcer.Close();
    stackOfOutgoingMessages.Clear();
    stackOfOutgoingMessages.Push(nullptr);
}

// Once the threads are joined, the caller's thread may touch the exchange's state itself. This
// must not run on either of them, so not from onServerDown or a reply handler. A second call finds
// nothing left to do.
void SocketClient::CleanUpOnExit() {
    Quit();
    network->Context.stop();
    for (std::thread* thread : {&senderThread, &socketThread}) {
        if (thread->joinable())
            thread->join();
    }
    // With no request to resend, the disconnect below does not give out another turn.
    retryOutgoingMessageHolder = nullptr;
    if (currentConnectionRecSendEventArgs)
        processDisconnectAndCloseSocket();
    while (poolOfConnectEventArgs.Pop() || poolOfRecSendEventArgs.Pop()) {
    }
}

TransportActivity SocketClient::Activity() const {
    // Requests still on the stack count too, so after giving up or quitting the state is Stalled
    // as long as one is owed a reply.
    if (unansweredCount == 0)
        return TransportActivity::Idle;
    return hasGivenUp || Finished ? TransportActivity::Stalled : TransportActivity::Working;
}

SocketClient::Operation SocketClient::newConnectOperation() {
    auto operation = std::make_shared<SocketAsyncEventArgs>();
    operation->UserToken =
        ConnectOpUserToken{.TokenId = ConnectOpUserToken::TokenIdBase + poolOfConnectEventArgs.AssignTokenId()};
    return operation;
}

SocketClient::Operation SocketClient::newRecSendOperation() {
    auto operation = std::make_shared<SocketAsyncEventArgs>();
    operation->UserToken = DataHoldingUserToken{
        .TokenId = DataHoldingUserToken::TokenIdBase + poolOfRecSendEventArgs.AssignTokenId(),
        .SendPrefixLength = static_cast<size_t>(socketClientSettings.SendPrefixLength),
        .ReceivePrefixLength = static_cast<size_t>(socketClientSettings.ReceivePrefixLength),
        .BufferOffsetReceive = 0,
        .BufferOffsetSend = static_cast<size_t>(socketClientSettings.BufferSize),
    };
    bufferManager.SetBuffer(*operation);
    return operation;
}

DataHoldingUserToken& SocketClient::token() {
    return std::get<DataHoldingUserToken>(currentConnectionRecSendEventArgs->UserToken);
}

std::span<uint8_t> SocketClient::bufferArea(size_t offset) {
    return currentConnectionRecSendEventArgs->Buffer.subspan(
        offset, static_cast<size_t>(socketClientSettings.BufferSize));
}

// Runs on the sender thread when the retries are used up, and on the socket thread when connecting
// fails. The turn is not given back, so nothing more is sent.
void SocketClient::giveUp() {
    if (onServerDown)
        onServerDown();
    hasGivenUp = true;
}

// The turn is awaited before a request is taken, so that the one sent is the newest at that moment.
void SocketClient::checkStack() {
    while (maxMessagesEnforcer.Wait()) {
        const Message message = takeNextMessage();
        if (!message)
            return;
        if (UseDelayBetweenConnections)
            std::this_thread::sleep_for(ConnectDelayTimeSpan);
        // Noted before anything is sent and kept until the whole reply is in, so a loss at any
        // point in between finds it.
        retryOutgoingMessageHolder = message;

        // A connection that is still there is used again. The socket thread changes this only
        // before it gives the turn back, so it can be read here.
        if (currentConnectionRecSendEventArgs) {
            asio::post(network->Context, [this, message] { startExchange(*message); });
            continue;
        }
        Operation operation = poolOfConnectEventArgs.Pop();
        if (!operation)
            operation = newConnectOperation();
        std::get<ConnectOpUserToken>(operation->UserToken).OutgoingMessageHolder = message;
        if (maxConnectionsEnforcer.Wait())
            asio::post(network->Context, [this, operation] { startConnect(operation); });
    }
}

SocketClient::Message SocketClient::takeNextMessage() {
    if (!retryOutgoingMessageHolder)
        return stackOfOutgoingMessages.Pop();
    // Counts losses in a row, as a whole reply sets it back to 0. If MaxRetryCount were 3, three
    // retries would go out and the fourth loss would give up.
    if (++retryCount > MaxRetryCount) {
        giveUp();
        return nullptr;
    }
    Logger::LogLine(Text::Format(
        "SocketClient:checkStack() - Retrying message due to connection loss (retry count: {0})", retryCount));
    return retryOutgoingMessageHolder;
}

void SocketClient::startConnect(const Operation& operation) {
    const std::optional<RemoteEndpoint>& server = socketClientSettings.ServerEndPoint;
    error_code badAddress;
    const asio::ip::address address = asio::ip::make_address(server ? server->Address : "", badAddress);
    if (badAddress)
        return giveUp();
    network->Socket.async_connect({address, server->Port}, [this, operation](error_code error) {
        error ? processConnectionError(error.message()) : processConnect(operation);
    });
}

void SocketClient::processConnectionError(const std::string& reason) {
    ++TotalNumberOfConnectionRetries;
    if (Logger::Settings().WriteErrorsToLog)
        Logger::LogProgramFlow("SocketClient:processConnectionError() - " + reason);
    giveUp();
}

void SocketClient::processConnect(const Operation& operation) {
    const int connected = ++ClientsNowConnectedCount;
    MaxSimultaneousClientsThatWereConnected = std::max<int>(MaxSimultaneousClientsThatWereConnected, connected);
    // A request leaves in small pieces, which must not wait for one another's acknowledgement.
    error_code ignored;
    network->Socket.set_option(tcp::no_delay(true), ignored);

    currentConnectionRecSendEventArgs = poolOfRecSendEventArgs.Pop();
    token().DataHolder.RemoteEndpoint = *socketClientSettings.ServerEndPoint;
    Logger::LogConnect("Client connected to host!", token().DataHolder.RemoteEndpoint, connected);
    // Moved out, so that the operation does not keep the request alive in the pool.
    const Message message = std::move(std::get<ConnectOpUserToken>(operation->UserToken).OutgoingMessageHolder);
    poolOfConnectEventArgs.Push(operation);
    startExchange(*message);
}

void SocketClient::startExchange(const OutgoingMessageHolder& message) {
    // Copied, because the message may have to be sent again.
    token().DataHolder.DataToSend = message.MessageData;
    token().DataHolder.OnDataReceievedHandler = message.OnDataReceievedHandler;
    Logger::LogData("Sending on {0}: {1}", token().TokenId, message.MessageData);
    MessagePreparer::PrepareDataToSend(token());
    startSend();
}

void SocketClient::startSend() {
    const auto piece = MessagePreparer::NextPiece(token(), bufferArea(token().BufferOffsetSend));
    network->Socket.async_send(asio::buffer(piece.data(), piece.size()), [this](error_code error, size_t byteCount) {
        error ? processDisconnectAndCloseSocket() : processSend(byteCount);
    });
}

void SocketClient::processSend(size_t byteCount) {
    // A send may take less than it was offered, so the next piece starts after what really left.
    // With a BufferSize of 25, 64 framed bytes go as 25, 25 and 14 at best.
    token().BytesSentAlready += byteCount;
    if (token().SendBytesRemaining() > 0)
        return startSend();
    ++TotalCountOfMessagesSent;
    ++token().DataHolder.CompletedDataSentCount;
    startReceive();
}

void SocketClient::startReceive() {
    const auto area = bufferArea(token().BufferOffsetReceive);
    // Asio reports the server's closing as an error too, so it leads to a disconnect and a resend.
    // Between exchanges no receive is pending, so a close then shows only during the next one.
    network->Socket.async_receive(asio::buffer(area.data(), area.size()), [this](error_code error, size_t byteCount) {
        error ? processDisconnectAndCloseSocket() : processReceive(byteCount);
    });
}

void SocketClient::processReceive(size_t byteCount) {
    std::span<const uint8_t> received = bufferArea(token().BufferOffsetReceive).first(byteCount);
    // HandlePrefix moves `received` past the prefix, so HandleMessage sees the body alone: if the
    // prefix is 4 bytes, a first piece of 25 leaves 21.
    if (!PrefixHandler::HandlePrefix(token(), received))
        return processDisconnectAndCloseSocket();
    if (!MessageHandler::HandleMessage(token(), received))
        return startReceive();

    // Only a whole reply counts as an answer: one that breaks off is asked for again.
    retryOutgoingMessageHolder = nullptr;
    retryCount = 0;
    DataHolder& exchange = token().DataHolder;
    ++exchange.CompletedDataRecievedCount;
    Logger::LogData("Received on {0}: {1}", token().TokenId, exchange.DataRecieved);
    BinaryClientPayload reply(exchange.DataRecieved);
    if (exchange.OnDataReceievedHandler)
        exchange.OnDataReceievedHandler(reply);
    token().ResetReceiveState();
    --unansweredCount;
    // Given back last, since the sender thread may start the next exchange from here on.
    maxMessagesEnforcer.Release();
}

void SocketClient::processDisconnectAndCloseSocket() {
    const std::string here = "SocketClient:processDisconnectAndCloseSocket() - ";
    error_code ignored;
    network->Socket.shutdown(tcp::socket::shutdown_both, ignored);
    network->Socket.close(ignored);
    if (Logger::Settings().LogConnectAndDisconnect) {
        Logger::LogLine(Text::Format("{0}Transmission TokenId: {1} disconnected. {2} = sent message count.", here,
            token().TokenId, token().DataHolder.CompletedDataSentCount));
    }
    token().ResetReceiveState();
    token().DataHolder = {};
    // After this there is no current connection, so everything that needs token() has to come
    // before it.
    poolOfRecSendEventArgs.Push(std::exchange(currentConnectionRecSendEventArgs, nullptr));
    --ClientsNowConnectedCount;
    if (!maxConnectionsEnforcer.Release())
        Logger::LogLine(here + "The connection semaphore was full already.");

    // The turn goes back to checkStack, which takes the noted request before those on the stack.
    if (retryOutgoingMessageHolder) {
        Logger::LogLine(here + "Found outgoing message to resend, queueing it up.");
        maxMessagesEnforcer.Release();
    }
}

} // namespace NetLink
