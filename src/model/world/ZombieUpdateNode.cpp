/*
 * Reads what stands on a tile into a node, lets a zombie step change the node alone, and writes
 * the outcome to the map in FinalizeChanges. The methods that change a node go through become,
 * which sets the new structure type and marks the node dirty. Until FinalizeChanges runs, the tile
 * still holds its old structure.
 */
#include "model/world/ZombieUpdateNode.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Text.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainEntity.h"

#include <array>

namespace Model {

namespace {

// The enemy that stands for each level. Most come in several looks.
constexpr std::array<std::string_view, ZombieUpdateNode::LastLevel> ZombieIds{
    "Zombie{0}", "Zombies{0}", "ZombieSpawner", "ZombieGroup", "ZombiesDying{0}", "ZombieDying{0}"};
constexpr int ZombieLooks = 3;

Def<EnemyDefinition> rollZombie(int level) {
    const int look = Client::Instance().ViewRandom.Next(ZombieLooks) + 1;
    if (level > ZombieUpdateNode::LastLevel)
        return nullptr;
    // The table starts at level 1, hence the minus one: level 3 picks entry 2, ZombieSpawner,
    // which has no place for a look.
    return EnemyDatabase::Instance().GetDefinitionById(Text::Format(ZombieIds[static_cast<size_t>(level - 1)], look));
}

} // namespace

ZombieUpdateNode::ZombieUpdateNode(TerrainEntity& terrain) : Terrain(&terrain) {
    if (!terrain.Structure)
        return;

    const Def<EnemyDefinition>& enemy = terrain.Structure->EnemyDefinition;
    const StructureDefinition& building = *terrain.Structure->Definition;
    // The enemy is tested before the building, so a tile with an enemy definition is never taken
    // for a barricade or a house. A zombie leaves StructureType at None and shows in ZombieLevel
    // alone.
    if (enemy && enemy->IsZombie()) {
        ZombieLevel = enemy->Level;
    } else if (enemy) {
        StructureType = StructureTypes::Enemy;
    } else if (building.BuildingId == "Barricade") {
        StructureType = StructureTypes::Barricade;
        BarricadeLevel = building.Level;
    } else if (building.BuildingId == "House") {
        StructureType = StructureTypes::House;
    } else if (building.BuildingId == "ZombieHouse") {
        StructureType = StructureTypes::ZombieHouse;
    } else {
        StructureType = StructureTypes::Building;
    }
}

void ZombieUpdateNode::become(StructureTypes type) {
    StructureType = type;
    IsDirty = true;
}

void ZombieUpdateNode::SpawnZombie() {
    become(StructureTypes::None);
    WasSpawned = true;
    ZombieLevel = 1;
}

int ZombieUpdateNode::UpgradeZombie() {
    become(StructureTypes::None);
    // Level 5 becomes 6, and 6 becomes 0, with which FinalizeChanges puts no zombie back.
    ZombieLevel = ZombieLevel < LastLevel ? ZombieLevel + 1 : 0;
    return ZombieLevel;
}

void ZombieUpdateNode::DamageBarricade() {
    // A barricade of level 2 drops to 1 and stands; one of level 1 drops to 0 and is gone.
    BarricadeLevel = std::max(0, BarricadeLevel - 1);
    become(BarricadeLevel > 0 ? StructureTypes::Barricade : StructureTypes::None);
}

void ZombieUpdateNode::FinalizeChanges() const {
    EntityManager& entities = EntityManager::Instance();
    // The domain and the level are copied before the tile is emptied below, because the new
    // structure needs both: a House of level 2 comes back as ZombieHouse2.
    const int domainId = Terrain->DomainId;
    const int houseLevel = Terrain->Structure ? Terrain->Structure->Definition->Level : 1;
    const auto build = [&](const std::string& family, int level) {
        entities.AttachStructureToTerrain(
            *Terrain, StructureDatabase::Instance().GetDefinitionById(family + std::to_string(level)), domainId);
    };

    entities.DestroyEntitiesOnTerrainWithoutRebuildingDomain(*Terrain, /*isFromHazard=*/true);
    if (ZombieLevel > 0) {
        entities.AttachEnemyToTerrainWithPower(*Terrain, rollZombie(ZombieLevel), ZombiePower);
        EventManager::Instance().Raise(TerrainChangedEvent{.TerrainEntity = Terrain});
    }
    if (BarricadeLevel > 0)
        build("Barricade", BarricadeLevel);
    if (StructureType == StructureTypes::ZombieHouse)
        build("ZombieHouse", houseLevel);
}

} // namespace Model
