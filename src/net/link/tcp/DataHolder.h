#pragma once

#include "net/link/IAsyncSocketClient.h"
#include "net/link/Logger.h"

#include <atomic>

namespace NetLink {

// The request and the reply of the exchange that a connection is carrying, and how many it has carried.
struct DataHolder {
    static constexpr int32_t StartingTransmissionId = 10'000;
    static constexpr int32_t StartingSessionId = 1'000'000'000;

    Bytes DataToSend;
    Bytes DataRecieved;
    int CompletedDataSentCount = 0;
    int CompletedDataRecievedCount = 0;
    int32_t ReceivedTransmissionId = 0;
    int32_t SessionId = 0;
    NetLink::RemoteEndpoint RemoteEndpoint;
    DataReceievedHandler OnDataReceievedHandler;

    // Both count up for the whole process, on any thread.
    static int32_t GetNewReceivedTransmissionId() { return NextTransmissionId++; }
    static int32_t GetNewSessionId() { return NextSessionId++; }

    static inline std::atomic<int32_t> NextTransmissionId = StartingTransmissionId;
    static inline std::atomic<int32_t> NextSessionId = StartingSessionId;
};

} // namespace NetLink
