#include "net/link/Receipt.h"

namespace NetLink {

Receipt Receipt::For(uint32_t number, std::span<const uint8_t> request) {
    // FNV-1a: a request's bytes are known to both sides, so a digest that tells them apart by chance is enough.
    uint32_t digest = 2166136261u;
    for (const uint8_t byte : request)
        digest = (digest ^ byte) * 16777619u;
    return {.Number = number, .Digest = digest};
}

void Receipt::AppendTo(Bytes& reply) const {
    for (const uint32_t field : {Mark, Number, Digest}) {
        const Bytes bytes = ToLittleEndian(field);
        reply.insert(reply.end(), bytes.begin(), bytes.end());
    }
}

std::optional<Receipt> Receipt::TakeFrom(Bytes& reply) {
    if (reply.size() < Size)
        return std::nullopt;
    const std::span<const uint8_t> tail = std::span(reply).last(Size);
    if (FromLittleEndian<uint32_t>(tail.first(4)) != Mark)
        return std::nullopt;
    const Receipt receipt{
        .Number = FromLittleEndian<uint32_t>(tail.subspan(4, 4)), .Digest = FromLittleEndian<uint32_t>(tail.last(4))};
    reply.resize(reply.size() - Size);
    return receipt;
}

} // namespace NetLink
