/*
 * Asks the client's upgrades afresh on each call, so a refusal kept from earlier can be out of
 * date.
 */
#include "model/world/Refusal.h"

#include "core/state/Client.h"
#include "model/economy/research/Upgrades.h"

namespace Model {

Refusal Refusal::UnlessResearched(const std::string& researchId) {
    if (Client::Instance().Upgrades.IsResearched(researchId))
        return {};
    return {.Reason = Reasons::NeedsResearch, .Research = researchId};
}

} // namespace Model
