#pragma once

#include "net/link/IAsyncSocketClient.h"
#include "net/link/LinkSettings.h"

#include <deque>
#include <mutex>

namespace NetLink {

enum class ConnectStates : int32_t { Disconnected, Connecting, Connected, Sending };

// The game's transport: one WebSocket connection, opened when needed, with one request in flight at a time.
// A reply belongs to the oldest request, which is sent again if its connection is lost. When the server says which
// request a reply answers, a reply to another is marked as such.
class AsyncWebSocketClient final : public IAsyncSocketClient {
public:
    AsyncWebSocketClient(bool useReviewServers, const std::string& loadBalancerUrl, LinkSettings linkSettings = {});
    ~AsyncWebSocketClient() override;

    void Start(VoidResult serverDownHook) override;
    void SendMessage(Bytes messageBytes, DataReceievedHandler onHandleResult) override;
    // Waiting requests stay, and go out once a connection opens again.
    void Disconnect() override;
    TransportActivity Activity() const override;

    ConnectStates ConnectState() const;

private:
    struct TransactionHolder {
        NetLink::Bytes Bytes;
        int32_t TransactionID = 0;
        DataReceievedHandler OnDataReceievedHandler;
        // Its number on the connection that sent it last; 0 while it has not been sent on the current one.
        uint32_t SentAs = 0;
    };
    using Lock = std::unique_lock<std::mutex>;

    void retireConnection();
    WebSocketEvents eventsOfCurrentConnection();
    template <typename... Arguments>
    auto whileCurrent(void (AsyncWebSocketClient::*handler)(Lock&, Arguments...));

    // All of these run with the lock held; those that are given it release it around a callback.
    void attemptToConnectToServer(bool isRetry);
    void processOutgoingTransactions();
    void processServerConnectError(Lock& lock);
    void reportServerDown(Lock& lock);
    void callUnlocked(Lock& lock, const std::function<void()>& callback);
    void onOpen(Lock& lock);
    void onMessage(Lock& lock, Bytes message);
    void onError(Lock& lock, const std::string& message, const std::string& cause);
    void onClose(Lock& lock, const std::string& reason);
    void onNoReply(Lock& lock);

    static constexpr int MaxRetries = 3;

    const LinkSettings settings;
    const std::string host;

    mutable std::mutex mutex;
    std::unique_ptr<IWebSocket> webSocketClient;
    // The connection given up last, kept so that it can finish closing.
    std::unique_ptr<IWebSocket> retiredClient;
    // Rises when a connection is given up, which silences its events.
    uint64_t connectionNumber = 0;
    ConnectStates connectState = ConnectStates::Disconnected;
    uint32_t transactionId = 0;
    std::deque<TransactionHolder> transactions;
    VoidResult onServerDown;
    int retries = 0;
    // Requests sent on the current connection.
    uint32_t requestsSent = 0;
    // Once the server has said which request a reply answers, a reply that does not say so answers none.
    bool expectsReceipts = false;
    int callbacksRunning = 0;
    // A new connection sends nothing meanwhile, or its reply could overtake the one that the old is handing over.
    bool isDeliveringReply = false;
};

} // namespace NetLink
