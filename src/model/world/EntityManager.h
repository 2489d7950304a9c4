#pragma once

#include "core/data/Def.h"
#include "core/util/Singleton.h"
#include "model/economy/resources/ResourceCost.h"
#include "model/world/AirshipFillInfo.h"
#include "model/world/Quote.h"
#include "model/world/Refusal.h"
#include "model/world/StructureEntity.h"
#include "model/world/WorldTypes.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Model {

struct Battle;
struct GameStatePostLoadEvent;
struct GameStateSaveEvent;
class ProductionTick;
struct ZombieSpreadData;

using StructureList = std::vector<std::shared_ptr<StructureEntity>>;

// Owns everything that stands on the island, and the rules for building, fighting and removing it.
// Every Try operation that refuses changes nothing; only a lost attack costs something.
class EntityManager : public Singleton<EntityManager> {
public:
    // The distance to the nearest base when the player has none.
    static constexpr int NoBaseDistance = 999'999;

    EntityManager();
    ~EntityManager();

    // Clearing keeps the counters, which run over the whole campaign.
    void ClearState();
    void ClearStateForNewGame() { ClearState(); }
    void StartNewCampaign();
    // Nothing on the island sends notifications.
    void ScheduleLocalNotes() {}

    // Building.
    bool TryAttachStructureToTerrain(TerrainEntity& terrainEntity, const Def<StructureDefinition>& definition);
    bool TryUpgradeStructureOnTerrain(TerrainEntity& terrainEntity);
    // What taking the building on the tile up a level costs, after the upgrade reduction, and why it cannot go up now:
    // there is none above it, it stands on no one's land, the research is missing or the price cannot be paid.
    Quote QuoteUpgrade(const TerrainEntity& terrainEntity) const;
    // What the next buildCount buildings cost together, and whether the player can pay for them all. Building them
    // one by one charges the same in all.
    Quote QuoteBuild(const StructureDefinition& structure, int64_t buildCount) const;
    // What the next buildCount buildings cost together, with every reduction. Each domain generator owned doubles it,
    // and the first is free.
    std::vector<ResourceCost> GetBuildPrice(const StructureDefinition& structure, int64_t buildCount) const;
    // The same before the cost multiplier: the list that a build announces as spent. A building whose price does not
    // grow lists its own costs, whatever the count.
    std::vector<ResourceCost> GetProgressiveCost(const StructureDefinition& structure, int64_t buildCount) const;
    void RebuildMaxResources();

    // Placing at no cost. A null definition places nothing; whatever stood on the tile is removed.
    void AttachStructureToTerrain(
        TerrainEntity& terrainEntity, const Def<StructureDefinition>& definition, int domainId);
    void AttachEnemyToTerrain(TerrainEntity& terrainEntity, const Def<EnemyDefinition>& definition, int islandNumber);
    void AttachEnemyToTerrainWithPower(
        TerrainEntity& terrainEntity, const Def<EnemyDefinition>& definition, int64_t enemyPower);
    void AttachAllyToTerrain(TerrainEntity& terrainEntity, const Def<EnemyDefinition>& definition, int islandNumber);

    // Runs that many seconds of production in one step.
    void ProcessUpdates(int64_t updatesToProcess);

    // Encounters. Power is 0 where no enemy or ally stands, and negative for zombies, which cannot be beaten.
    int64_t GetEnemyPowerOnTerrain(int terrainId) const;
    // The fight that an attack on the tile would be now.
    Battle GetBattleOnTerrain(int terrainId) const;
    // True on victory. The deltas are the enemy power destroyed and the troop power lost.
    bool TryAttackTerrain(int terrainId, int64_t& enemyDelta, int64_t& playerDelta);
    bool TryPacifyTerrain(int terrainId);
    bool TryAssistTerrain(int terrainId);
    bool TryExploreRuins(int terrainId);
    // What the two operations above would charge; the same list until the power on the tile changes.
    std::vector<ResourceCost> GetPacifyCostOnTerrain(const TerrainEntity& terrainEntity) const;
    std::vector<ResourceCost> GetAssistCostOnTerrain(const TerrainEntity& terrainEntity) const;
    // What stops the player from attacking, pacifying or assisting there now. The Try operations refuse for it.
    Refusal GetAttackRefusal(int terrainId) const;
    Refusal GetPacifyRefusal(int terrainId) const;
    Refusal GetAssistRefusal(int terrainId) const;

    // What pulling down a list of buildings together means for the player.
    struct DemolitionPlan {
        Model::Refusal Refusal;
        // What is still standing and the player's to pull down, in the order listed.
        StructureList Standing;
        bool TakesLand = false;
        bool LosesWorkers = false;
    };
    // What stands on the player's land can be pulled down, ruins too, but never an enemy or a tribe.
    Refusal GetDemolitionRefusal(const TerrainEntity& terrainEntity) const;
    // Refused when it would take the last building that holds land. Otherwise says whether land, or citizens at work
    // with nowhere left to live, go with the list.
    DemolitionPlan PlanDemolition(const StructureList& structures) const;

