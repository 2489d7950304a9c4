// What hazards do to the things standing in their way.

#include "model/world/EntityManager.h"

#include "model/world/TerrainManager.h"
#include "model/world/ZombieSpreadData.h"

namespace Model {

namespace {

// Lets the zombies at a spawner's neighbour; false when something there holds them up.
bool tryOverrun(ZombieSpreadData& data, ZombieUpdateNode& node) {
    using enum ZombieUpdateNode::StructureTypes;
    // Only the cases that break go on to the spawn below. A house is converted in place but still
    // counts as holding the zombies up for this step.
    switch (node.StructureType) {
    // The barricade is only marked here; HandleZombieBarricadeDamage does the damage and clears
    // the mark.
    case Barricade: data.HitBarricades[node.Terrain->Id] = true; return false;
    case House: node.ConvertToZombieHouse(); return false;
    case ZombieHouse: return false;
    case Enemy: node.DestroyEnemy(); break;
    case Building: node.DestroyBuilding(); break;
    case None: break;
    }
    node.SpawnZombie();
    data.LocationWithNormalZombie[node.Terrain->Id] = true;
    return true;
}

} // namespace

void EntityManager::HandleFloodedTerrain(TerrainEntity& terrainEntity) {
    DestroyEntitiesOnTerrainWithoutRebuildingDomain(terrainEntity, /*isFromHazard=*/true);
}

void EntityManager::HandleLavaTerrain(TerrainEntity& terrainEntity) {
    DestroyEntitiesOnTerrainWithoutRebuildingDomain(terrainEntity, /*isFromHazard=*/true);
}

// Every neighbour is tried even after one has held out: with one barricade among six free tiles,
// the other five still get zombies while the spawner keeps its state and its mark.
void EntityManager::HandleZombieSpawn(ZombieSpreadData& zombieSpreadData, int terrainId) {
    const TerrainEntity& tile = TerrainManager::Instance().GetTerrainEntityById(terrainId);
    bool isBlocked = false;
    for (TerrainEntity* neighbor : TerrainManager::Instance().GetAllTerrainAt(tile.X, tile.Y, 1, 1)) {
        ZombieUpdateNode& node = zombieSpreadData.NodeFor(*neighbor);
        // A neighbour that already has a zombie level neither blocks the spawner nor spawns again.
        if (node.ZombieLevel <= 0 && !tryOverrun(zombieSpreadData, node))
            isBlocked = true;
    }
    if (isBlocked)
        return;

    // The spawner's own tile must already have an entry in EnemyUpdates.
    ZombieUpdateNode& spawner = zombieSpreadData.EnemyUpdates.at(terrainId);
    spawner.UpgradeZombie();
    // That was its growth for this step.
    spawner.WasSpawned = true;
    zombieSpreadData.LocationWithZombieSpawner[terrainId] = false;
    zombieSpreadData.LocationWithNormalZombie[terrainId] = true;
}

void EntityManager::HandleZombieUpgrade(ZombieSpreadData& zombieSpreadData, int terrainId) {
    ZombieUpdateNode& node = zombieSpreadData.EnemyUpdates.at(terrainId);
    // Reading the flag also clears it, so a spawner that has just grown skips one upgrade and no
    // more.
    if (std::exchange(node.WasSpawned, false))
        return;

    const int level = node.UpgradeZombie();
    const bool becameSpawner = level == ZombieUpdateNode::SpawnerLevel;
    // A level of 0 after the upgrade leaves the tile unmarked as a normal zombie, and reaching
    // SpawnerLevel moves it to the spawner marks, so one call never sets both.
    zombieSpreadData.LocationWithNormalZombie[terrainId] = level != 0 && !becameSpawner;
    if (becameSpawner)
        zombieSpreadData.LocationWithZombieSpawner[terrainId] = true;
}

void EntityManager::HandleZombieBarricadeDamage(ZombieSpreadData& zombieSpreadData, int terrainId) {
    zombieSpreadData.HitBarricades[terrainId] = false;
    zombieSpreadData.EnemyUpdates.at(terrainId).DamageBarricade();
}

} // namespace Model
