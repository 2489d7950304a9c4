#pragma once

#include <cstdint>
#include <span>

// A seeded xorshift128 generator. The same seed and calls give the same numbers on every device.
class FastRandom {
public:
    // Seeded differently each time.
    FastRandom();
    explicit FastRandom(int32_t seed) { Reinitialise(seed); }

    void Reinitialise(int32_t seed);

    // Upper bounds are exclusive. An upper bound below the lower throws std::out_of_range and takes no step.
    int32_t Next(int32_t upperBound);
    int32_t Next(int32_t lowerBound, int32_t upperBound);
    int32_t Next();
    int32_t NextInt();
    uint32_t NextUInt();
    double NextDouble();
    double NextDoubleNonZero();
    bool NextBool();
    uint8_t NextByte();
    void NextBytes(std::span<uint8_t> buffer);

private:
    uint32_t x = 0, y = 0, z = 0, w = 0;
    uint32_t bitBuffer = 0, bitMask = 1;
    uint32_t byteBuffer = 0;
    uint8_t byteBufferState = 0;
};
