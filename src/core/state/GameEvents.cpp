/*
 * Adds up a price's parts for the event, stopping at the 64-bit limit; an empty price gives zero.
 */
#include "core/state/GameEvents.h"

#include "core/util/Numeric.h"
#include "model/economy/resources/ResourceCost.h"

namespace Model {

ResourceSpentEvent ResourceSpentEvent::For(const std::vector<ResourceCost>& costs) {
    ResourceSpentEvent e;
    for (const ResourceCost& cost : costs)
        e.TotalResources = Numeric::SaturatingAdd(e.TotalResources, cost.Cost);
    return e;
}

} // namespace Model
