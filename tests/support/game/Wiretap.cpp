#include "support/game/Wiretap.h"

#include "core/app/Scenes.h"
#include "engine/device/Application.h"
#include "net/link/BinaryServerPayload.h"
#include "net/link/LinkSettings.h"
#include "net/link/WireText.h"

#include <algorithm>

using namespace Link;

class Wiretap::Connection : public IWebSocket {
public:
    Connection(std::shared_ptr<Notes> shared, const WebSocketEndpoint& endpoint, WebSocketEvents events)
        : notes(std::move(shared)) {
        events.OnMessage = [notes = notes, deliver = events.OnMessage](Bytes reply) {
            std::unique_lock lock(notes->Mutex);
            if (const auto replacement = notes->Replacements.extract(notes->Sent.back()))
                reply = replacement.mapped();
            lock.unlock();
            if (!reply.empty())
                deliver(std::move(reply));
        };
        real = MakeWebSocket(endpoint, std::move(events));
    }

    void ConnectAsync() override { real->ConnectAsync(); }
    void Close() override { real->Close(); }
    void SendAsync(Bytes message, std::function<void(bool)> onFinished) override {
        std::unique_lock lock(notes->Mutex);
        notes->Sent.push_back(BinaryServerPayload(message).FunctionHash);
        lock.unlock();
        real->SendAsync(std::move(message), std::move(onFinished));
    }

private:
    std::shared_ptr<Notes> notes;
    std::unique_ptr<IWebSocket> real;
};

Wiretap::Wiretap(const std::string& serverHost) {
    LinkSettings link{.ServerHost = serverHost, .ReviewHost = ReviewHost};
    link.MakeConnection = [notes = notes, serverHost](WebSocketEndpoint endpoint, WebSocketEvents events) {
        const std::lock_guard lock(notes->Mutex);
        notes->LastHost = std::exchange(endpoint.Host, serverHost);
        return std::make_unique<Connection>(notes, endpoint, std::move(events));
    };
    Engine::Application::DefineScene(Game::Scenes::GameIndex, [link] { Game::Scenes::BuildGame(link); });
}

void Wiretap::Replace(std::string_view command, CommandResults code, const BinaryPayload& fields) {
    const std::lock_guard lock(notes->Mutex);
    notes->Replacements[GetInt32Hash(command)] = BinaryPayload()
                                                     .WriteChar(static_cast<char16_t>(code))
                                                     .AppendBytes(fields.GetFinalizedBytes())
                                                     .GetFinalizedBytes();
}

void Wiretap::Swallow(std::string_view command) {
    const std::lock_guard lock(notes->Mutex);
    notes->Replacements[GetInt32Hash(command)] = {};
}

int Wiretap::TimesSent(std::string_view command) const {
    const std::lock_guard lock(notes->Mutex);
    return static_cast<int>(std::ranges::count(notes->Sent, GetInt32Hash(command)));
}

std::string Wiretap::LastHost() const {
    const std::lock_guard lock(notes->Mutex);
    return notes->LastHost;
}
