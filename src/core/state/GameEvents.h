#pragma once

#include "core/data/Def.h"
#include "core/state/GameState.h"
#include "core/util/EventManager.h"
#include "model/economy/loot/Loot.h"
#include "model/goals/ObjectiveTypes.h"

#include <string>
#include <vector>

// Everything that the model and the screens announce on the event bus.
namespace Model {

class StructureEntity;
class TerrainEntity;
struct ConsumableDefinition;
struct EnemyDefinition;
struct PlayerSessionData;
struct ResourceCost;
struct ShopDefinition;
struct StructureDefinition;
struct UpgradeDefinition;

// The life of a game.

// A new island is about to be built.
struct GameCreatedEvent : GameEvent {};

struct GameMapGeneratedEvent : GameEvent {};

struct GameStartingEvent : GameEvent {};

struct GameStartedEvent : GameEvent {};

// Play starts with this record from the server.
struct SyncInitialSessionDataEvent : GameEvent {
    const PlayerSessionData& SessionData;
};

// Each manager writes its own part into the record.
struct GameStateSaveEvent : GameEvent {
    Model::GameState& GameState;
};

struct GameStateLoadEvent : GameEvent {
    const Model::GameState& GameState;
};

// Follows the load, once the tiles exist.
struct GameStatePostLoadEvent : GameEvent {
    const Model::GameState& GameState;
};

// This many whole seconds have been processed.
struct ProcessGameUpdateEvent : GameEvent {
    int64_t UpdatesToProcess = 0;
};

// Resources, items and relics.

struct ResourceChangedEvent : GameEvent {};

struct ResourceGenerationEvent : GameEvent {
    int64_t NaturalResources = 0;
    int64_t ManufacturedResources = 0;
    int64_t Troops = 0;
};

struct ResourceSpentEvent : GameEvent {
    int64_t TotalResources = 0;
    int64_t TotalKnowledge = 0;

