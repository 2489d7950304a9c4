// Sight and domains: the two things that spread over the tiles around a point.

#include "model/world/TerrainManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/world/EntityManager.h"
#include "model/world/Payment.h"

namespace Model {

namespace {

// How many rings beyond the edge of sight show as its border.
constexpr int BorderRings = 2;
constexpr char ScoutingResearch[] = "Scouting1";

} // namespace

// Visits each tile within reach once, depth first through the four grid neighbours: south, east, north, west.
// That is the order in which listeners hear of the changes.
template <typename Visit>
void TerrainManager::fillAround(int x, int y, int maxDistance, Visit visit) {
    // Throws when there is no tile at the centre, before anything has been visited.
    TerrainEntity& source = GetTerrainEntityAt(x, y);
    std::bitset<MaxTileCount> processedTerrain;
    std::vector<TerrainEntity*> pending{&source};
    while (!pending.empty()) {
        TerrainEntity* tile = pending.back();
        pending.pop_back();
        // A tile can be pushed by several neighbours before its turn comes, so repeats are dropped
        // when they are popped. Null stands for a neighbour that does not exist.
        if (!tile || processedTerrain[static_cast<size_t>(tile->Id)])
            continue;
        processedTerrain.set(static_cast<size_t>(tile->Id));

        const int distance = source.DistanceTo(*tile);
        // A tile out of reach is marked but adds no neighbours, which is what ends the fill. Tiles
        // in reach that are cut off by missing ones are not visited.
        if (distance > maxDistance)
            continue;
        visit(*tile, distance);
        // Last in, first out.
        pending.insert(
            pending.end(), {FindTerrainEntityAt(tile->X - 1, tile->Y), FindTerrainEntityAt(tile->X, tile->Y + 1),
                               FindTerrainEntityAt(tile->X + 1, tile->Y), FindTerrainEntityAt(tile->X, tile->Y - 1)});
    }
}

void TerrainManager::UpdateExploredVisibility(int x, int y, int radius) {
    if (radius <= 0)
        return;
    // With radius 3 the fill reaches distance 5: 0 to 2 become explored, 3 discovered, and 4 and 5
    // border. The saturating sum keeps a huge radius from overflowing, and tiles already seen
    // better stay as they are.
    fillAround(x, y, Numeric::SaturatingAdd(radius, BorderRings), [radius](TerrainEntity& tile, int distance) {
        if (distance < radius)
            tile.TryUpgradeVisibleState(VisibleStates::Explored);
        else
            tile.TryUpgradeVisibleState(
                distance == radius ? VisibleStates::Discovered : VisibleStates::UndiscoveredBorder);
    });
}

void TerrainManager::scoutTerrain(const TerrainEntity& terrainEntity) {
    // Costs nothing by itself. TryScoutingTerrain pays beforehand, and the zombie hazard uses this
    // to show its first spawner for free.
    UpdateExploredVisibility(terrainEntity.X, terrainEntity.Y, Client::Instance().Inventory.GetScoutRadius());
}

int64_t TerrainManager::GetScoutingCost(int distance) const {
    return Numeric::Scale(Client::Instance().CurrentVariables->GetScoutingCost(distance),
        OstrelProgressionManager::Instance().GetScoutingCostReduction());
}

std::vector<ResourceCost> TerrainManager::GetScoutingPrice(const TerrainEntity& terrainEntity) const {
    // The price follows the distance to the closest base, so it is worked out anew on each call.
    // The same amount is charged in both resources.
    const int64_t amount =
        GetScoutingCost(EntityManager::Instance().GetClosestBaseDistanceToTerrainEntity(terrainEntity));
    const ResourceDatabase& resources = ResourceDatabase::Instance();
    return {{resources.GetDefinitionById(ResourceIds::Wood), amount},
        {resources.GetDefinitionById(ResourceIds::Food), amount}};
}

Refusal TerrainManager::GetScoutingRefusal(const TerrainEntity& terrainEntity) const {
    // The order decides which reason the player gets when several apply: sight, then research,
    // then price. An explored tile is turned away here just like a hidden one.
    if (terrainEntity.VisibleState != VisibleStates::Discovered)
        return {.Reason = Refusal::Reasons::NothingThere};
    if (Refusal research = Refusal::UnlessResearched(ScoutingResearch); !research.IsAllowed())
        return research;
    if (!Client::Instance().Inventory.HasResources(GetScoutingPrice(terrainEntity), 1))
        return {.Reason = Refusal::Reasons::CannotAfford};
    return {};
}

bool TerrainManager::TryScoutingTerrain(TerrainEntity& terrainEntity) {
    // The payment comes last in the condition, so a refused tile costs nothing, and nothing after
    // it can turn the scouting down.
    if (!GetScoutingRefusal(terrainEntity).IsAllowed() || !TryPay(GetScoutingPrice(terrainEntity)))
        return false;

    const int distance = EntityManager::Instance().GetClosestBaseDistanceToTerrainEntity(terrainEntity);
    // Sight is raised before the event, so listeners find the tiles already uncovered.
    scoutTerrain(terrainEntity);
    EventManager::Instance().Raise(TerrainScoutedEvent{.Terrain = &terrainEntity, .DistanceFromBase = distance});
    return true;
}

void TerrainManager::UpdateDomain(int x, int y, int radius, int newDomainId, bool canOverrideDomain) {
    if (radius <= 0)
        return;
    // Radius 2 visits distances 0 and 1, at most 7 tiles. A tile that refuses the new owner is
    // skipped, but the fill still goes on through it.
    fillAround(
        x, y, radius - 1, [=](TerrainEntity& tile, int) { tile.TryConquerDomain(newDomainId, canOverrideDomain); });
}

void TerrainManager::ReleaseDomain(int x, int y, int radius, int releaseDomainId) {
    if (radius <= 0)
        return;
    // Reaches one ring further than UpdateDomain: with radius 2, up to 7 tiles can be released and
    // the 12 at distance 2 only raise the event. Inside the radius, tiles of other owners keep
    // them and raise none.
    fillAround(x, y, radius, [=](TerrainEntity& tile, int distance) {
        // The ring just outside keeps its owner, but its outline has to be drawn again.
        if (distance < radius)
            tile.TryReleaseDomain(releaseDomainId);
        else
            EventManager::Instance().Raise(TerrainDomainIdChangedEvent{.X = tile.X, .Y = tile.Y});
    });
}

} // namespace Model
