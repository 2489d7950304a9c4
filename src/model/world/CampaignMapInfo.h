#pragma once

#include <boost/describe/class.hpp>

#include <vector>

namespace Model {

// The server's plan for one island: which map to use, and which of the map's candidate places to fill.
struct CampaignMapInfo {
    static constexpr int NoZone = -1;
    // The Id of the zombie island, which has no definition.
    static constexpr int ZombieIslandId = 0;

    int IslandNumber = 1;
    // Of the IslandMapDefinition.
    int Id = 1;
    int MapFileId = 1;
    // Indexes of x elements in the map file's Enemies, Allies and Ruins lists: three times the place's number.
    std::vector<int> EnemyTroopData;
    std::vector<int> EnemyBaseData;
    std::vector<int> FriendlyData;
    std::vector<int> RuinsData;
    int HazardIndex = NoZone;
    int GoalIndex = NoZone;
    // The number of the starting place in the map file's Structures list.
    int BaseIndex = 0;

    BOOST_DESCRIBE_CLASS(CampaignMapInfo, (),
        (IslandNumber, Id, MapFileId, EnemyTroopData, EnemyBaseData, FriendlyData, RuinsData, HazardIndex, GoalIndex,
            BaseIndex),
        (), ())
};

} // namespace Model
