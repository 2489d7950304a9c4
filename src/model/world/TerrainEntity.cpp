/*
 * Carries out the changes to a single tile: its sight, owner, terrain type and the structure on
 * it. An operation first checks whether it applies, then writes the field, and then raises an
 * event, so listeners read the new value from the tile. Flood and Lava also let the EntityManager
 * deal with whatever stands there before the event goes out.
 */
#include "model/world/TerrainEntity.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/inventory/Inventory.h"
#include "model/world/EntityManager.h"
#include "model/world/HexCoordinates.h"
#include "model/world/TerrainDatabase.h"
#include "model/world/TerrainManager.h"

#include <algorithm>

namespace Model {

namespace {

// The band from 0 to 1 takes in the tile itself, which makes no difference to HeatWave, as it asks
// only for a grass tile.
bool touchesWater(const TerrainEntity& tile) {
    return std::ranges::any_of(TerrainManager::Instance().GetAllTerrainAt(tile.X, tile.Y, 0, 1),
        [](const TerrainEntity* nearby) { return nearby->TerrainType == TerrainTypes::Water; });
}

} // namespace

// The position is not saved but worked out from the id, which counts along rows of MaxMapSide
// tiles: the id MaxMapSide + 3 is x = 3, y = 1. Id is declared before X and Y, so it is set when
// they read it.
TerrainEntity::TerrainEntity(const SaveDataContainer& saveData)
    : Id(saveData.Id),
      X(Id % MaxMapSide),
      Y(Id / MaxMapSide),
      TerrainType(static_cast<TerrainTypes>(saveData.TerrainType)),
      VisibleState(static_cast<VisibleStates>(saveData.VisibleState)),
      DomainId(saveData.DomainId),
      Height(saveData.Height) {}

TerrainEntity::TerrainEntity(TerrainTypes type, int x, int y, int height)
    : Id(TileId(x, y)), X(x), Y(y), TerrainType(type), Height(height) {}

int TerrainEntity::DistanceTo(const TerrainEntity& other) const {
    return HexCoordinates::DistanceBetweenTwoOffsetPositions(X, Y, other.X, other.Y);
}

TerrainEntity::SaveDataContainer TerrainEntity::SaveData() const {
    return {Id, static_cast<int>(TerrainType), static_cast<int>(VisibleState), DomainId, Height};
}

// Links both ways: the tile shares ownership, and the structure points back at its tile. The
// structure must not be null.
void TerrainEntity::AttachStructure(std::shared_ptr<StructureEntity> structure) {
    Structure = std::move(structure);
    Structure->TerrainEntity = this;
}

void TerrainEntity::DetachStructure(bool isFromDemolish) {
    // The local copy keeps the entity alive through its own DetachStructure, even if that call
    // lets go of the tile's pointer.
    if (const auto leaving = Structure; leaving && (DomainId == Domain::Player || isFromDemolish))
        leaving->DetachStructure();
    Structure = nullptr;
}

bool TerrainEntity::TryUpgradeVisibleState(VisibleStates newState) {
    if (VisibleState >= newState)
        return false;

    // Has to be worked out before VisibleState is overwritten. A tile that was already discovered
    // raises only the first event when it becomes explored.
    const bool comesOutOfFog = IsUndiscovered() && newState >= VisibleStates::Discovered;
    VisibleState = newState;
    EventManager::Instance().Raise(TerrainVisibleStateChangedEvent{.TerrainEntity = this});
    if (comesOutOfFog)
        EventManager::Instance().Raise(TerrainRevealedEvent{.Terrain = this});
    return true;
}

bool TerrainEntity::TryGetTerrainLoot() {
    if (InUse() || DomainId != Domain::Player || VisibleState != VisibleStates::Explored)
        return false;

    Client& client = Client::Instance();
    const auto terrain = TerrainDatabase::Instance().GetDefinitionByTerrainType(TerrainType);
    const std::string resourceId = terrain ? terrain->GetLoot(client.ViewRandom) : "";
    // A missing definition and a draw of nothing end alike, before the inventory is touched.
    if (resourceId.empty())
        return false;

    const int64_t amount = client.Inventory.GetTapMultiplier();
    client.Inventory.AddResource(resourceId, amount);
    EventManager::Instance().Raise(TerrainLootSpawnEvent{.X = X, .Y = Y, .ResourceID = resourceId, .Count = amount});
    return true;
}

bool TerrainEntity::TryConquerDomain(int newDomainId, bool canOverrideDomain) {
    // Without the override even a tile that already belongs to newDomainId is refused.
    if (DomainId != Domain::Unclaimed && !canOverrideDomain)
        return false;
    DomainId = newDomainId;
    EventManager::Instance().Raise(TerrainDomainIdChangedEvent{.X = X, .Y = Y});
    return true;
}

bool TerrainEntity::TryReleaseDomain(int removedDomainId) {
    // The tile has an owner at this point, so without the override TryConquerDomain would refuse
    // to clear it.
    return DomainId == removedDomainId && TryConquerDomain(Domain::Unclaimed, /*canOverrideDomain=*/true);
}

void TerrainEntity::Flood() {
    // Set first, so that the EntityManager already finds water under the entity.
    TerrainType = TerrainTypes::Water;
    EntityManager::Instance().HandleFloodedTerrain(*this);
    EventManager::Instance().Raise(TerrainChangedEvent{.TerrainEntity = this});
}

bool TerrainEntity::HeatWave() {
    // Only the last stage counts as drying out. A forest needs three calls, to dead forest, to
    // grass, and then to sand beside water or dirt elsewhere; the third returns true.
    const bool driesOut = TerrainType == TerrainTypes::Grass;
    if (driesOut)
        TerrainType = touchesWater(*this) ? TerrainTypes::Sand : TerrainTypes::Dirt;
    else if (TerrainType == TerrainTypes::Forest)
        TerrainType = TerrainTypes::DeadForest;
    else if (TerrainType == TerrainTypes::FertileGrass || TerrainType == TerrainTypes::DeadForest)
        TerrainType = TerrainTypes::Grass;
    EventManager::Instance().Raise(TerrainChangedEvent{.TerrainEntity = this});
    return driesOut;
}

void TerrainEntity::ConvertToVolcano() {
    TerrainType = TerrainTypes::Volcano;
}

void TerrainEntity::Lava(bool isActive) {
    // The crater is part of ring 0 of the eruption, so without this test the first step would turn
    // it into burnt land.
    if (TerrainType == TerrainTypes::Volcano)
        return;
    TerrainType = isActive ? TerrainTypes::Lava : TerrainTypes::BurntLand;
    EntityManager::Instance().HandleLavaTerrain(*this);
    EventManager::Instance().Raise(TerrainChangedEvent{.TerrainEntity = this});
}

} // namespace Model
