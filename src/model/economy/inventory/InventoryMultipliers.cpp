/*
 * Works out the figures that follow from boosts, progression and buildings: production speed, tap
 * yield, scouting radius, troop power, storage caps and gold ratios. Most are computed afresh at
 * each call from ActiveBoosts and the current progression, so they need no update when those
 * change. Caps and gold ratios are stored instead: the caps are rebuilt on request, and the ratios
 * are drawn again when they are an hour old.
 */
#include "model/economy/inventory/Inventory.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainEntity.h"

#include <algorithm>
#include <map>

namespace Model {
namespace {

constexpr double BaseTapHarvest = 10;
constexpr int BaseScoutRadius = 2;
constexpr double BasePowerPerTroop = 10;
constexpr int64_t GoldRatioLifetime = TicksPerHour;

double speed() {
    return Client::Instance().CurrentVariables->Speed;
}

const OstrelProgressionManager& progression() {
    return OstrelProgressionManager::Instance();
}

} // namespace

double Inventory::GetProductionMultiplier(int64_t& timeRemainingInSeconds) const {
    return speedWithBoost(BoostTypes::Production, timeRemainingInSeconds);
}

double Inventory::GetKnowledgeBoostMultiplier(int64_t& timeRemainingInSeconds) const {
    return speedWithBoost(BoostTypes::Research, timeRemainingInSeconds);
}

double Inventory::speedWithBoost(BoostTypes type, int64_t& timeRemainingInSeconds) const {
    double best = 0;
    timeRemainingInSeconds = 0;
    for (const auto& [id, boost] : ActiveBoosts) {
        // Boosts of one type do not add up. With a speed of 1 and boosts of 0.5 and 2, the result
        // is 3, and the time is that of the boost of 2. Between equal boosts the first in the map
        // gives the time.
        if (boost.BaseBoost->BoostTypeEnum == type && boost.BaseBoost->Amount > best && !boost.IsExpired()) {
            best = boost.BaseBoost->Amount;
            timeRemainingInSeconds = boost.GetTimeRemainingInSeconds();
        }
    }
    return speed() + best;
}

// A timer that has just ended counts until the next tick removes it.
double Inventory::strongestBoost(BoostTypes type) const {
    double best = 0;
    for (const auto& [id, boost] : ActiveBoosts)
        if (boost.BaseBoost->BoostTypeEnum == type)
            best = std::max(best, boost.BaseBoost->Amount);
    return best;
}

int64_t Inventory::GetTapMultiplier() const {
    // Without a boost strongestBoost returns 0, which would make a tap worth nothing, so the
    // factor is at least 1. A boost of 3 with a bonus and a speed of 1 gives 3 * 1 * 10 * 1 = 30.
    const double boost = std::max(strongestBoost(BoostTypes::TapMultiplier), 1.0);
    return Numeric::ToInt64(boost * progression().GetTapHarvestBonus() * BaseTapHarvest * speed());
}

int Inventory::GetScoutRadius() const {
    // Kept in 64 bits so that the sum below cannot overflow before Saturate brings it back to int.
    // A boost of 3 and 1 extra give 2 + 3 + 1 = 6.
    const int64_t boost = Numeric::ToInt32(strongestBoost(BoostTypes::ScoutRadius));
    return Numeric::Saturate<int>(BaseScoutRadius + boost + progression().GetExtraScoutRadius());
}

// Not const, because the first call may create the holding.
int64_t Inventory::GetTroopCount() {
    return GetResourceInfo(ResourceIds::Swordman).Value();
}

// A bonus of 1.5 makes each troop count for 15.
double Inventory::GetPowerPerTroop() const {
    return progression().GetTroopsDamageBonus() * BasePowerPerTroop;
}

int64_t Inventory::GetTroopPower() {
    return Numeric::Scale(GetTroopCount(), GetPowerPerTroop());
}

void Inventory::DecreaseResourceMax(const std::vector<std::pair<ResourceTypes, int64_t>>& increaseMaxList) {
    // The bonuses are applied as they stand now, not as they stood when the storage was added.
    // RebuildMaxResourceInfoFromStructures settles any difference.
    for (const auto& [type, amount] : increaseMaxList)
        DecreaseResourceMax(type, progression().ModifyMaxWithOstrelUpgrade(type, amount));
}

void Inventory::RebuildMaxResourceInfoFromStructures(const std::vector<std::shared_ptr<StructureEntity>>& structures) {
    std::map<ResourceTypes, MaxResourceInfo> sums;
    for (const std::shared_ptr<StructureEntity>& structure : structures) {
        // A structure without a tile counts as the player's; only one on another domain's tile is
        // left out.
        if (structure->TerrainEntity && structure->TerrainEntity->DomainId != Domain::Player)
            continue;
        // Each sum begins as a new MaxResourceInfo, so it includes the same starting value as a
        // real cap.
        for (const auto& [type, amount] : structure->Definition->IncreaseMaxList)
            sums.try_emplace(type, type)
                .first->second.IncreaseMax(progression().ModifyMaxWithOstrelUpgrade(type, amount));
    }

    // A cap that no building raises any more goes back to where it starts, or storage that the last of its buildings
    // took with it under other bonuses would stay behind.
    for (const auto& [type, cap] : MaxResourcesForType) {
        const auto sum = sums.find(type);
        const int64_t target = sum != sums.end() ? sum->second.MaxValue : MaxResourceInfo(type).MaxValue;
        // Applied as a change and not written directly, so that holdings are checked after a cut
        // and IsDirty is set: a cap of 800 with a target of 650 is lowered by 150. Each type is
        // already in the map, so these calls insert nothing and the loop stays valid.
        const int64_t change = target - cap->MaxValue;
        if (change < 0)
            DecreaseResourceMax(type, -change);
        else if (change > 0)
            IncreaseResourceMax(type, change);
    }
}

std::vector<int> Inventory::GetGoldRatios(const std::vector<Def<ResourceDefinition>>& resourceList) {
    Client& client = Client::Instance();
    // All ratios are drawn together, not just those asked for, so repeated calls within the hour
    // agree whatever list they pass.
    if (client.CurrentTicks - lastGoldRatioTime >= GoldRatioLifetime) {
        lastGoldRatioTime = client.CurrentTicks;
        GoldRatioMap.clear();
        for (const Def<ResourceDefinition>& resource : ResourceDatabase::Instance().GetAllSupplyAndFoodResources())
            GoldRatioMap[resource->Id] = client.ViewRandom.Next(resource->MinPerGold, resource->MaxPerGold);
    }

    std::vector<int> ratios;
    // The result has one entry for each resource in the list, in the same order. Looking with
    // contains keeps a resource that is not traded from being added to the map.
    for (const Def<ResourceDefinition>& resource : resourceList)
        ratios.push_back(GoldRatioMap.contains(resource->Id) ? GoldRatioMap.at(resource->Id) : 0);
    return ratios;
}

} // namespace Model
