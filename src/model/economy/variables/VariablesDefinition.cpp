/*
 * Prices scouting by distance, never below the cost of one hex.
 */
#include "model/economy/variables/VariablesDefinition.h"

#include <algorithm>

namespace Model {

int64_t VariablesDefinition::GetScoutingCost(int distance) const {
    // Widening first keeps the arithmetic in 64 bits. With a range of 2 and 50 per hex, distance 5
    // costs 150 and distance 2 costs 50.
    const int64_t hexes = int64_t{distance} - MinScoutingRange;
    return std::max<int64_t>(ScoutingCostPerHex, hexes * ScoutingCostPerHex);
}

} // namespace Model
