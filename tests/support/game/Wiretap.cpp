/*
 * Wraps the game's socket so that requests go to the real server unchanged while replies can be
 * altered on the way back. Sending notes the command's hash, and the next reply is matched to the
 * latest hash to find an armed interception. Connections share one set of notes under a mutex, so
 * counts and interceptions outlive a reconnect.
 */
#include "support/game/Wiretap.h"

#include "core/app/Scenes.h"
#include "engine/device/Application.h"
#include "net/link/BinaryServerPayload.h"
#include "net/link/LinkSettings.h"
#include "net/link/Receipt.h"
#include "net/link/WireText.h"

#include <algorithm>

using namespace NetLink;

class Wiretap::Connection : public IWebSocket {
public:
    Connection(std::shared_ptr<Notes> shared, const WebSocketEndpoint& endpoint, WebSocketEvents events)
        : notes(std::move(shared)) {
        // The capture copies the events before OnMessage is overwritten, so game still holds the
        // original handler.
        events.OnMessage = [this, game = events](Bytes reply) {
            std::unique_lock lock(notes->Mutex);
            // Extracting removes the interception, so it acts once. The match assumes one request
            // in flight, and that something was sent before a reply comes.
            const auto interception = notes->Interceptions.extract(notes->Sent.back());
            Bytes before = std::exchange(notes->LastReply, reply);
            // The game's handler may send again at once, which takes this same mutex and would
            // deadlock if it were still held.
            lock.unlock();
            if (!interception)
                game.OnMessage(std::move(reply));
            else if (!interception.mapped()) // Repeat
                game.OnMessage(std::move(before));
            else
                interception.mapped()(std::move(reply), game, *socket);
        };
        real = MakeWebSocket(endpoint, std::move(events));
        socket = real.get();
    }

    void ConnectAsync() override { real->ConnectAsync(); }
    void Close() override { real->Close(); }
    void SendAsync(Bytes message, std::function<void(bool)> onFinished) override {
        std::unique_lock lock(notes->Mutex);
        // Noted before the real send, so that even an immediate reply finds its command last in
        // the list.
        notes->Sent.push_back(BinaryServerPayload(message).FunctionHash);
        lock.unlock();
        real->SendAsync(std::move(message), std::move(onFinished));
    }

private:
    std::shared_ptr<Notes> notes;
    // Stays set while the destructor waits for a last event.
    IWebSocket* socket = nullptr;
    // Declared last and so destroyed first, while the notes that its events use still exist.
    std::unique_ptr<IWebSocket> real;
};

Wiretap::Wiretap(const std::string& serverHost, std::string reviewHost) {
    LinkSettings link{.ServerHost = serverHost, .ReviewHost = std::move(reviewHost)};
    link.MakeConnection = [notes = notes, serverHost](WebSocketEndpoint endpoint, WebSocketEvents events) {
        const std::lock_guard lock(notes->Mutex);
        // Records the host asked for and puts the real one in its place.
        notes->LastHost = std::exchange(endpoint.Host, serverHost);
        return std::make_unique<Connection>(notes, endpoint, std::move(events));
    };
    Engine::Application::DefineScene(Game::Scenes::GameIndex, [link] { Game::Scenes::BuildGame(link); });
}

void Wiretap::intercept(std::string_view command, Interception interception) {
    const std::lock_guard lock(notes->Mutex);
    // Arming a command again replaces the earlier interception; they do not queue.
    notes->Interceptions[GetInt32Hash(command)] = std::move(interception);
}

void Wiretap::Replace(std::string_view command, CommandResults code, const BinaryPayload& fields) {
    const Bytes replacement = BinaryPayload()
                                  .WriteChar(static_cast<char16_t>(code))
                                  .AppendBytes(fields.GetFinalizedBytes())
                                  .GetFinalizedBytes();
    Edit(command, [replacement](const Bytes&) { return replacement; });
}

// The edited reply still answers the request that the real one answered.
void Wiretap::Edit(std::string_view command, std::function<Bytes(Bytes)> edit) {
    intercept(command, [edit](Bytes reply, const WebSocketEvents& game, IWebSocket&) {
        // The receipt is taken off first, so the edit sees only the reply's own bytes.
        const std::optional<Receipt> receipt = Receipt::TakeFrom(reply);
        Bytes edited = edit(std::move(reply));
        if (receipt)
            receipt->AppendTo(edited);
        game.OnMessage(std::move(edited));
    });
}

void Wiretap::Repeat(std::string_view command) {
    // An empty function is the mark for a repeat.
    intercept(command, nullptr);
}

void Wiretap::Swallow(std::string_view command) {
    intercept(command, [](const auto&...) {});
}

void Wiretap::TimeOut(std::string_view command) {
    intercept(command, [](const Bytes&, const WebSocketEvents& game, IWebSocket& socket) {
        socket.Close();
        game.OnNoReply();
    });
}

bool Wiretap::IsWaitingFor(std::string_view command) const {
    const std::lock_guard lock(notes->Mutex);
    // Also false for a command that was never armed.
    return notes->Interceptions.contains(GetInt32Hash(command));
}

int Wiretap::TimesSent(std::string_view command) const {
    const std::lock_guard lock(notes->Mutex);
    return static_cast<int>(std::ranges::count(notes->Sent, GetInt32Hash(command)));
}

std::string Wiretap::LastHost() const {
    const std::lock_guard lock(notes->Mutex);
    return notes->LastHost;
}
