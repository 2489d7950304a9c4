// Taking things off tiles, and the demolitions that follow from lost land and lost housing.

#include "model/world/EntityManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/StructureDefinition.h"
#include "model/world/TerrainManager.h"

#include <algorithm>
#include <tuple>

namespace Model {

namespace {

// A structure already on its way out counts as absent. This stops a removal that is triggered
// again from within itself, by a listener or by the loss of land.
bool holdsRemovable(const TerrainEntity& tile) {
    return tile.Structure && !tile.Structure->IsBeingRemoved;
}

// Has to be read while the entity is still on its tile, since the tile's domain decides which
// radius applies. Player buildings claim their total radius, others the plain one of their
// definition.
int claimedRadius(const StructureEntity& entity) {
    if (entity.EnemyDefinition)
        return entity.EnemyDefinition->DomainRadius;
    const bool isPlayers = entity.TerrainEntity->DomainId == Domain::Player;
    return isPlayers ? entity.Definition->TotalDomainRadius() : entity.Definition->DomainRadius;
}

// The addresses are compared because the tile may have been built on again since: a new occupant
// there does not bring the old entity back.
bool hasGone(const StructureEntity& entity) {
    return !entity.TerrainEntity || entity.TerrainEntity->Structure.get() != &entity;
}

// The extra is added for each Citizen entry. With an extra of 2, houses for 5 and 8 make 7 + 10 =
// 17. The additions saturate, so huge amounts stop at the limit and do not wrap round.
int64_t citizensHousedIn(const StructureList& structures) {
    const int64_t extraPerHouse = OstrelProgressionManager::Instance().GetExtraCitizensPerHouse();
    int64_t total = 0;
    for (const auto& structure : structures)
        for (const auto& [type, amount] : structure->Definition->IncreaseMaxList)
            if (type == ResourceTypes::Citizen)
                total = Numeric::SaturatingAdd(total, Numeric::SaturatingAdd(extraPerHouse, amount));
    return total;
}

} // namespace

// An empty tile and a structure already being removed are refused as NotOwned too.
Refusal EntityManager::GetDemolitionRefusal(const TerrainEntity& terrainEntity) const {
    const auto& entity = terrainEntity.Structure;
    // Ruins on the player's land may be cleared too; enemies and tribes may not, whatever land they stand on.
    const bool isOnOwnLand =
        entity && !entity->IsBeingRemoved && !entity->EnemyDefinition && terrainEntity.DomainId == Domain::Player;
    return isOnOwnLand ? Refusal{} : Refusal{.Reason = Refusal::Reasons::NotOwned};
}

// Changes nothing in the world. Entries of the given list that have since gone or may not be
// demolished are dropped, and the rest of the plan is judged on what remains.
EntityManager::DemolitionPlan EntityManager::PlanDemolition(const StructureList& structures) const {
    DemolitionPlan plan;
    for (const auto& structure : structures)
        if (!hasGone(*structure) && GetDemolitionRefusal(*structure->TerrainEntity).IsAllowed())
            plan.Standing.push_back(structure);

    const auto bases = std::ranges::count_if(
        plan.Standing, [](const auto& structure) { return structure->Definition->IsDomainGenerator; });
    // With two bases owned, choosing both is refused but choosing one is not. Plans without a base
    // skip the test, even when the player owns none.
    if (bases > 0 && GetDomainBuildingsOwnedCount() <= bases)
        plan.Refusal.Reason = Refusal::Reasons::LastBase;
    plan.TakesLand = bases > 0;
    // Housing for 17 against a Citizen value of 12 loses workers; exactly 17 would not.
    plan.LosesWorkers =
        citizensHousedIn(plan.Standing) > Client::Instance().Inventory.GetResourceInfo(ResourceIds::Citizen).Value();
    return plan;
}

// The player's way of removing a building: it hands back the citizens employed there, which a
// plain detach does not do.
void EntityManager::DemolishStructureFromTerrain(TerrainEntity& terrainEntity) {
    if (!holdsRemovable(terrainEntity))
        return;

    // Kept now because the tile lets go of the structure below, while the event still needs the
    // definition.
    const Def<StructureDefinition> old = terrainEntity.Structure->Definition;
    if (old->CitizenTotal > 0)
        Client::Instance().Inventory.AddResource(ResourceIds::Citizen, old->CitizenTotal);
    DetachStructureFromTerrain(terrainEntity, /*rebuildDomain=*/true, /*isFromDemolish=*/true);
    EventManager::Instance().Raise(StructureDemolishedEvent{.TerrainEntity = &terrainEntity, .OldStructure = old});
}

// All removals end up here. The entity leaves the tile, the list and the power entries first; only
// then is its land released and shared out again, which may demolish buildings left outside the
// player's domain.
void EntityManager::DetachStructureFromTerrain(TerrainEntity& terrainEntity, bool rebuildDomain, bool isFromDemolish) {
    if (!holdsRemovable(terrainEntity))
        return;
    // A copy of the pointer, not a reference: the tile and the list both give up theirs below, and
    // the entity must outlive that.
    const auto entity = terrainEntity.Structure;
    // Set before anything else happens, so that a nested call for this tile returns at once.
    entity->IsBeingRemoved = true;

    const int radius = claimedRadius(*entity);
    const bool playerLosesLand = terrainEntity.DomainId == Domain::Player && radius >= 1;
    // Taken before the land is released, because afterwards the buildings that lost their ground
    // could no longer be found by domain.
    const StructureList atRisk = playerLosesLand ? GetStructuresInDomain(Domain::Player) : StructureList{};

    terrainEntity.DetachStructure(isFromDemolish);
    // Must come before reclaimDomains, which walks this list and would give a removed base its
    // land back.
    std::erase(structures, entity);
    // Also needed before reclaimDomains: it expects an enemy or ally on the tile of every power
    // entry.
    removePower(terrainEntity.Id);
    EventManager::Instance().Raise(TerrainOccupantChangedEvent{.TerrainEntity = &terrainEntity});
    if (radius == 0)
        return;

    TerrainManager::Instance().ReleaseDomain(terrainEntity.X, terrainEntity.Y, radius, terrainEntity.DomainId);
    // Land lost by the player forces this even when the caller asked for no rebuild. A second base
    // may still cover the same tiles, and buildings there must be back in the domain before they
    // are judged below.
    if (rebuildDomain || playerLosesLand)
        reclaimDomains();
    for (const auto& building : atRisk)
        if (building->TerrainEntity->DomainId != Domain::Player)
            DemolishStructureFromTerrain(*building->TerrainEntity);
}

// Freed land goes to the enemies and allies that reach it first, and only then to the player.
void EntityManager::reclaimDomains() {
    TerrainManager& terrain = TerrainManager::Instance();
    // The entries are keyed by tile id and include allies, since placeWithPower sets a power for
    // both.
    for (const PowerEntry& entry : enemies) {
        const TerrainEntity& tile = terrain.GetTerrainEntityById(entry.Key);
        const EnemyDefinition& enemy = *tile.Structure->EnemyDefinition;
        // Nothing is overridden in either loop, so the order of the calls settles who gets land
        // that several could claim.
        terrain.UpdateDomain(tile.X, tile.Y, enemy.DomainRadius, enemy.DomainId, /*canOverrideDomain=*/false);
    }
    for (const auto& entity : structures)
        if (entity->Definition->IsDomainGenerator)
            terrain.UpdateDomain(entity->TerrainEntity->X, entity->TerrainEntity->Y,
                entity->Definition->TotalDomainRadius(), Domain::Player, /*canOverrideDomain=*/false);
}

// Takes whole buildings until the citizens they employed cover the request. For 5 workers and
// employers of 2, 2 and 4, all three go, as the first two free only 4.
void EntityManager::DemolishStructuresToReclaimWorkers(int64_t workersToReclaim) {
    StructureList employers = GetStructuresInDomain(Domain::Player);
    // Buildings that employ nobody would be lost without freeing a worker.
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
    // Read before the detach, while the tile still holds its occupant.
    const Def<EnemyDefinition> enemy = terrainEntity.Structure->EnemyDefinition;
    if (isFromHazard && enemy && enemy->EndsCampaign)
        TerrainManager::Instance().OnHazardDefeatedFriendlyTribe();
    // Passing false skips the rebuild only for occupants other than the player's: where the player
    // loses land, DetachStructureFromTerrain rebuilds anyway.
    DetachStructureFromTerrain(terrainEntity, /*rebuildDomain=*/false, /*isFromDemolish=*/false);
    return true;
}

// Clears a tile for a new occupant, with the land shared out again at once. The result tells place
// whether anything stood there.
bool EntityManager::destroyEntitiesOnTerrain(TerrainEntity& terrainEntity) {
    if (!holdsRemovable(terrainEntity))
        return false;
    DetachStructureFromTerrain(terrainEntity, /*rebuildDomain=*/true, /*isFromDemolish=*/false);
    return true;
}

} // namespace Model
