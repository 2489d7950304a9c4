#pragma once

#include "net/link/IAsyncSocketClient.h"

#include <condition_variable>
#include <mutex>

// Collects what a transport reports from its threads: each reply's one text field, and "down" for the server-down hook.
class Mailbox {
public:
    using Texts = std::vector<std::string>;

    NetLink::DataReceievedHandler OnReply() {
        return [this](NetLink::BinaryClientPayload& reply) { add(reply.ReadString()); };
    }

    NetLink::VoidResult OnServerDown() {
        return [this] { add("down"); };
    }

    // Everything so far, once there are that many or patience has run out.
    Texts Await(size_t count) {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, std::chrono::seconds(20), [&] { return texts.size() >= count; });
        return texts;
    }

private:
    void add(std::string text) {
        const std::lock_guard lock(mutex);
        texts.push_back(std::move(text));
        arrived.notify_all();
    }

    std::mutex mutex;
    std::condition_variable arrived;
    Texts texts;
};

inline NetLink::Bytes SuccessWith(std::string_view text) {
    constexpr auto Success = static_cast<char16_t>(NetLink::CommandResults::Success);
    return NetLink::BinaryPayload().WriteChar(Success).WriteString(text).GetFinalizedBytes();
}
