#pragma once

#include "model/economy/resources/ResourceCost.h"
#include "model/world/Refusal.h"

#include <vector>

namespace Model {

// What the player would pay for something now, each line as it is charged, and why they cannot have it, if they
// cannot. A window shows the price and greys its button for the refusal; the action charges that price and refuses
// for that reason.
struct Quote {
    std::vector<ResourceCost> Price;
    Model::Refusal Refusal;
};

} // namespace Model
