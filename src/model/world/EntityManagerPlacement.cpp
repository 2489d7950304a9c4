// Putting things on tiles: building, upgrading, and placing enemies and allies.

#include "model/world/EntityManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"

namespace Model {

namespace {

// Null covers an empty tile, unclaimed land and a structure at its last level; QuoteUpgrade
// reports all three as NothingThere.
Def<StructureDefinition> nextLevelOf(const TerrainEntity& terrainEntity) {
    const auto& entity = terrainEntity.Structure;
    if (!entity || terrainEntity.DomainId == Domain::Unclaimed || entity->Definition->UpgradeTo.empty())
        return nullptr;
    return StructureDatabase::Instance().GetDefinitionById(entity->Definition->UpgradeTo);
}

} // namespace

double EntityManager::buildCostFactor(const StructureDefinition& structure) {
    const OstrelProgressionManager& progression = OstrelProgressionManager::Instance();
    return structure.IsTownHall() ? progression.GetTownHallCostReduction() : progression.GetBuildingCostReduction();
}

// Works on a copy of BuildCost, because the definition is shared by every building of that type
// and must keep its listed costs.
std::vector<ResourceCost> EntityManager::priceOf(
    const StructureDefinition& structure, int64_t buildCount, double factor) const {
    // Counting walks the whole structure list, so it is done only when the price depends on it.
    // The count compares addresses, so the definition passed in must be the very object the placed
    // buildings point to, not a copy.
    const int owned = structure.HasProgressiveCost ? countOwned(&structure) : 0;
    std::vector<ResourceCost> price = structure.BuildCost;
    for (ResourceCost& line : price)
        line.Cost = line.PriceFor(buildCount, factor, structure.HasProgressiveCost, owned);
    return price;
}

std::vector<ResourceCost> EntityManager::GetBuildPrice(const StructureDefinition& structure, int64_t buildCount) const {
    return priceOf(structure, buildCount, buildCostFactor(structure));
}

// The price with no reduction applied, as announced in spending events. Without a progressive cost
// the listed BuildCost comes back as it is and buildCount plays no part.
std::vector<ResourceCost> EntityManager::GetProgressiveCost(
    const StructureDefinition& structure, int64_t buildCount) const {
    return structure.HasProgressiveCost ? priceOf(structure, buildCount, /*factor=*/1) : structure.BuildCost;
}

// The price is filled in even when the quote is refused, so a caller can still show it.
Quote EntityManager::QuoteBuild(const StructureDefinition& structure, int64_t buildCount) const {
    Quote quote{.Price = GetBuildPrice(structure, buildCount)};
    // Tested before the inventory, so a count of zero or less is refused as NothingThere whatever
    // the player holds.
    if (buildCount <= 0)
        quote.Refusal.Reason = Refusal::Reasons::NothingThere;
    else if (!Client::Instance().Inventory.HasResources(quote.Price, 1))
        quote.Refusal.Reason = Refusal::Reasons::CannotAfford;
    return quote;
}

// All refusals come before the payment, so a false return means that neither the inventory nor the
// tile has changed.
bool EntityManager::TryAttachStructureToTerrain(
    TerrainEntity& terrainEntity, const Def<StructureDefinition>& definition) {
    // The null test has to come first, as the later tests and the quote dereference the
    // definition.
    if (!definition || terrainEntity.InUse() || !definition->IsValidForDomain(terrainEntity.DomainId))
        return false;

    const Quote quote = QuoteBuild(*definition, 1);
    if (!quote.Refusal.IsAllowed())
        return false;
    Client::Instance().Inventory.SubtractResource(quote.Price, 1);
    // Worked out before the building is placed, since a progressive price depends on how many
    // stand. With two already there it is priced for two; after the attach below the count would
    // be three.
    const std::vector<ResourceCost> listed = GetProgressiveCost(*definition, 1);

    AttachStructureToTerrain(terrainEntity, definition, Domain::Player);
    // Unlike every other payment, this one is announced after what it bought, and at its price before the multiplier,
    // as an upgrade's is.
    EventManager::Instance().Raise(StructureBuiltEvent{.Structure = terrainEntity.Structure});
    EventManager::Instance().Raise(ResourceSpentEvent::For(listed));
    return true;
}

// Upgrades use the target's BuildCost with their own reduction and never the progressive rise,
// hence the fixed count of 1 and owned of 0.
Quote EntityManager::QuoteUpgrade(const TerrainEntity& terrainEntity) const {
    const Def<StructureDefinition> target = nextLevelOf(terrainEntity);
    if (!target)
        return {.Refusal = {.Reason = Refusal::Reasons::NothingThere}};
    const double factor = OstrelProgressionManager::Instance().GetBuildingUpgradeCostReduction();
    Quote quote{.Price = target->BuildCost, .Refusal = Refusal::UnlessResearched(target->RequiredUpgrade)};
    for (ResourceCost& line : quote.Price)
        line.Cost = line.PriceFor(1, factor, /*isProgressive=*/false, /*owned=*/0);
    // Missing research takes precedence: CannotAfford is reported only when nothing else refuses
    // the upgrade.
    if (quote.Refusal.IsAllowed() && !Client::Instance().Inventory.HasResources(quote.Price, 1))
        quote.Refusal.Reason = Refusal::Reasons::CannotAfford;
    return quote;
}

// An allowed quote proves that the tile has a structure and that the structure has a next level,
// so neither pointer is tested again here.
bool EntityManager::TryUpgradeStructureOnTerrain(TerrainEntity& terrainEntity) {
    const Quote quote = QuoteUpgrade(terrainEntity);
    if (!quote.Refusal.IsAllowed())
        return false;
    const auto entity = terrainEntity.Structure;
    // Kept before Upgrade runs, because the event afterwards has to name the level that was
    // replaced.
    const Def<StructureDefinition> old = entity->Definition;
    const Def<StructureDefinition> target = nextLevelOf(terrainEntity);
    Client::Instance().Inventory.SubtractResource(quote.Price, 1);
    // Announces the listed cost, while the inventory has paid the reduced one from the quote.
    EventManager::Instance().Raise(ResourceSpentEvent::For(target->BuildCost));

    // The same entity is upgraded in place, so its tile and its position in the structure list
    // stay as they are.
    entity->Upgrade(target);
    EventManager::Instance().Raise(StructureUpgradedEvent{.TerrainEntity = &terrainEntity, .OldStructure = old});
    return true;
}

void EntityManager::RebuildMaxResources() {
    Client::Instance().Inventory.RebuildMaxResourceInfoFromStructures(structures);
}

// Places without asking or charging; TryAttachStructureToTerrain does both before calling this. A
// null definition is ignored.
void EntityManager::AttachStructureToTerrain(
    TerrainEntity& terrainEntity, const Def<StructureDefinition>& definition, int domainId) {
    if (!definition)
        return;
    const auto entity =
        std::make_shared<StructureEntity>(Client::Instance().CurrentTicks, terrainEntity.Id, definition);
    // Comes first because it clears any earlier occupant, and with it that occupant's land, before
    // this structure claims its own.
    place(entity, terrainEntity);

    const StructureDefinition& structure = *entity->Definition;
    TerrainManager& terrain = TerrainManager::Instance();
    terrain.UpdateExploredVisibility(terrainEntity.X, terrainEntity.Y, structure.TotalSightRadius());
    terrain.UpdateDomain(
        terrainEntity.X, terrainEntity.Y, structure.TotalDomainRadius(), domainId, /*canOverrideDomain=*/false);
    if (structure.IsRuins)
        ++saveData.TotalRuins;
    // Activation waits until the structure is on its tile and the sight and domain updates have
    // run.
    entity->TryActivateStructure();
}

// Rolls the starting power and passes it on; the version below takes a power that is already
// known.
void EntityManager::AttachEnemyToTerrain(
    TerrainEntity& terrainEntity, const Def<EnemyDefinition>& definition, int islandNumber) {
    if (definition)
        AttachEnemyToTerrainWithPower(
            terrainEntity, definition, definition->GetNewInitialPower(Client::Instance().ViewRandom, islandNumber));
}

void EntityManager::AttachEnemyToTerrainWithPower(
    TerrainEntity& terrainEntity, const Def<EnemyDefinition>& definition, int64_t enemyPower) {
    if (!definition)
        return;
    // Zombies take land from anyone.
    placeWithPower(definition, terrainEntity, enemyPower, /*canOverrideDomain=*/definition->IsZombie());

    // The totals overlap on purpose of the tests: a Base adds to TotalBases alone, a zombie that
    // is neither Base nor Animal adds to nothing, and an Animal that is no zombie adds to both
    // TotalEnemies and TotalWildlife.
    if (definition->EnemyTypeEnum == EnemyTypes::Base)
        ++saveData.TotalBases;
    else if (!definition->IsZombie())
        ++saveData.TotalEnemies;
    if (definition->EnemyTypeEnum == EnemyTypes::Animal)
        ++saveData.TotalWildlife;
}

// Allies share the enemy definitions but draw an assist power and never override a domain. Only a
// FriendlyBase is counted in the totals.
void EntityManager::AttachAllyToTerrain(
    TerrainEntity& terrainEntity, const Def<EnemyDefinition>& definition, int islandNumber) {
    if (!definition)
        return;
    const int power = definition->GetNewInitialAssistPower(Client::Instance().ViewRandom, islandNumber);
    placeWithPower(definition, terrainEntity, power, /*canOverrideDomain=*/false);
    if (definition->EnemyTypeEnum == EnemyTypes::FriendlyBase)
        ++saveData.TotalAllyBases;
}

void EntityManager::placeWithPower(
    const Def<EnemyDefinition>& definition, TerrainEntity& terrainEntity, int64_t power, bool canOverrideDomain) {
    place(std::make_shared<StructureEntity>(Client::Instance().CurrentTicks, terrainEntity.Id, definition),
        terrainEntity);
    // Must follow place: clearing an earlier occupant calls removePower for this same tile id,
    // which would wipe a power set beforehand.
    setPower(terrainEntity.Id, power);
    TerrainManager::Instance().UpdateDomain(
        terrainEntity.X, terrainEntity.Y, definition->DomainRadius, definition->DomainId, canOverrideDomain);
}

// Every structure, enemy and ally enters the world here, which keeps the tile's pointer and the
// structure list in step. DetachStructureFromTerrain is the reverse.
void EntityManager::place(std::shared_ptr<StructureEntity> entity, TerrainEntity& terrainEntity) {
    // The old occupant has to leave first, or it would stay in the list with no tile holding it.
    // True means that something was removed, hence the warning.
    if (destroyEntitiesOnTerrain(terrainEntity))
        Client::LogWarning(fmt::format("EntityManager - tile {} was already in use", terrainEntity.Id));
    terrainEntity.AttachStructure(entity);
    // The pointer is moved from here, so entity must not be used below this line.
    structures.push_back(std::move(entity));
    // Raised once tile and list agree, so a listener that queries the manager finds the new
    // occupant.
    EventManager::Instance().Raise(TerrainOccupantChangedEvent{.TerrainEntity = &terrainEntity});
}

} // namespace Model
