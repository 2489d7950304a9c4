// Taking things off tiles, and the demolitions that follow from lost land and lost housing.

#include "model/world/EntityManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/inventory/Inventory.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/StructureDefinition.h"
#include "model/world/TerrainManager.h"

#include <algorithm>
#include <tuple>

namespace Model {

namespace {

bool holdsRemovable(const TerrainEntity& tile) {
    return tile.Structure && !tile.Structure->IsBeingRemoved;
}

int claimedRadius(const StructureEntity& entity) {
    if (entity.EnemyDefinition)
        return entity.EnemyDefinition->DomainRadius;
    const bool isPlayers = entity.TerrainEntity->DomainId == Domain::Player;
    return isPlayers ? entity.Definition->TotalDomainRadius() : entity.Definition->DomainRadius;
}

} // namespace

void EntityManager::DemolishStructureFromTerrain(TerrainEntity& terrainEntity) {
    if (!holdsRemovable(terrainEntity))
        return;

    const Def<StructureDefinition> old = terrainEntity.Structure->Definition;
    if (old->CitizenTotal > 0)
        Client::Instance().Inventory.AddResource(ResourceIds::Citizen, old->CitizenTotal);
    DetachStructureFromTerrain(terrainEntity, /*rebuildDomain=*/true, /*isFromDemolish=*/true);
    EventManager::Instance().Raise(StructureDemolishedEvent{.TerrainEntity = &terrainEntity, .OldStructure = old});
}

void EntityManager::DetachStructureFromTerrain(TerrainEntity& terrainEntity, bool rebuildDomain, bool isFromDemolish) {
    if (!holdsRemovable(terrainEntity))
        return;
    const auto entity = terrainEntity.Structure;
    entity->IsBeingRemoved = true;

    const int radius = claimedRadius(*entity);
    const bool playerLosesLand = terrainEntity.DomainId == Domain::Player && radius >= 1;
    const StructureList atRisk = playerLosesLand ? GetStructuresInDomain(Domain::Player) : StructureList{};

    terrainEntity.DetachStructure(isFromDemolish);
    std::erase(structures, entity);
    removePower(terrainEntity.Id);
    EventManager::Instance().Raise(TerrainOccupantChangedEvent{.TerrainEntity = &terrainEntity});
    if (radius == 0)
        return;

    TerrainManager::Instance().ReleaseDomain(terrainEntity.X, terrainEntity.Y, radius, terrainEntity.DomainId);
    if (rebuildDomain || playerLosesLand)
        reclaimDomains();
    for (const auto& building : atRisk)
        if (building->TerrainEntity->DomainId != Domain::Player)
            DemolishStructureFromTerrain(*building->TerrainEntity);
}

// Freed land goes to the enemies and allies that reach it first, and only then to the player.
void EntityManager::reclaimDomains() {
    TerrainManager& terrain = TerrainManager::Instance();
    for (const PowerEntry& entry : enemies) {
        const TerrainEntity& tile = terrain.GetTerrainEntityById(entry.Key);
        const EnemyDefinition& enemy = *tile.Structure->EnemyDefinition;
        terrain.UpdateDomain(tile.X, tile.Y, enemy.DomainRadius, enemy.DomainId, /*canOverrideDomain=*/false);
    }
    for (const auto& entity : structures)
        if (entity->Definition->IsDomainGenerator)
            terrain.UpdateDomain(entity->TerrainEntity->X, entity->TerrainEntity->Y,
                entity->Definition->TotalDomainRadius(), Domain::Player, /*canOverrideDomain=*/false);
}

void EntityManager::DemolishStructuresToReclaimWorkers(int64_t workersToReclaim) {
    StructureList employers = GetStructuresInDomain(Domain::Player);
    std::erase_if(
        employers, [](const auto& entity) { return entity->Definition->CitizenTotal <= 0 || entity->IsBeingRemoved; });
    // The smallest, cheapest and oldest go first.
    std::ranges::stable_sort(employers, {}, [](const auto& entity) {
        return std::tuple(entity->Definition->CitizenTotal, entity->Definition->SortCostWeight, entity->CreationTime);
    });

    for (const auto& employer : employers) {
        DemolishStructureFromTerrain(*employer->TerrainEntity);
        workersToReclaim -= employer->Definition->CitizenTotal;
        if (workersToReclaim <= 0)
            return;
    }
}

bool EntityManager::DestroyEntitiesOnTerrainWithoutRebuildingDomain(TerrainEntity& terrainEntity, bool isFromHazard) {
    if (!holdsRemovable(terrainEntity))
        return false;
    const Def<EnemyDefinition> enemy = terrainEntity.Structure->EnemyDefinition;
    if (isFromHazard && enemy && enemy->EndsCampaign)
        TerrainManager::Instance().OnHazardDefeatedFriendlyTribe();
    DetachStructureFromTerrain(terrainEntity, /*rebuildDomain=*/false, /*isFromDemolish=*/false);
    return true;
}

bool EntityManager::destroyEntitiesOnTerrain(TerrainEntity& terrainEntity) {
    if (!holdsRemovable(terrainEntity))
        return false;
    DetachStructureFromTerrain(terrainEntity, /*rebuildDomain=*/true, /*isFromDemolish=*/false);
    return true;
}

} // namespace Model
