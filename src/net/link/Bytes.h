#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace NetLink {

using Bytes = std::vector<uint8_t>;

// Every integer on the wire is little-endian two's complement.
template <typename Integer>
Bytes ToLittleEndian(Integer value) {
    const auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
    Bytes bytes(sizeof(Integer));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    return bytes;
}

// An empty span reads as 0.
template <typename Integer>
Integer FromLittleEndian(std::span<const uint8_t> bytes) {
    uint64_t bits = 0;
    for (size_t i = 0; i < bytes.size() && i < sizeof(Integer); ++i)
        bits |= uint64_t{bytes[i]} << (8 * i);
    return static_cast<Integer>(bits);
}

} // namespace NetLink
