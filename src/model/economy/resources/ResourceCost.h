#pragma once

#include "core/data/Def.h"
#include "model/economy/resources/ResourceDefinition.h"

#include <cstdint>

namespace Model {

// One line of a price.
struct ResourceCost {
    // What the line comes to under a cost multiplier. Citizens are never discounted.
    int64_t Reduced(double reduction) const;
    // What buying count more comes to when owned are held already. Each one is priced as it is bought: a progressive
    // price doubles with every one held (so the first is free), and the multiplier applies to that one's price. The
    // screens show this and the purchases charge it, so the two cannot drift apart.
    int64_t PriceFor(int64_t count, double reduction, bool isProgressive, int owned) const;

    Def<ResourceDefinition> Resource;
    int64_t Cost = 0;
};

} // namespace Model
