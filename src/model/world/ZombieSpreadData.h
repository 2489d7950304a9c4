#pragma once

#include "model/world/ZombieUpdateNode.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace Model {

// A batch of zombie steps while it is played out. The tables are keyed by tile id and walked in insertion order.
struct ZombieSpreadData {
    using TileFlags = tsl::ordered_map<int, bool>;

    ZombieSpreadData(const std::vector<TerrainEntity*>& zombies, const std::vector<TerrainEntity*>& spawners);

    // Made from what stands on the tile when first asked for.
    ZombieUpdateNode& NodeFor(TerrainEntity& tile);

    TileFlags LocationWithZombieSpawner;
    TileFlags LocationWithNormalZombie;
    TileFlags HitBarricades;
    tsl::ordered_map<int, ZombieUpdateNode> EnemyUpdates;
};

} // namespace Model
