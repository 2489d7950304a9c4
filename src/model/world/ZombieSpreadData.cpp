/*
 * Flags the starting tiles of zombies and spawners by kind and gives each one an update node.
 */
#include "model/world/ZombieSpreadData.h"

#include "model/world/TerrainEntity.h"

namespace Model {

ZombieSpreadData::ZombieSpreadData(
    const std::vector<TerrainEntity*>& zombies, const std::vector<TerrainEntity*>& spawners) {
    for (TerrainEntity* tile : zombies) {
        LocationWithNormalZombie[tile->Id] = true;
        NodeFor(*tile);
    }
    for (TerrainEntity* tile : spawners) {
        LocationWithZombieSpawner[tile->Id] = true;
        NodeFor(*tile);
    }
}

ZombieUpdateNode& ZombieSpreadData::NodeFor(TerrainEntity& tile) {
    // A tile asked for again gets its existing node, with the changes made so far.
    return EnemyUpdates.try_emplace(tile.Id, tile).first.value();
}

} // namespace Model
