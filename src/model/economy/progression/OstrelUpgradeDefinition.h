#pragma once

#include "model/economy/progression/LeaderStatInfo.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace Model {

enum class OstrelUpgradeTypes : int { None, AddedBonus, IncreaseMax, ReductionBonus, Research, TerrainBonus, Unlock };
BOOST_DESCRIBE_ENUM(OstrelUpgradeTypes, None, AddedBonus, IncreaseMax, ReductionBonus, Research, TerrainBonus, Unlock)

enum class AddedBonusTypes : int {
    None,
    CitizensInHouse,
    Diplomacy,
    Knowledge,
    ManufacturedResources,
    NaturalResources,
    SiegeEngine,
    Taming,
    TapToHarvest,
    Troops,
    VictoryPoints,
};
BOOST_DESCRIBE_ENUM(AddedBonusTypes, None, CitizensInHouse, Diplomacy, Knowledge, ManufacturedResources,
    NaturalResources, SiegeEngine, Taming, TapToHarvest, Troops, VictoryPoints)

enum class IncreaseMaxTypes : int {
    None,
    AirShipCache,
    Food,
    LeaderPoints,
    Resources,
    ScoutRadius,
    SiegeEngine,
    TownHallDomain,
    TownHallSight,
    Troops,
};
BOOST_DESCRIBE_ENUM(IncreaseMaxTypes, None, AirShipCache, Food, LeaderPoints, Resources, ScoutRadius, SiegeEngine,
    TownHallDomain, TownHallSight, Troops)

enum class ReductionBonusTypes : int { None, BuildingCost, UpgradeCost, Scouting, Diplomacy, Taming, TownHallCost };
BOOST_DESCRIBE_ENUM(ReductionBonusTypes, None, BuildingCost, UpgradeCost, Scouting, Diplomacy, Taming, TownHallCost)

enum class FeatureUnlockTypes : int {
    None,
    Leader,
    Maps,
    BuildingManagement,
    TimeManagement,
    ResearchQueue,
    CityOrdinances,
};
BOOST_DESCRIBE_ENUM(
    FeatureUnlockTypes, None, Leader, Maps, BuildingManagement, TimeManagement, ResearchQueue, CityOrdinances)

// A lasting improvement that is bought, level by level, with victory points.
struct OstrelUpgradeDefinition {
    struct JsonData {
        int Id = 0;
        std::string IdName;
        int Sort = 0;
        bool Active = false;
        std::string Type;
        std::string Target;
        int OstrelLevel = 0;
        double Amount = 0;
        int StartCost = 0;
        int IncrementCost = 0;
        int MaxLevel = 0;
        std::string StatType;
        double StatAmount = 0;
        double MaxStatAmount = 0;
        std::string Icon;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (Id, IdName, Sort, Active, Type, Target, OstrelLevel, Amount, StartCost, IncrementCost, MaxLevel, StatType,
                StatAmount, MaxStatAmount, Icon),
            (), ())
    };

    explicit OstrelUpgradeDefinition(const JsonData& data);

    // The price of the level after `currentLevel`.
    int64_t GetUpgradeCost(int currentLevel) const;
    // Whether a player with these figures may buy the next level. Reads no player state, so the server asks it too.
    bool VerifyCanLevelUpUpgrade(int currentLevel, int64_t spendableVP, int64_t lifetimeVP) const;

    std::string GetLocalizedName() const;
    std::string GetLocalizedDescription(int ostrelLevel, int currentLevel) const;

    int Id;
    std::string IdAsString;
    std::string IdName; // the key that the rules look it up by
    int Sort;
    bool Active;
    std::string Target; // for a research upgrade, the research that it grants
    int OstrelLevel;    // needed before the first level can be bought
    double Amount;      // the effect of each level
    int StartCost;
    int IncrementCost;
    int MaxLevel;      // 0 or less is no limit
    double StatAmount; // the effect of each leader point
    double MaxStatAmount;
    std::string Icon; // sprite path

    // The caps on what the levels give, on what the leader gives, and on their sum.
    double MaxOstrelBonus;
    double MaxStatBonus;
    double MaxTotalBonus;

    LeaderStatTypes LeaderStatType;
    OstrelUpgradeTypes OstrelUpgradeType;
    AddedBonusTypes AddedBonusType = AddedBonusTypes::None;
    IncreaseMaxTypes IncreaseMaxType = IncreaseMaxTypes::None;
    ReductionBonusTypes ReductionBonusType = ReductionBonusTypes::None;
    FeatureUnlockTypes FeatureUnlockType = FeatureUnlockTypes::None;
};

} // namespace Model
