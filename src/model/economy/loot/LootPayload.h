#pragma once

#include "core/util/FastRandom.h"
#include "model/economy/loot/Loot.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Model {

// An award: its entries in order, and the generator that rolls them. One seed gives one result.
struct LootPayload {
    // Seeded from the clock.
    LootPayload();
    explicit LootPayload(int seed);

    // Merges the boost and item entries that name the same thing, and drops the empty ones.
    void CombineItems();

    int Seed;
    std::vector<Loot> LootList;
    FastRandom Random;

    BOOST_DESCRIBE_CLASS(LootPayload, (), (Seed, LootList), (), ())
};

} // namespace Model