    // A price that was paid counts as resources, whatever it was paid in.
    static ResourceSpentEvent For(const std::vector<ResourceCost>& costs);
};

struct GemsEarnedEvent : GameEvent {
    int64_t Count = 0;
    bool IsRewardOrPurchased = false;
    bool IsIgnoredForTracking = false;
};

struct ItemCountChangedEvent : GameEvent {};

struct ItemEarnedEvent : GameEvent {
    Def<ConsumableDefinition> Definition;
    bool IsRewardOrPurchased = false;
};

struct ItemUpgradedEvent : GameEvent {
    Def<ConsumableDefinition> Definition;
};

struct ItemUsedEvent : GameEvent {
    Def<ConsumableDefinition> Definition;
};

// The server has accepted the use, and the item has been applied.
struct ItemUsedCompletedEvent : GameEvent {
    Def<ConsumableDefinition> Definition;
};

struct BoostTimeAddedEvent : GameEvent {
    std::string Id;
};

struct BoostTimeEndedEvent : GameEvent {
    std::string Id;
};

struct RelicFoundEvent : GameEvent {};

struct RelicCollectionCompletedEvent : GameEvent {
    std::string Id;
};

// Research.

struct ResearchUnlockedEvent : GameEvent {
    Def<UpgradeDefinition> Definition;
};

struct ResearchStartedEvent : GameEvent {
    Def<UpgradeDefinition> Definition;
};

struct ResearchCompletedEvent : GameEvent {
    Def<UpgradeDefinition> Definition;
};

// A research was granted without cost.
struct ResearchReceivedEvent : GameEvent {
    std::string Id;
};

// Tiles.

// A hazard has changed the tile.
struct TerrainChangedEvent : GameEvent {
    Model::TerrainEntity* TerrainEntity = nullptr;
};

// Something has been put on the tile or taken off it, by whatever road. It comes in the middle of that operation, so
// listeners must leave the island as it is.
struct TerrainOccupantChangedEvent : GameEvent {
    Model::TerrainEntity* TerrainEntity = nullptr;
};

struct TerrainDomainIdChangedEvent : GameEvent {
    int32_t X = 0;
    int32_t Y = 0;
};

struct TerrainVisibleStateChangedEvent : GameEvent {
    Model::TerrainEntity* TerrainEntity = nullptr;
};

// The tile has come out of the fog.
struct TerrainRevealedEvent : GameEvent {
    TerrainEntity* Terrain = nullptr;
};

struct TerrainExploredEvent : GameEvent {
    TerrainEntity* Terrain = nullptr;
};

struct TerrainScoutedEvent : GameEvent {
    TerrainEntity* Terrain = nullptr;
    int64_t DistanceFromBase = 0;
};

// A boost has revealed tiles, listed as x, y, x, y.
struct TerrainShownEvent : GameEvent {
    std::vector<int32_t> Coords;
};

struct TerrainLootSpawnEvent : GameEvent {
    int32_t X = 0;
    int32_t Y = 0;
    std::string ResourceID;
    int64_t Count = 0;
};

// Buildings.

struct StructureUnlockedEvent : GameEvent {
    Def<StructureDefinition> Definition;
};

struct StructureBuiltEvent : GameEvent {
    std::shared_ptr<StructureEntity> Structure;
};

struct StructureUpgradedEvent : GameEvent {
    Model::TerrainEntity* TerrainEntity = nullptr;
    Def<StructureDefinition> OldStructure;
};

struct StructureDemolishedEvent : GameEvent {
    Model::TerrainEntity* TerrainEntity = nullptr;
    Def<StructureDefinition> OldStructure;
};

// Encounters.

struct CombatStartedEvent : GameEvent {
    Def<EnemyDefinition> Definition;
};

struct CombatResultsEvent : GameEvent {
    Def<Model::EnemyDefinition> EnemyDefinition;
    int64_t PlayerTroopsLost = 0;
    int64_t EnemyTroopsPeacefullyDefeated = 0;
    int64_t EnemyTroopsDefeated = 0;
    bool PlayerWon = false;
};

// An enemy, beaten or pacified, has left its tile.
struct CombatVictoryEvent : GameEvent {
    Def<EnemyDefinition> Definition;
};

struct AssistResultsEvent : GameEvent {
    Def<Model::EnemyDefinition> EnemyDefinition;
    Model::TerrainEntity* TerrainEntity = nullptr;
};

struct RuinsExploredEvent : GameEvent {};

// Objectives.

struct MapObjectiveCompletedEvent : GameEvent {
    MapObjectiveTypes MapObjectiveType{};
    bool HasAllObjectivesCompleted = false;
};

struct CampaignObjectiveCompletedEvent : GameEvent {
    CampaignObjectiveTypes WinningConditionType{};
};

// Never raised.
struct GameWonEvent : GameEvent {};

// Never raised.
struct WinningConditionFailedEvent : GameEvent {
    CampaignObjectiveTypes WinningConditionType{};
};

// The tutorial, and what the screens tell it.

struct TutorialStartedEvent : GameEvent {
    std::string TutorialId;
    int32_t Part = 0;
};

struct TutorialAdvancedEvent : GameEvent {
    std::string TutorialId;
    int32_t Part = 0;
};

struct TutorialCompletedEvent : GameEvent {
    std::string TutorialId;
    int32_t Part = 0;
};

// Play starts with a tutorial under way.
struct TutorialContinuedEvent : GameEvent {
    std::string TutorialId;
    int32_t Part = 0;
};

struct DialogOpenedEvent : GameEvent {
    std::string DialogName;
};

struct DialogClosedEvent : GameEvent {
    std::string DialogName;
};

struct TabSelectedEvent : GameEvent {
    std::string TabName;
};

struct UserTappedScreenEvent : GameEvent {};

// The store.

struct StorePurchaseStartedEvent : GameEvent {
    Def<ShopDefinition> Definition;
};

struct StorePurchaseAwardedEvent : GameEvent {
    Def<ShopDefinition> Definition;
    std::vector<Model::Loot> Loot;
};

struct StoreAdLoadedEvent : GameEvent {};

struct StoreAdFailedToLoadEvent : GameEvent {};

struct StoreAdCompletedEvent : GameEvent {
    Def<ShopDefinition> Definition;
    bool GotReward = false;
};

} // namespace Model
