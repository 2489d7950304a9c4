#pragma once

#include "model/world/WorldTypes.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace Model {

class StructureEntity;

// One tile of the island. Read its fields freely, but change them through the operations, which tell the views.
class TerrainEntity {
public:
    struct SaveDataContainer {
        int Id = 0;
        int TerrainType = 0;
        int VisibleState = 0;
        int DomainId = 0;
        int Height = 0;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (), (Id, TerrainType, VisibleState, DomainId, Height), (), ())
    };

    TerrainEntity() = default;
    explicit TerrainEntity(const SaveDataContainer& saveData);
    TerrainEntity(TerrainTypes type, int x, int y, int height);

    int Id = 0;
    int X = 0;
    int Y = 0;
    TerrainTypes TerrainType = TerrainTypes::Dirt;
    VisibleStates VisibleState = VisibleStates::Undiscovered;
    int DomainId = Domain::Unclaimed;
    int Height = 0;
    // Set by the terrain view for the tiles around the island's goal; never saved.
    bool IsGoal = false;
    // The building, ruins, enemy or ally standing here, if any.
    std::shared_ptr<StructureEntity> Structure;

    bool InUse() const { return Structure != nullptr; }
    bool IsUndiscovered() const { return VisibleState < VisibleStates::Discovered; }
    int DistanceTo(const TerrainEntity& other) const;
    SaveDataContainer SaveData() const;

    void AttachStructure(std::shared_ptr<StructureEntity> structure);
    // Only a demolished entity, or one on the player's land, gives back its caps, citizens and knowledge.
    void DetachStructure(bool isFromDemolish);

    // Sight only ever rises; false when the tile is already seen that well.
    bool TryUpgradeVisibleState(VisibleStates newState);
    void SetVisibleState(VisibleStates state) { VisibleState = state; }

    // Harvests a free, explored tile of the player's by hand; false when the tap yields nothing.
    bool TryGetTerrainLoot();

    bool TryConquerDomain(int newDomainId, bool canOverrideDomain);
    bool TryReleaseDomain(int removedDomainId);

    void Flood();
    // Dries the vegetation by one stage; true once nothing is left to dry.
    bool HeatWave();
    void ConvertToVolcano();
    // Covers the tile with lava, or with the burnt land that lava leaves behind.
    void Lava(bool isActive);
};

} // namespace Model
