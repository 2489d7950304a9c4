#pragma once

#include "model/economy/progression/LeaderStatInfo.h"

#include <string_view>

namespace Model {

// A bonus that the rules ask for: the Ostrel upgrade that raises it, and the leader stat that adds to it, if any.
struct OstrelBonus {
    std::string_view IdName;
    int LeaderStatInfo::*Stat = nullptr;
};

namespace Bonuses {
inline constexpr OstrelBonus BonusNaturalResources{"BonusNaturalResources", &LeaderStatInfo::Industrious};
inline constexpr OstrelBonus BonusManufacturedResources{"BonusManufacturedResources", &LeaderStatInfo::Curios};
inline constexpr OstrelBonus BonusKnowledge{"BonusKnowledge", &LeaderStatInfo::Curios};
inline constexpr OstrelBonus BonusVP{"BonusVP"};
inline constexpr OstrelBonus BonusTapHarvest{"BonusTapHarvest"};
inline constexpr OstrelBonus BonusTroops{"BonusTroops", &LeaderStatInfo::Belligerent};
inline constexpr OstrelBonus BonusSiege{"BonusSiege", &LeaderStatInfo::Belligerent};
inline constexpr OstrelBonus MaxResource{"MaxResource", &LeaderStatInfo::Industrious};
inline constexpr OstrelBonus MaxFood{"MaxFood", &LeaderStatInfo::Industrious};
inline constexpr OstrelBonus MaxTroops{"MaxTroops", &LeaderStatInfo::Belligerent};
inline constexpr OstrelBonus MaxSiege{"MaxSiege", &LeaderStatInfo::Belligerent};
inline constexpr OstrelBonus ReduceScouting{"ReduceScouting"};
inline constexpr OstrelBonus ReduceTaming{"ReduceTaming", &LeaderStatInfo::Amiable};
inline constexpr OstrelBonus ReduceDiplomacy{"ReduceDiplomacy", &LeaderStatInfo::Amiable};
inline constexpr OstrelBonus ReduceTownHallCost{"ReduceTownHallCost"};
inline constexpr OstrelBonus ReduceBuildingCost{"ReduceBuildingCost"};
inline constexpr OstrelBonus ReduceUpgradeCost{"ReduceUpgradeCost"};
} // namespace Bonuses

// The upgrades that switch a feature on once they are bought.
namespace Features {
inline constexpr char Maps[] = "UnlockMaps";
inline constexpr char Leader[] = "UnlockLeader";
inline constexpr char BuildingManagement[] = "UnlockBuildingManagement";
inline constexpr char CityOrdinances[] = "UnlockCityOrdinances";
} // namespace Features

} // namespace Model
