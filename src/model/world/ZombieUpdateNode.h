#pragma once

#include <cstdint>

namespace Model {

class TerrainEntity;

// What the zombies are doing to one tile, before it is written to the map.
struct ZombieUpdateNode {
    enum class StructureTypes { None, Enemy, Building, Barricade, House, ZombieHouse };

    // A zombie grows one level a step. It spreads at the third and dies after the last.
    static constexpr int SpawnerLevel = 3;
    static constexpr int LastLevel = 6;
    // No army can beat it.
    static constexpr int64_t ZombiePower = -1;

    explicit ZombieUpdateNode(TerrainEntity& terrain);

    void ConvertToZombieHouse() { become(StructureTypes::ZombieHouse); }
    void DestroyEnemy() { become(StructureTypes::None); }
    void DestroyBuilding() { become(StructureTypes::None); }
    void SpawnZombie();
    // The new level, or 0 when the zombie has died.
    int UpgradeZombie();
    void DamageBarricade();

    // Replaces what stands on the tile with what this node has come to.
    void FinalizeChanges() const;

    TerrainEntity* Terrain;
    StructureTypes StructureType = StructureTypes::None;
    bool WasSpawned = false; // in the current step
    bool IsDirty = false;
    int ZombieLevel = 0;    // 0 without a zombie
    int BarricadeLevel = 0; // 0 without a barricade

private:
    void become(StructureTypes type);
};

} // namespace Model
