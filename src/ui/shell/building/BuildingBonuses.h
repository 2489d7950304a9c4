#pragma once

#include "core/services/GameNamespace.h"
#include "model/world/WorldTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Model {
struct StructureDefinition;
}

namespace Game {

// What raises a building's production and knowledge right now: boosts, Ostrel upgrades, the leader and the terrain.
class BuildingBonuses {
public:
    BuildingBonuses(const StructureDefinition& structure, TerrainTypes terrainType);

    // A line for each source.
    std::vector<std::string> Details;

    // A line for each of the two totals that is above nothing.
    std::vector<std::string> Totals() const;

private:
    // Each notes a share that is above 0 and returns it; any other counts as 0.
    double fromBoost(std::string_view itemId, double share);
    double fromUpgrade(std::string_view idName, double share);
    double fromLeader(std::string_view statKey, double share);
    double fromWorkers(bool isManufacturer);

    double production = 0;
    double knowledge = 0;
};

} // namespace Game
