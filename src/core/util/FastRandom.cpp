#include "core/util/FastRandom.h"

#include "core/util/DeviceClock.h"
#include "core/util/Numeric.h"
#include "core/util/ProcessState.h"
#include "core/util/Ticks.h"

#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace {

constexpr uint32_t SeedFactor = 3575866506;
constexpr uint32_t Y = 842502087, Z = 3579807591, W = 273326509;
constexpr double RealUnitInt = 0x1p-31, RealUnitUInt = 0x1p-32;
constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

// The seeds handed out in one millisecond of the device clock: the numbers of a generator seeded with it. A generator
// made without a seed so follows from the clock when it is made, and not from what the process made before: one made
// while the program starts, before a test or a driven run has set the clock, shifts none of the later ones.
struct SeedChain {
    int64_t Millisecond;
    FastRandom Seeds;
};
std::mutex seedLock;
std::optional<SeedChain> seedChain;
const ProcessState::Resetter reset([] {
    const std::lock_guard lock(seedLock);
    seedChain.reset();
});

int32_t freshSeed() {
    const int64_t millisecond = DeviceClock::UtcTicks() / TicksPerMillisecond;
    const std::lock_guard lock(seedLock);
    if (!seedChain || seedChain->Millisecond != millisecond)
        seedChain = SeedChain{millisecond, FastRandom(Numeric::Low32(millisecond))};
    return seedChain->Seeds.NextInt();
}

} // namespace

FastRandom::FastRandom() : FastRandom(freshSeed()) {}

void FastRandom::Reinitialise(int32_t seed) {
    x = static_cast<uint32_t>(seed) * SeedFactor;
    y = Y;
    z = Z;
    w = W;
    bitBuffer = 0;
    bitMask = 1;
}

uint32_t FastRandom::NextUInt() {
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    return w = (w ^ (w >> 19)) ^ (t ^ (t >> 8));
}

int32_t FastRandom::NextInt() {
    return static_cast<int32_t>(NextUInt() & IntMax);
}

double FastRandom::NextDouble() {
    return NextInt() * RealUnitInt;
}

double FastRandom::NextDoubleNonZero() {
    return (NextInt() | 1) * RealUnitInt;
}

int32_t FastRandom::Next() {
    int32_t value = NextInt();
    while (value == IntMax)
        value = NextInt();
    return value;
}

int32_t FastRandom::Next(int32_t upperBound) {
    if (upperBound < 0)
        throw std::out_of_range("upperBound must be >=0");
    return static_cast<int32_t>(NextDouble() * upperBound);
}

int32_t FastRandom::Next(int32_t lowerBound, int32_t upperBound) {
    if (upperBound < lowerBound)
        throw std::out_of_range("upperBound must be >=lowerBound");
    const int64_t range = int64_t{upperBound} - lowerBound;
    const double fraction = range <= IntMax ? NextDouble() : NextUInt() * RealUnitUInt;
    return static_cast<int32_t>(lowerBound + static_cast<int64_t>(fraction * static_cast<double>(range)));
}

bool FastRandom::NextBool() {
    if (bitMask == 0) {
        bitBuffer = NextUInt();
        bitMask = 1U << 31;
    } else {
        bitMask >>= 1;
    }
    return (bitBuffer & bitMask) == 0;
}

uint8_t FastRandom::NextByte() {
    if (byteBufferState == 0) {
        byteBuffer = NextUInt();
        byteBufferState = 4;
    } else {
        byteBufferState >>= 1;
        byteBuffer >>= 1;
    }
    return static_cast<uint8_t>(byteBuffer);
}

void FastRandom::NextBytes(std::span<uint8_t> buffer) {
    uint32_t word = 0;
    for (size_t i = 0; i < buffer.size(); ++i) {
        word = i % sizeof word == 0 ? NextUInt() : word >> 8;
        buffer[i] = static_cast<uint8_t>(word);
    }
}
