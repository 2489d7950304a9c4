#pragma once

#include "net/link/BinaryClientPayload.h"

#include <functional>

namespace NetLink {

using DataReceievedHandler = std::function<void(BinaryClientPayload&)>;
using VoidResult = std::function<void()>;

enum class TransportActivity {
    // Every request has been answered.
    Idle,
    // A reply, or the news that the server is down, is on its way.
    Working,
    // Requests wait, but nothing will come of them until the transport is started again.
    Stalled,
};

// Carries requests to the game server and brings back their replies. Both callbacks may run on any thread.
class IAsyncSocketClient {
public:
    virtual ~IAsyncSocketClient() = default;

    virtual void Start(VoidResult onServerDown) = 0;
    virtual void SendMessage(Bytes messageBytes, DataReceievedHandler onHandleResult) = 0;
    virtual void Disconnect() = 0;

    // It stays Working until the callback that ends the wait has returned.
    virtual TransportActivity Activity() const = 0;
};

} // namespace NetLink
