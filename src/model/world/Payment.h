#pragma once

#include "model/economy/resources/ResourceCost.h"

#include <vector>

namespace Model {

// Pays a price, scaled by a cost factor, and announces the spending. False, with nothing paid, when it is too dear.
bool TryPay(const std::vector<ResourceCost>& cost, double factor = 1);

} // namespace Model
