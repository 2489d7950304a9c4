/*
 * Checks the inventory for the whole scaled price before subtracting any of it, so a price of
 * several resources is never paid in part.
 */
#include "model/world/Payment.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/inventory/Inventory.h"

namespace Model {

bool TryPay(const std::vector<ResourceCost>& cost, double factor) {
    Inventory& inventory = Client::Instance().Inventory;
    if (!inventory.HasResources(cost, factor))
        return false;
    inventory.SubtractResource(cost, factor);
    EventManager::Instance().Raise(ResourceSpentEvent::For(cost));
    return true;
}

} // namespace Model
