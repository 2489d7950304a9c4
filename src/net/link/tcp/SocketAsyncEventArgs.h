#pragma once

#include "net/link/tcp/DataHolder.h"

#include <memory>
#include <optional>
#include <variant>

namespace NetLink {

// A request that waits to be sent, or for its reply.
struct OutgoingMessageHolder {
    int CountOfConnectionsRetries = 0;
    Bytes MessageData;
    DataReceievedHandler OnDataReceievedHandler;
};

// The state of a connect operation.
struct ConnectOpUserToken {
    static constexpr int32_t TokenIdBase = 10'000;

    int32_t TokenId = 0;
    // What to send once connected.
    std::shared_ptr<const NetLink::OutgoingMessageHolder> OutgoingMessageHolder;
};

// The state of a connection's sending and receiving, which both take several operations.
struct DataHoldingUserToken {
    static constexpr int32_t TokenIdBase = 1'000'000;

    int32_t TokenId = 0;
    NetLink::DataHolder DataHolder;
    size_t SendPrefixLength = 0;
    size_t ReceivePrefixLength = 0;
    // Where in the operation's buffer its two areas start.
    size_t BufferOffsetReceive = 0;
    size_t BufferOffsetSend = 0;

    // The prefix and the body.
    Bytes DataToSend;
    size_t BytesSentAlready = 0;
    size_t SendBytesRemaining() const { return DataToSend.size() - BytesSentAlready; }

    Bytes ByteArrayForPrefix;
    // Known once the whole prefix is here.
    std::optional<size_t> LengthOfCurrentIncomingMessage;
    size_t ReceivedPrefixBytesDoneCount() const { return ByteArrayForPrefix.size(); }
    size_t ReceivedMessageBytesDoneCount() const { return DataHolder.DataRecieved.size(); }

    void ResetReceiveState() {
        ByteArrayForPrefix.clear();
        LengthOfCurrentIncomingMessage.reset();
        DataHolder.DataRecieved.clear();
    }
};

// A reusable socket operation: its state and, if it moves data, its slice of the shared buffer block.
struct SocketAsyncEventArgs {
    std::variant<ConnectOpUserToken, DataHoldingUserToken> UserToken;
    std::span<uint8_t> Buffer;
};

} // namespace NetLink
