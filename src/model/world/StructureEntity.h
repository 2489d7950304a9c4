#pragma once

#include "core/data/Def.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Model {

struct EnemyDefinition;
struct StructureDefinition;
class TerrainEntity;

// Something that stands on a tile: a building, ruins, an enemy or an ally.
class StructureEntity {
public:
    struct SaveDataContainer {
        std::string Id;
        int64_t CreationTime = 0;
        int TerrainId = 0;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (), (Id, CreationTime, TerrainId), (), ())
    };

    // A new building raises the player's caps at once.
    StructureEntity(int64_t creationTime, int terrainId, Def<StructureDefinition> definition);
    StructureEntity(int64_t creationTime, int terrainId, Def<Model::EnemyDefinition> enemyDefinition);
    // A restored entity changes nothing else: its effects were saved with the inventory and the tiles.
    explicit StructureEntity(const SaveDataContainer& saveData);

    int64_t CreationTime = 0;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    int TerrainId = 0;
    // Stays set after the entity has left the tile.
    Model::TerrainEntity* TerrainEntity = nullptr;
    // Never null: enemies and allies carry a placeholder.
    Def<StructureDefinition> Definition;
    // Null for buildings and ruins.
    Def<Model::EnemyDefinition> EnemyDefinition;
    // Set from the moment a removal starts, so that the demolitions it sets off pass this entity over.
    bool IsBeingRemoved = false;

    // Starts the building's knowledge production and moves its citizens in.
    void TryActivateStructure();
    void DeactivateStructure();
    // Gives back everything the building added, its caps included.
    void DetachStructure();
    void Upgrade(Def<StructureDefinition> upgradeToDefinition);
    // Turns the airship's timer back far enough to count as full.
    void FillAirship();

    SaveDataContainer GetSaveData() const;
};

} // namespace Model
