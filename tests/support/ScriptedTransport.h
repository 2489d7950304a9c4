#pragma once

#include "net/link/IAsyncSocketClient.h"
#include "net/link/WireText.h"

#include <deque>

// A transport with no server behind it: the test looks at the requests and answers them.
class ScriptedTransport : public Link::IAsyncSocketClient {
public:
    struct Request {
        Link::Bytes Message;
        Link::DataReceievedHandler OnReply;

        bool Is(std::string_view commandName) const {
            return Link::BinaryPayload(Message).ReadInt32() == Link::GetInt32Hash(commandName);
        }
        // A reader that stands at the first argument.
        Link::BinaryPayload Arguments() const {
            Link::BinaryPayload reader(Message);
            reader.ReadInt64();
            return reader;
        }
    };

    // Oldest first.
    std::deque<Request> Waiting;
    int StartCount = 0;

    // Answers the oldest request. Its handler runs when the main thread's queue is next processed.
    void Answer(Link::CommandResults code, const Link::BinaryPayload& fields = {}) {
        const Request request = std::move(Waiting.at(0));
        Waiting.pop_front();
        Link::BinaryClientPayload reply(Link::BinaryPayload()
                                            .WriteChar(static_cast<char16_t>(code))
                                            .AppendBytes(fields.GetFinalizedBytes())
                                            .GetFinalizedBytes());
        request.OnReply(reply);
    }

    void Start(Link::VoidResult) override { ++StartCount; }
    void SendMessage(Link::Bytes message, Link::DataReceievedHandler onReply) override {
        Waiting.push_back({std::move(message), std::move(onReply)});
    }
    void Disconnect() override {}
    Link::TransportActivity Activity() const override {
        return Waiting.empty() ? Link::TransportActivity::Idle : Link::TransportActivity::Stalled;
    }
};
