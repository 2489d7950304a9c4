/*
 * Queues requests and sends them one at a time over a single connection, handing each reply to the
 * handler of the oldest. SendMessage, onOpen and onMessage lead to processOutgoingTransactions,
 * which sends the front request when the connection is free, or opens one when there is none. A
 * request stays queued until a message comes in, so it outlives a lost connection. One mutex
 * guards the changing state and is released around callbacks.
 */
#include "net/link/AsyncWebSocketClient.h"

#include "core/util/Text.h"
#include "net/link/Logger.h"
#include "net/link/Receipt.h"

#include <utility>

namespace NetLink {
namespace {

// The review host wins over a fixed host, and that over the pattern. With the default pattern, a
// load balancer called eu1 gives eu1.localhost, which becomes 127.0.0.1.
std::string hostFor(bool useReviewServers, const std::string& loadBalancerUrl, const LinkSettings& settings) {
    if (useReviewServers)
        return settings.ReviewHost;
    if (!settings.ServerHost.empty())
        return settings.ServerHost;
    const std::string host = Text::Replace(settings.HostPattern, "{0}", loadBalancerUrl);
    // Not every resolver knows the names under localhost.
    return host.ends_with(".localhost") ? "127.0.0.1" : host;
}

bool isOnThisMachine(const std::string& host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

void onSendAsyncFinished(bool wasSent) {
    Logger::LogLine(std::string("Sending command to server...") + (wasSent ? "SUCCESS!" : "FAILURE!"));
}

} // namespace

// host has to be worked out from the member settings, which is declared first and so already
// filled; linkSettings has been moved from by then.
AsyncWebSocketClient::AsyncWebSocketClient(
    bool useReviewServers, const std::string& loadBalancerUrl, LinkSettings linkSettings)
    : settings(std::move(linkSettings)), host(hostFor(useReviewServers, loadBalancerUrl, settings)) {}

AsyncWebSocketClient::~AsyncWebSocketClient() {
    retireConnection();
    // The last connection must finish its running event while the mutex and queue that the event
    // uses still exist. No lock is held here, as the event may be waiting for it.
    retiredClient.reset();
}

void AsyncWebSocketClient::Start(VoidResult serverDownHook) {
    retireConnection();
    const bool hasNetwork = isOnThisMachine(host) || settings.IsNetworkReachable();
    Lock lock(mutex);
    onServerDown = std::move(serverDownHook);
    if (hasNetwork)
        attemptToConnectToServer(/*isRetry=*/false);
    else
        reportServerDown(lock);
}

void AsyncWebSocketClient::SendMessage(Bytes messageBytes, DataReceievedHandler onHandleResult) {
    const Lock lock(mutex);
    transactions.push_back({std::move(messageBytes), static_cast<int32_t>(transactionId++), std::move(onHandleResult)});
    processOutgoingTransactions();
}

void AsyncWebSocketClient::Disconnect() {
    if (ConnectState() != ConnectStates::Disconnected)
        Logger::LogLine("Server: Disconnected!   Reason: Closed by the game");
    retireConnection();
    Logger::Close();
}

TransportActivity AsyncWebSocketClient::Activity() const {
    const Lock lock(mutex);
    // A request is off the queue before its handler runs, so an empty queue alone would read as
    // Idle while a reply is still being handled.
    if (callbacksRunning > 0)
        return TransportActivity::Working;
    if (transactions.empty())
        return TransportActivity::Idle;
    return connectState == ConnectStates::Disconnected ? TransportActivity::Stalled : TransportActivity::Working;
}

ConnectStates AsyncWebSocketClient::ConnectState() const {
    const Lock lock(mutex);
    return connectState;
}

void AsyncWebSocketClient::retireConnection() {
    // Destroying a connection waits for its thread, which may be waiting for the lock, so the lock goes first.
    std::unique_ptr<IWebSocket> finished;
    const Lock lock(mutex);
    connectState = ConnectStates::Disconnected;
    if (webSocketClient) {
        ++connectionNumber;
        webSocketClient->Close();
        finished = std::exchange(retiredClient, std::move(webSocketClient));
    }
}

template <typename... Arguments>
auto AsyncWebSocketClient::whileCurrent(void (AsyncWebSocketClient::*handler)(Lock&, Arguments...)) {
    // The number is fixed when the connection is made and compared under the lock, so an event
    // that waited for the lock while its connection was retired changes nothing.
    return [this, handler, number = connectionNumber](Arguments... arguments) {
        Lock lock(mutex);
        if (number == connectionNumber)
            (this->*handler)(lock, std::forward<Arguments>(arguments)...);
    };
}

WebSocketEvents AsyncWebSocketClient::eventsOfCurrentConnection() {
    return {
        .OnOpen = whileCurrent(&AsyncWebSocketClient::onOpen),
        .OnMessage = whileCurrent(&AsyncWebSocketClient::onMessage),
        .OnError = whileCurrent(&AsyncWebSocketClient::onError),
        .OnClose = whileCurrent(&AsyncWebSocketClient::onClose),
        .OnNoReply = whileCurrent(&AsyncWebSocketClient::onNoReply),
    };
}

void AsyncWebSocketClient::attemptToConnectToServer(bool isRetry) {
    if (!isRetry)
        retries = 0;
    if (!webSocketClient) {
        webSocketClient = settings.MakeConnection(
            {host, ServerPort, settings.ConnectTimeout, settings.ReplyTimeout}, eventsOfCurrentConnection());
    }
    connectState = ConnectStates::Connecting;
    webSocketClient->ConnectAsync();
}

void AsyncWebSocketClient::processOutgoingTransactions() {
    if (transactions.empty())
        return;
    if (connectState == ConnectStates::Connected && !isDeliveringReply) {
        Logger::LogLine("Sending command to server...");
        connectState = ConnectStates::Sending;
        // Counting starts at 1, which leaves 0 to mean not sent. The bytes are copied out, as a
        // resend and the receipt check need them again.
        transactions.front().SentAs = ++requestsSent;
        webSocketClient->SendAsync(transactions.front().Bytes, onSendAsyncFinished);
    } else if (connectState == ConnectStates::Disconnected) {
        attemptToConnectToServer(/*isRetry=*/false);
    }
}

void AsyncWebSocketClient::processServerConnectError(Lock& lock) {
    // The third failure reports the server down, after one attempt and two retries. onOpen leaves
    // the count alone, so a server that accepts connections but drops every request still reaches
    // the limit.
    if (++retries < MaxRetries)
        attemptToConnectToServer(/*isRetry=*/true);
    else
        reportServerDown(lock);
}

void AsyncWebSocketClient::reportServerDown(Lock& lock) {
    // A copy is called, since Start may replace the hook while the lock is released.
    if (const VoidResult hook = onServerDown)
        callUnlocked(lock, hook);
}

// The callback may call SendMessage, Start or Disconnect, which take the lock themselves. The
// state may therefore differ afterwards, and callers must look at it again.
void AsyncWebSocketClient::callUnlocked(Lock& lock, const std::function<void()>& callback) {
    ++callbacksRunning;
    lock.unlock();
    callback();
    lock.lock();
    --callbacksRunning;
}

void AsyncWebSocketClient::onOpen(Lock&) {
    connectState = ConnectStates::Connected;
    requestsSent = 0;
    for (TransactionHolder& transaction : transactions)
        transaction.SentAs = 0;
    Logger::LogLine("Server: Connected!");
    processOutgoingTransactions();
}

void AsyncWebSocketClient::onMessage(Lock& lock, Bytes message) {
    if (transactions.empty())
        return;
    const TransactionHolder& head = transactions.front();
    const std::optional<Receipt> receipt = Receipt::TakeFrom(message);
    expectsReceipts = expectsReceipts || receipt;
    // With a receipt, number and bytes must both match a request sent on this connection. Without
    // one, the reply counts as the head's only while no receipt has ever come.
    const bool answersHead =
        receipt ? head.SentAs != 0 && *receipt == Receipt::For(head.SentAs, head.Bytes) : !expectsReceipts;
    // The request leaves the list before the lock is released, so that a new connection cannot send it again.
    const DataReceievedHandler handler = std::move(transactions.front().OnDataReceievedHandler);
    transactions.pop_front();
    const uint64_t number = connectionNumber;
    if (handler) {
        BinaryClientPayload reply(std::move(message));
        reply.AnswersAnotherRequest = !answersHead;
        isDeliveringReply = true;
        callUnlocked(lock, [&] { handler(reply); });
        isDeliveringReply = false;
    }
    // If the handler called Start or Disconnect, the state now belongs to another connection or to
    // none, and must not be overwritten.
    if (number == connectionNumber)
        connectState = ConnectStates::Connected;
    // This also sends what was held back while the handler ran, whether queued by the handler or
    // left waiting by a new connection's onOpen.
    if (connectState == ConnectStates::Connected)
        processOutgoingTransactions();
}

void AsyncWebSocketClient::onError(Lock& lock, const std::string& message, const std::string& cause) {
    connectState = ConnectStates::Disconnected;
    Logger::LogLine("Server: Error!   Message: " + message + " " + cause);
    processServerConnectError(lock);
}

void AsyncWebSocketClient::onClose(Lock& lock, const std::string& reason) {
    const ConnectStates before = std::exchange(connectState, ConnectStates::Disconnected);
    Logger::LogLine("Server: Disconnected!   Reason: " + reason);
    // Losing an idle connection is no failure, as the next SendMessage opens another. A close that
    // follows onError finds Disconnected and is not counted twice.
    if (before == ConnectStates::Connecting || before == ConnectStates::Sending)
        processServerConnectError(lock);
}

void AsyncWebSocketClient::onNoReply(Lock& lock) {
    // A timeout is not retried. The request stays in front and goes out again on the next
    // connection.
    connectState = ConnectStates::Disconnected;
    Logger::LogLine("Server: Disconnected!   Reason: No reply in time");
    reportServerDown(lock);
}

} // namespace NetLink
