#pragma once

#include "net/link/IAsyncSocketClient.h"
#include "net/link/tcp/ServerFinder.h"

#include <memory>

namespace NetLink {

class SocketClient;

// The other transport, which the game does not install: the same requests and replies over plain TCP, each behind its
// length. Waiting requests leave newest first, and are dropped by Disconnect.
class AsyncSocketClient final : public IAsyncSocketClient {
public:
    explicit AsyncSocketClient(ServerFinder server = {});
    ~AsyncSocketClient() override;

    // Switches the link's log off, for the whole process.
    void Start(VoidResult onServerDown) override;
    // Does nothing unless the transport has been started.
    void SendMessage(Bytes messageBytes, DataReceievedHandler onHandleResult) override;
    void Disconnect() override;
    TransportActivity Activity() const override;

private:
    const ServerFinder serverFinder;
    std::unique_ptr<SocketClient> socketClient;
};

} // namespace NetLink
