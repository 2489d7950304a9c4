#pragma once

#include "model/world/CampaignMapInfo.h"

class FastRandom;

namespace Server {

// Lays out one island of a campaign: its objective, its map, and which of the map's places are taken.
//
// The campaign visits the island definitions in order, then the zombie island, and starts over. Enemies grow in number
// up to the island MaxEnemySpawnMap. Throws DataError if the content has no usable map for the island.
Model::CampaignMapInfo PlanIsland(int islandNumber, FastRandom& random);

} // namespace Server
