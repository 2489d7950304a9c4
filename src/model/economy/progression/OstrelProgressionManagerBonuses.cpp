/*
 * Turns bought upgrade levels and leader points into the factors and counts that the getters hand
 * out. Definitions are found by name, and a name without one adds nothing. For a fraction, the
 * leader's share is worked out first and then joined to the bought part under the caps; a count
 * comes from the level alone. Results are computed on each call, so a purchase shows at once.
 */
#include "model/economy/progression/OstrelProgressionManager.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"

#include <algorithm>

namespace Model {
namespace {

// Keeps a product such as 100 x 1.15 from being cut to 114.
constexpr double CapRoundingMargin = 0.0001;

Def<OstrelUpgradeDefinition> findUpgrade(std::string_view idName) {
    return OstrelProgressionDatabase::Instance().FindOstrelUpgradeDefinitionByIdName(idName);
}

} // namespace

// With a StatAmount of 0.02 and a MaxStatBonus of 0.1, 4 points give 0.08 and 7 points give 0.1.
double OstrelProgressionManager::GetBonusFromLeaderStats(std::string_view idName, int points) {
    const Def<OstrelUpgradeDefinition> upgrade = findUpgrade(idName);
    return upgrade ? std::min(upgrade->MaxStatBonus, points * upgrade->StatAmount) : 0;
}

double OstrelProgressionManager::leaderShare(const OstrelBonus& bonus) const {
    return bonus.Stat ? GetBonusFromLeaderStats(bonus.IdName, leaderStatInfo.*bonus.Stat) : 0;
}

double OstrelProgressionManager::total(std::string_view idName, double share) const {
    const Def<OstrelUpgradeDefinition> upgrade = findUpgrade(idName);
    const int level = upgrade ? GetOstrelUpgradeLevel(upgrade->Id) : 0;
    // Level 0 also stands for a name without a definition, so this return keeps the null `upgrade`
    // from being read below.
    if (level == 0)
        return share;
    // The bought part is capped before the share joins it: level 4 of 0.05 with a share of 0.1
    // gives 0.3, if no cap is lower.
    return std::min(upgrade->MaxTotalBonus, std::min(upgrade->MaxOstrelBonus, level * upgrade->Amount) + share);
}

int64_t OstrelProgressionManager::extra(std::string_view idName) const {
    const Def<OstrelUpgradeDefinition> upgrade = findUpgrade(idName);
    return upgrade ? Numeric::Scale(GetOstrelUpgradeLevel(upgrade->Id), upgrade->Amount) : 0;
}

int OstrelProgressionManager::smallExtra(std::string_view idName) const {
    return Numeric::Saturate<int>(extra(idName));
}

int64_t OstrelProgressionManager::GetAirshipCacheSize() const {
    return Numeric::SaturatingAdd(Client::Instance().CurrentVariables->AirshipCache, GetExtraAirshipCache());
}

double OstrelProgressionManager::GetTerrainBonus(TerrainTypes terrainType) const {
    const std::string_view idName = OstrelProgressionDatabase::GetTerrainBonusDefinitionNameByTerrainType(terrainType);
    return idName.empty() ? 1 : 1 + total(idName, 0);
}

TerrainBonuses OstrelProgressionManager::GetAllTerrainBonuses() const {
    TerrainBonuses bonuses;
    for (size_t type = 0; type < bonuses.Factors.size(); ++type)
        bonuses.Factors[type] = GetTerrainBonus(static_cast<TerrainTypes>(type));
    return bonuses;
}

double OstrelProgressionManager::GetMaxBonusFromResourceType(ResourceTypes type) const {
    switch (type) {
    case ResourceTypes::Troop: return GetMaxTroopBonus();
    case ResourceTypes::Food: return GetMaxFoodBonus();
    case ResourceTypes::Supply: return GetMaxResourcesBonus();
    case ResourceTypes::Citizen: return static_cast<double>(GetExtraCitizensPerHouse());
    case ResourceTypes::Siege: return GetMaxSiegeBonus();
    default: return 1;
    }
}

int64_t OstrelProgressionManager::ModifyMaxWithOstrelUpgrade(ResourceTypes type, int64_t baseMax) const {
    // Citizens get a count, not a factor: a house for 5 with 2 extra holds 7, where scaling would
    // give 10.
    if (type == ResourceTypes::Citizen)
        return Numeric::SaturatingAdd(baseMax, GetExtraCitizensPerHouse());
    return Numeric::Scale(baseMax, GetMaxBonusFromResourceType(type) + CapRoundingMargin);
}

} // namespace Model
