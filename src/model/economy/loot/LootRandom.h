#pragma once

#include "core/util/DeviceClock.h"
#include "core/util/Numeric.h"

#include <random>

namespace Model {

// A standard generator that remembers its seed. Loot rolls use their payload's own generator instead.
struct LootRandom {
    LootRandom() : LootRandom(Numeric::Low32(DeviceClock::UtcTicks())) {}
    explicit LootRandom(int seed) : Seed(seed), Random(static_cast<uint32_t>(seed)) {}

    int Seed;
    std::mt19937 Random;
};

} // namespace Model
