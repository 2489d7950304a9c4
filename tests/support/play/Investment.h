#pragma once

#include "model/economy/research/UpgradeDefinition.h"
#include "support/play/Survey.h"

#include <functional>

namespace Play {

// How much one building gives of what is wanted: output, storage, housing or knowledge.
using Yield = std::function<int64_t(const StructureDefinition&)>;

// One way to get more of something: bring buildings of one family up to one level, old ones first.
struct Investment {
    // From the family's first level to the one aimed at.
    std::vector<Def<StructureDefinition>> Levels;
    Tiles Upgrades;
    int64_t NewBuildings = 0;
    // Goods, land, workers and research, all reckoned in Wood.
    double Effort = 0;
    // Nothing has to be researched, produced or stored first.
    bool IsWithinReach = true;

    // Every way to close the gap, the least effort first.
    static std::vector<Investment> Compare(const Survey& survey, const Yield& yield, int64_t gap);
};

// The research that is missing up to and including this one, in the order to do it.
std::vector<Def<UpgradeDefinition>> ResearchPathTo(const std::string& upgradeId);

} // namespace Play
