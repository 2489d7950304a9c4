#pragma once

#include "net/link/IAsyncSocketClient.h"
#include "net/link/WireText.h"

#include <deque>

// A transport with no server behind it: the test looks at the requests and answers them.
class ScriptedTransport : public NetLink::IAsyncSocketClient {
public:
    struct Request {
        NetLink::Bytes Message;
        NetLink::DataReceievedHandler OnReply;

        bool Is(std::string_view commandName) const {
            return NetLink::BinaryPayload(Message).ReadInt32() == NetLink::GetInt32Hash(commandName);
        }
        // A reader that stands at the first argument.
        NetLink::BinaryPayload Arguments() const {
            NetLink::BinaryPayload reader(Message);
            reader.ReadInt64();
            return reader;
        }
    };

    // Oldest first.
    std::deque<Request> Waiting;
    int StartCount = 0;

    // Answers the oldest request. Its handler runs when the main thread's queue is next processed.
    void Answer(NetLink::CommandResults code, const NetLink::BinaryPayload& fields = {}) {
        AnswerWith(NetLink::BinaryPayload()
                       .WriteChar(static_cast<char16_t>(code))
                       .AppendBytes(fields.GetFinalizedBytes())
                       .GetFinalizedBytes());
    }
    void AnswerWith(NetLink::Bytes bytes, bool answersAnotherRequest = false) {
        const Request request = std::move(Waiting.at(0));
        Waiting.pop_front();
        NetLink::BinaryClientPayload reply(std::move(bytes));
        reply.AnswersAnotherRequest = answersAnotherRequest;
        request.OnReply(reply);
    }

    void Start(NetLink::VoidResult) override { ++StartCount; }
    void SendMessage(NetLink::Bytes message, NetLink::DataReceievedHandler onReply) override {
        Waiting.push_back({std::move(message), std::move(onReply)});
    }
    void Disconnect() override {}
    NetLink::TransportActivity Activity() const override {
        return Waiting.empty() ? NetLink::TransportActivity::Idle : NetLink::TransportActivity::Stalled;
    }
};
