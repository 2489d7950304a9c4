/*
 * Checks that a reply was read exactly to its end, and words the server's database faults for the
 * player.
 */
#include "net/commands/ServerReply.h"

#include "core/data/LocalizationDatabase.h"

namespace Model {

// Call it after the last read and before acting on the values. If the server sends two numbers and
// one was read, it throws because of the one left over.
void EnsureReadWhole(const NetLink::BinaryPayload& reply) {
    if (reply.HasReadPastEnd())
        throw UnreadableReply("the server's answer is shorter than its fields");
    if (reply.UnreadCount() > 0)
        throw UnreadableReply("the server's answer is longer than its fields");
}

std::string StoreFault::Message() const {
    const auto& texts = LocalizationDatabase::Instance();
    // Every message gets the file as {0} and the reason as {1}, so translations must keep to those
    // numbers.
    const auto say = [&](std::string_view key, std::string_view fallback) {
        return Text::Format(texts.GetText(key, fallback), File, Reason);
    };
    switch (Problem) {
    case Problems::Damaged:
        return say("Label Server Store Damaged",
            "The server's database {0} is damaged ({1}). Put back a copy from a backup, or move the file away to "
            "start again as a new player, then try again. The file has not been changed.");
    case Problems::Full:
        return say("Label Server Store Full",
            "The disk that holds the server's database {0} is full ({1}). Free some space on it, then try again.");
    case Problems::ReadOnly:
        return say("Label Server Store Read Only",
            "The server cannot write its database {0} ({1}). Make the file and its folder writable, then try again.");
    case Problems::InTheWay:
        return say("Label Server Store In The Way",
            "Something that is not a database is where the server's database {0} should be ({1}). Move it away, or "
            "start the server with another file, then try again.");
    // Leaves the switch for the general message at the end, which also serves any value without a
    // case.
    case Problems::Unusable: break;
    }
    return say("Label Server Store Unusable", "The server cannot use its database {0} ({1}). Try again later.");
}

} // namespace Model