    // Removal. Losing land or housing demolishes further buildings in turn.
    void DemolishStructureFromTerrain(TerrainEntity& terrainEntity);
    void DetachStructureFromTerrain(TerrainEntity& terrainEntity, bool rebuildDomain, bool isFromDemolish);
    void DemolishStructuresToReclaimWorkers(int64_t workersToReclaim);
    bool DestroyEntitiesOnTerrainWithoutRebuildingDomain(TerrainEntity& terrainEntity, bool isFromHazard);

    // Hazards.
    void HandleFloodedTerrain(TerrainEntity& terrainEntity);
    void HandleLavaTerrain(TerrainEntity& terrainEntity);
    void HandleZombieSpawn(ZombieSpreadData& zombieSpreadData, int terrainId);
    void HandleZombieUpgrade(ZombieSpreadData& zombieSpreadData, int terrainId);
    void HandleZombieBarricadeDamage(ZombieSpreadData& zombieSpreadData, int terrainId);

    // Campaign counters.
    int DefeatedBasesCount() const { return saveData.DefeatedBases; }
    int DefeatedBasesWithDiplomacyCount() const { return saveData.DefeatedBasesWithDiplomacy; }
    int TotalBasesCount() const { return saveData.TotalBases; }
    int DefeatedEnemyCount() const { return saveData.DefeatedEnemies; }
    int DefeatedEnemyWithPacifyCount() const { return saveData.DefeatedEnemiesWithPacify; }
    int TotalEnemyCount() const { return saveData.TotalEnemies; }
    int TotalWildlifeCount() const { return saveData.TotalWildlife; }
    int TotalRuinsCount() const { return saveData.TotalRuins; }

    // Queries. Lists come in the order the entities were placed; a null definition matches nothing.
    const StructureList& GetAllStructures() const { return structures; }
    StructureList GetEnemyStructuresByType(EnemyTypes enemyType) const;
    StructureList GetStructuresInDomain(int domainId) const;
    StructureList GetAllDomainGeneratingBuildingsInDomain(int domainId) const;
    int GetEnemiesByTypeCount(const Def<EnemyDefinition>& enemyDefinition, int domain) const;
    int GetStructuresOwnedByTypeCount(const Def<StructureDefinition>& structure) const;
    int GetDomainBuildingsOwnedCount() const;
    int64_t GetKnowledgeProductionFromAllOwnedBuildings() const;
    bool HasStructureByType(const Def<StructureDefinition>& structure, int domainId) const;
    bool HasActiveEnemies() const;
    bool HasActiveEnemyBases() const;
    int GetClosestBaseDistanceToTerrainEntity(const TerrainEntity& terrainEntity) const;
    TerrainEntity* TryGetOldestOwnedBaseLocation() const;
    // Empty when the player has no airship.
    std::optional<AirshipFillInfo> GetAirshipFillInfo() const;

    // The entities as the place lists of a map file.
    std::string GetStructuresForMapDump() const;
    std::string GetRuinsForMapDump() const;
    std::string GetEnemiesForMapDump() const;
    std::string GetAlliesForMapDump() const;

    struct SaveDataContainer {
        int TotalBases = 0;
        int TotalAllyBases = 0;
        int DefeatedBases = 0;
        int DefeatedBasesWithDiplomacy = 0;
        int TotalEnemies = 0;
        int DefeatedEnemies = 0;
        int DefeatedEnemiesWithPacify = 0;
        int TotalWildlife = 0;
        int TotalRuins = 0;
        std::string Structures;
        std::string Enemies;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (),
            (TotalBases, TotalAllyBases, DefeatedBases, DefeatedBasesWithDiplomacy, TotalEnemies, DefeatedEnemies,
                DefeatedEnemiesWithPacify, TotalWildlife, TotalRuins, Structures, Enemies),
            (), ())
    };

private:
    // The remaining power (Value) of the enemy or ally on a tile (Key).
    struct PowerEntry {
        int Key = 0;
        int64_t Value = 0;
        BOOST_DESCRIBE_CLASS(PowerEntry, (), (Key, Value), (), ())
    };

    void onSaveGameState(const GameStateSaveEvent& e);
    void onPostLoadGameState(const GameStatePostLoadEvent& e);

    void place(std::shared_ptr<StructureEntity> entity, TerrainEntity& terrainEntity);
    void placeWithPower(
        const Def<EnemyDefinition>& definition, TerrainEntity& terrainEntity, int64_t power, bool canOverrideDomain);
    int countOwned(const StructureDefinition* structure) const;
    static double buildCostFactor(const StructureDefinition& structure);
    std::vector<ResourceCost> priceOf(const StructureDefinition& structure, int64_t buildCount, double factor) const;

    void setPower(int terrainId, int64_t power);
    void removePower(int terrainId);
    void removeDefeatedEnemyFromTerrain(TerrainEntity& terrainEntity, bool wasPacified);
    void completeConstruction(TerrainEntity& terrainEntity, const EnemyDefinition& site);
    void replaceAssistedEnemyOnTerrain(TerrainEntity& terrainEntity, const Def<EnemyDefinition>& newBuilding);

    bool destroyEntitiesOnTerrain(TerrainEntity& terrainEntity);
    void reclaimDomains();

    StructureList structures;
    // In the order placed, which decides who gets freed land that two can reach.
    std::vector<PowerEntry> enemies;
    SaveDataContainer saveData;
    std::unique_ptr<ProductionTick> production;
};

} // namespace Model
