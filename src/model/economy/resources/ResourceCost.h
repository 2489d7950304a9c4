#pragma once

#include "core/data/Def.h"
#include "model/economy/resources/ResourceDefinition.h"

#include <cstdint>

namespace Model {

// One line of a price.
struct ResourceCost {
    // What the line comes to under a cost multiplier. Citizens are never discounted.
    int64_t Reduced(double reduction) const;

    Def<ResourceDefinition> Resource;
    int64_t Cost = 0;
};

} // namespace Model
