// Meeting what stands on the island: attacking, pacifying, assisting and exploring ruins.

#include "model/world/EntityManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/world/Battle.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/Payment.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"

#include <algorithm>

namespace Model {

namespace {

Def<EnemyDefinition> enemyOn(const TerrainEntity& tile) {
    return tile.Structure ? tile.Structure->EnemyDefinition : nullptr;
}

// An unknown tile id gives null here, whereas tileOf must return a tile. The refusal checks
// therefore ask this first and call tileOf only after an enemy was found.
Def<EnemyDefinition> enemyOn(int terrainId) {
    const TerrainEntity* tile = TerrainManager::Instance().FindTerrainEntityById(terrainId);
    return tile ? enemyOn(*tile) : nullptr;
}

TerrainEntity& tileOf(int terrainId) {
    return TerrainManager::Instance().GetTerrainEntityById(terrainId);
}

// Seeded by the place and the power, so that the price shown is the price charged.
FastRandom priceGenerator(const TerrainEntity& tile, int64_t power) {
    // Tile (12, 3) gives 12 + 3 * 1000 = 3012, and a power of 500 makes the seed 3512. Only the
    // low 32 bits of the power count, and the sum may wrap, which does no harm to a seed.
    constexpr int SeedsPerRow = 1000;
    return FastRandom(Numeric::WrappingAdd(tile.X + tile.Y * SeedsPerRow, Numeric::Low32(power)));
}

constexpr char CombatResearch[] = "Barracks1";
constexpr char TamingResearch[] = "Taming1";
constexpr char DiplomacyResearch[] = "Diplomacy1";

Refusal because(Refusal::Reasons reason) {
    return {.Reason = reason};
}

Refusal unlessAffordable(const std::vector<ResourceCost>& price) {
    return Client::Instance().Inventory.HasResources(price, 1) ? Refusal{} : because(Refusal::Reasons::CannotAfford);
}

} // namespace

// A tile without an entry and an entry of zero look the same to callers, and the attack check
// treats both as nothing there.
int64_t EntityManager::GetEnemyPowerOnTerrain(int terrainId) const {
    const auto entry = std::ranges::find(enemies, terrainId, &PowerEntry::Key);
    return entry == enemies.end() ? 0 : entry->Value;
}

void EntityManager::setPower(int terrainId, int64_t power) {
    // An existing entry is changed in place and not removed and added again, because the order of
    // the list carries meaning and a weakened enemy must keep its position.
    if (const auto entry = std::ranges::find(enemies, terrainId, &PowerEntry::Key); entry != enemies.end())
        entry->Value = power;
    else
        enemies.push_back({terrainId, power});
}

void EntityManager::removePower(int terrainId) {
    std::erase_if(enemies, [terrainId](const PowerEntry& entry) { return entry.Key == terrainId; });
}

Battle EntityManager::GetBattleOnTerrain(int terrainId) const {
    Inventory& inventory = Client::Instance().Inventory;
    // A snapshot of the troops and the enemy as they are now. It makes no check of its own, so the
    // power may be zero or negative; TryAttackTerrain asks for a refusal before it fights.
    return {inventory.GetTroopCount(), inventory.GetPowerPerTroop(), GetEnemyPowerOnTerrain(terrainId)};
}

Refusal EntityManager::GetAttackRefusal(int terrainId) const {
    const Def<EnemyDefinition> enemy = enemyOn(terrainId);
    const int64_t power = GetEnemyPowerOnTerrain(terrainId);
    // The checks run from what stands on the tile to what the player lacks, and the first that
    // fails is the reason reported. Someone with neither research nor troops is told about the
    // research.
    if (!enemy || enemy->IsAlly() || power == 0)
        return because(Refusal::Reasons::NothingThere);
    if (power < 0)
        return because(Refusal::Reasons::CannotBeFought);
    if (Refusal research = Refusal::UnlessResearched(CombatResearch); !research.IsAllowed())
        return research;
    if (Client::Instance().Inventory.GetTroopPower() <= 0)
        return because(Refusal::Reasons::NoTroops);
    return {};
}

bool EntityManager::TryAttackTerrain(int terrainId, int64_t& enemyDelta, int64_t& playerDelta) {
    // Set before the refusal check, so a refused attack reports zero for both and not whatever the
    // caller had in them.
    enemyDelta = playerDelta = 0;
    if (!GetAttackRefusal(terrainId).IsAllowed())
        return false;
    // Read before the fight, because the loss branch subtracts the damage from this starting
    // value.
    const int64_t power = GetEnemyPowerOnTerrain(terrainId);

    TerrainEntity& tile = TerrainManager::Instance().GetTerrainEntityById(terrainId);
    // Holds the definition beyond the removal of the enemy, since the results event below still
    // needs it once the tile has been cleared.
    const Def<EnemyDefinition> enemy = enemyOn(tile);
    EventManager::Instance().Raise(CombatStartedEvent{.Definition = enemy});

    Client& client = Client::Instance();
    // The draws come from the shared ViewRandom, so the same fight can end differently on another
    // try, unlike the prices, which are seeded by tile and power.
    const BattleOutcome outcome =
        GetBattleOnTerrain(terrainId).Fight([&client] { return client.ViewRandom.NextDouble(); });
    enemyDelta = outcome.EnemyPowerDestroyed;
    playerDelta = outcome.TroopPowerLost;

    // A victory clears the tile, and a defeat keeps the damage done: an enemy of 500 that loses
    // 120 stays with 380, so repeated attacks wear it down. The changed power also changes its
    // pacify price.
    if (outcome.PlayerWon)
        removeDefeatedEnemyFromTerrain(tile, /*wasPacified=*/false);
    else if (enemyDelta > 0)
        setPower(terrainId, power - enemyDelta);
    // This stands outside the branches above, so troops lost are taken away after a victory as
    // well as after a defeat.
    if (outcome.TroopsLost > 0)
        client.Inventory.SubtractResource(ResourceIds::Swordman, outcome.TroopsLost);

    EventManager::Instance().Raise(CombatResultsEvent{.EnemyDefinition = enemy,
        .PlayerTroopsLost = outcome.TroopsLost,
        .EnemyTroopsDefeated = outcome.EnemyPowerDestroyed,
        .PlayerWon = outcome.PlayerWon});
    client.QueueSave();
    return outcome.PlayerWon;
}

void EntityManager::removeDefeatedEnemyFromTerrain(TerrainEntity& terrainEntity, bool wasPacified) {
    // The definition must be fetched before the tile is cleared, as it decides the counters, the
    // conversion and the event that follow.
    const Def<EnemyDefinition> enemy = enemyOn(terrainEntity);
    destroyEntitiesOnTerrain(terrainEntity);

    // Only the type Base counts as a base. Everything else that is beaten or pacified, animals
    // included, goes to the enemy counters.
    if (enemy->EnemyTypeEnum == EnemyTypes::Base) {
        ++saveData.DefeatedBases;
        if (wasPacified)
            ++saveData.DefeatedBasesWithDiplomacy;
        // The old base is gone by now, so its tile can take the new building, which is placed at
        // no cost and belongs to the player. An empty id leaves the tile without one.
        if (!enemy->ConvertToId.empty())
            AttachStructureToTerrain(
                terrainEntity, StructureDatabase::Instance().GetDefinitionById(enemy->ConvertToId), Domain::Player);
    } else {
        ++saveData.DefeatedEnemies;
        if (wasPacified)
            ++saveData.DefeatedEnemiesWithPacify;
    }
    // Raised for pacified enemies as well, and only after the counters and the tile have been
    // updated, so listeners see the final state.
    EventManager::Instance().Raise(CombatVictoryEvent{.Definition = enemy});
}

std::vector<ResourceCost> EntityManager::GetPacifyCostOnTerrain(const TerrainEntity& terrainEntity) const {
    const Def<EnemyDefinition> enemy = enemyOn(terrainEntity);
    if (!enemy)
        return {};
    const int64_t power = GetEnemyPowerOnTerrain(terrainEntity.Id);
    // A fresh generator is made on every call, so asking for the price any number of times does
    // not change it. It moves only with the power, the reductions, the island or the settings
    // behind them.
    FastRandom random = priceGenerator(terrainEntity, power);
    const OstrelProgressionManager& progression = OstrelProgressionManager::Instance();
    return enemy->GetPacifistCost(random, power, progression.GetTamingCostReduction(),
        progression.GetDiplomacyCostReduction(), TerrainManager::Instance().Info.IslandNumber);
}

Refusal EntityManager::GetPacifyRefusal(int terrainId) const {
    const Def<EnemyDefinition> enemy = enemyOn(terrainId);
    if (!enemy || enemy->IsAlly())
        return because(Refusal::Reasons::NothingThere);
    if (GetEnemyPowerOnTerrain(terrainId) < 0)
        return because(Refusal::Reasons::CannotBeReasonedWith);
    const bool isAnimal = enemy->EnemyTypeEnum == EnemyTypes::Animal;
    // Animals need the taming research and all others the diplomacy research, matching the
    // reduction that GetPacifistCost applies to them.
    if (Refusal research = Refusal::UnlessResearched(isAnimal ? TamingResearch : DiplomacyResearch);
        !research.IsAllowed())
        return research;
    // Affordability comes last because working out the price needs the tile, which is known to
    // exist once an enemy was found on it.
    return unlessAffordable(GetPacifyCostOnTerrain(tileOf(terrainId)));
}

bool EntityManager::TryPacifyTerrain(int terrainId) {
    if (!GetPacifyRefusal(terrainId).IsAllowed())
        return false;
    TerrainEntity& tile = tileOf(terrainId);
    const Def<EnemyDefinition> enemy = enemyOn(tile);
    // The power is read before the removal, while the enemy still has its entry, so that the event
    // can report how much was won over peacefully.
    const int64_t power = GetEnemyPowerOnTerrain(terrainId);
    // Payment comes before any change to the island, so a failed payment leaves the enemy standing
    // and raises no event.
    if (!TryPay(GetPacifyCostOnTerrain(tile)))
        return false;

    // Listeners get the results while the enemy is still on its tile, and the victory event
    // afterwards. A won attack raises the two in the opposite order.
    EventManager::Instance().Raise(
        CombatResultsEvent{.EnemyDefinition = enemy, .EnemyTroopsPeacefullyDefeated = power, .PlayerWon = true});
    removeDefeatedEnemyFromTerrain(tile, /*wasPacified=*/true);
    Client::Instance().QueueSave();
    return true;
}

std::vector<ResourceCost> EntityManager::GetAssistCostOnTerrain(const TerrainEntity& terrainEntity) const {
    const Def<EnemyDefinition> ally = enemyOn(terrainEntity);
    if (!ally)
        return {};
    const int64_t power = GetEnemyPowerOnTerrain(terrainEntity.Id);
    // Uses the same seeding as the pacify price, so the list shown in advance matches the one
    // charged while the power stays the same.
    FastRandom random = priceGenerator(terrainEntity, power);
    return ally->GetAssistCost(random, power, TerrainManager::Instance().Info.IslandNumber);
}

Refusal EntityManager::GetAssistRefusal(int terrainId) const {
    const Def<EnemyDefinition> ally = enemyOn(terrainId);
    // Zombies may have taken the tile since its dialog opened.
    if (!ally || !ally->IsAlly())
        return because(Refusal::Reasons::NothingThere);
    return unlessAffordable(GetAssistCostOnTerrain(tileOf(terrainId)));
}

bool EntityManager::TryAssistTerrain(int terrainId) {
    if (!GetAssistRefusal(terrainId).IsAllowed())
        return false;
    TerrainEntity& tile = tileOf(terrainId);
    // Kept in a local handle because both branches below may remove the ally from its tile, while
    // the event at the end still refers to it.
    const Def<EnemyDefinition> ally = enemyOn(tile);
    if (!TryPay(GetAssistCostOnTerrain(tile)))
        return false;

    if (ally->EnemyTypeEnum == EnemyTypes::FriendlyConstruction) {
        completeConstruction(tile, *ally);
    } else {
        // The rescued tribe leaves the island.
        for (const auto& entity : GetStructuresInDomain(ally->DomainId))
            destroyEntitiesOnTerrain(*entity->TerrainEntity);
    }
    EventManager::Instance().Raise(AssistResultsEvent{.EnemyDefinition = ally, .TerrainEntity = &tile});
    Client::Instance().QueueSave();
    return true;
}

void EntityManager::completeConstruction(TerrainEntity& terrainEntity, const EnemyDefinition& site) {
    const EnemyDatabase& database = EnemyDatabase::Instance();
    // The stage must be read before the site is replaced, while its power is still recorded. A
    // power of 2,000,345 gives stage 2 and so looks up FriendlyMonument2.
    const int64_t stage = GetEnemyPowerOnTerrain(terrainEntity.Id) / EnemyDefinition::PowerPerAssistStage;
    // If the lookup gives null, the site stays as it is.
    if (const auto monument = database.GetDefinitionById(fmt::format("FriendlyMonument{}", stage)))
        replaceAssistedEnemyOnTerrain(terrainEntity, monument);

    // The finished site has been replaced by now and no longer counts. Only when the tribe's
    // domain has no construction site left do the friendly bases turn into their helped form.
    if (GetEnemiesByTypeCount(database.GetDefinitionById("FriendlyConstruction"), site.DomainId) == 0)
        for (const auto& base : GetEnemyStructuresByType(EnemyTypes::FriendlyBase))
            replaceAssistedEnemyOnTerrain(*base->TerrainEntity, database.GetDefinitionById("FriendlyBaseHelped"));
}

// The land goes over to what replaces the tribe's building. Sharing it out while the tile stands empty would let
// the neighbours' town halls take the tribe's land, and the tile itself.
void EntityManager::replaceAssistedEnemyOnTerrain(
    TerrainEntity& terrainEntity, const Def<EnemyDefinition>& newBuilding) {
    DetachStructureFromTerrain(terrainEntity, /*rebuildDomain=*/false, /*isFromDemolish=*/false);
    AttachAllyToTerrain(terrainEntity, newBuilding, TerrainManager::Instance().Info.IslandNumber);
    reclaimDomains();
}

bool EntityManager::TryExploreRuins(int terrainId) {
    TerrainEntity& tile = TerrainManager::Instance().GetTerrainEntityById(terrainId);
    if (!tile.Structure || !tile.Structure->Definition->IsRuins)
        return false;

    // Exploring is free and takes the ruins off the tile, so the same ruins cannot be explored
    // twice. The event follows the removal, and listeners find the tile already cleared.
    destroyEntitiesOnTerrain(tile);
    EventManager::Instance().Raise(RuinsExploredEvent{});
    Client::Instance().QueueSave();
    return true;
}

} // namespace Model
