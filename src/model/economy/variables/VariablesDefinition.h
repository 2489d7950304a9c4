#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Model {

// The balancing numbers of a game mode.
struct VariablesDefinition {
    using JsonData = VariablesDefinition;

    // The price, in wood and again in food, of scouting a tile this far from the nearest own base.
    int64_t GetScoutingCost(int distance) const;

    std::string Id;
    std::string GameType;
    double Speed = 0; // the pace of production, research and tapping
    int GemsPerVictory = 0;

    // An island's relic budget; both ends count.
    int MinRelics = 0;
    int MaxRelics = 0;

    // A supply drop as a share of the cap, in saves of the older format.
    double MinSupplyLootPercent = 0;
    double MaxSupplyLootPercent = 0;

    int ScoutingCostPerHex = 0;
    int MinScoutingRange = 0;

    // Finishing research for gems.
    int UpgradeFreeRangeInMinutes = 0;
    int UpgradeCostPerTimeframe = 0;
    int UpgradeTimeframeInMinutes = 0;

    int MapVPBase = 0;
    int MapVPIncrement = 0;
    int DoubleVPCost = 0;
    int CampaignObjectiveVP = 0;

    int AirshipFillCostPerTimeframe = 0;
    int AirshipFillTimeframeInMinutes = 0;
    int AirshipFillTimeInMinutes = 0;
    int64_t AirshipCache = 0;

    // The targets of the campaign objectives.
    int DefeatEnemyCount = 0;
    int PacifyEnemyCount = 0;
    int ExploreMapCount = 0;

    int RuinsPerMap = 0;

    // One line of a pacifying price, as a multiple of the enemy's power.
    int PacifyMinFactor = 0;
    int PacifyMaxFactor = 0;

    int MinEnemySpawnPercent = 0;
    int MaxEnemySpawnPercent = 0;
    int MaxEnemySpawnMap = 0;
    int64_t EnemyPowerIslandBase = 0;
    double EnemyPowerIslandMultiplier = 0;

    // One line of the price of assisting a tribe, and how it grows from island to island.
    int AssistStartCostMin = 0;
    int AssistStartCostMax = 0;
    double AssistIslandMultiplier = 0;
    int AssistIslandIncrement = 0;

    int LeaderStatsStart = 0;
    int LeaderStatsPerIsland = 0;
    int ResetStatsCost = 0;

    double ResearchFactorPerIsland = 0; // the share of its base cost that each island adds to island-bound research

    // The quantity that a manufacture objective asks for; the extras count in tens.
    int ManufactureObjBase = 0;
    int ManufactureObjMinExtra = 0;
    int ManufactureObjMaxExtra = 0;

    BOOST_DESCRIBE_CLASS(VariablesDefinition, (),
        (Id, GameType, Speed, GemsPerVictory, MinRelics, MaxRelics, MinSupplyLootPercent, MaxSupplyLootPercent,
            ScoutingCostPerHex, MinScoutingRange, UpgradeFreeRangeInMinutes, UpgradeCostPerTimeframe,
            UpgradeTimeframeInMinutes, MapVPBase, MapVPIncrement, DoubleVPCost, CampaignObjectiveVP,
            AirshipFillCostPerTimeframe, AirshipFillTimeframeInMinutes, AirshipFillTimeInMinutes, AirshipCache,
            DefeatEnemyCount, PacifyEnemyCount, ExploreMapCount, RuinsPerMap, PacifyMinFactor, PacifyMaxFactor,
            MinEnemySpawnPercent, MaxEnemySpawnPercent, MaxEnemySpawnMap, EnemyPowerIslandBase,
            EnemyPowerIslandMultiplier, AssistStartCostMin, AssistStartCostMax, AssistIslandMultiplier,
            AssistIslandIncrement, LeaderStatsStart, LeaderStatsPerIsland, ResetStatsCost, ResearchFactorPerIsland,
            ManufactureObjBase, ManufactureObjMinExtra, ManufactureObjMaxExtra),
        (), ())
};

} // namespace Model
