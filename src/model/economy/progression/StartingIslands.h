#pragma once

#include <algorithm>

// Where a campaign may begin once the maps are unlocked: on island 1, 6, 11 and so on.
namespace Model::StartingIslands {

constexpr int Step = 5;
constexpr int IslandsToEarnAStep = 6;

constexpr int Latest(int furthestIsland) {
    return std::max(furthestIsland, 0) / IslandsToEarnAStep * Step + 1;
}

constexpr bool IsOpen(int island, int furthestIsland) {
    return island >= 1 && island <= Latest(furthestIsland) && (island - 1) % Step == 0;
}

} // namespace Model::StartingIslands
