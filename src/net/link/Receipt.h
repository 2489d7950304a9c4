#pragma once

#include "net/link/Bytes.h"

#include <optional>

namespace NetLink {

// What the server puts at the end of each reply to say which request it answers: a mark, the request's number on its
// connection (the first is 1) and a digest of the request's bytes. A game that reads a reply's fields in order never
// reaches it, and a server that sends none is answered as before.
struct Receipt {
    static constexpr uint32_t Mark = 0x5EC1E7A1;
    static constexpr size_t Size = 12;

    uint32_t Number = 0;
    uint32_t Digest = 0;

    static Receipt For(uint32_t number, std::span<const uint8_t> request);
    void AppendTo(Bytes& reply) const;
    // Takes the receipt off the end of a reply, if the reply ends in one.
    static std::optional<Receipt> TakeFrom(Bytes& reply);

    bool operator==(const Receipt&) const = default;
};

} // namespace NetLink
