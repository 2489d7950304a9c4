#pragma once

#include "core/util/Singleton.h"
#include "model/goals/ObjectiveTypes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Model {

struct AssistResultsEvent;
struct CombatVictoryEvent;
struct GameStartedEvent;
struct GameStateLoadEvent;
struct GameStateSaveEvent;
struct ProcessGameUpdateEvent;
struct RelicCollectionCompletedEvent;
struct ResearchCompletedEvent;
struct ResearchReceivedEvent;
struct StructureBuiltEvent;
struct TerrainExploredEvent;

// Chooses what finishes the island, keeps the campaign's objectives, and tests both as game events arrive.
class ObjectiveManager : public Singleton<ObjectiveManager> {
public:
    using MapObjectiveTypes = Model::MapObjectiveTypes;
    using CampaignObjectiveTypes = Model::CampaignObjectiveTypes;

    // One objective as a window shows it. A locked one has no title; one without a count has a ProgressMax of 0.
    struct ObjectiveStatus {
        std::string Title;
        std::string Description;
        int Progress = 0;
        int ProgressMax = 0;
        bool Completed = false;
    };

    struct SaveDataContainer {
        std::vector<bool> CampaignObjectiveUnlocked;
        std::vector<bool> CampaignObjectiveCompleted;
        std::vector<bool> MapObjectiveCompleted; // One flag for each of the island's objectives.
        int MapObjective = 0;
        std::string SupplyId;
        int SupplyCount = 0;
        int ResearchObjectVariant = 0;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (),
            (CampaignObjectiveUnlocked, CampaignObjectiveCompleted, MapObjectiveCompleted, MapObjective, SupplyId,
                SupplyCount, ResearchObjectVariant),
            (), ())
    };

    ObjectiveManager();

    void ClearState();
    // A new island changes nothing by itself: its objective is chosen by StartMap.
    void ClearStateForNewGame() {}

    // Notes which mysterious object stands on the island being built: 1 to 3, or 0 for none.
    void PrepareMap(int researchObjectVariant);
    // Chooses and starts the island's objectives. Throws DataError if the content cannot supply them.
    void StartMap();
    MapObjectiveTypes CurrentMapObjective() const { return static_cast<MapObjectiveTypes>(saveData.MapObjective); }
    // The resource that a manufacturing city must make, and how much of it each second.
    const std::string& SupplyId() const { return saveData.SupplyId; }
    int SupplyCount() const { return saveData.SupplyCount; }
    bool IsMapObjectiveCompleted(MapObjectiveTypes objective) const;
    // Tests every open map objective, and opens the way off the island if none is left.
    void CheckAllObjectives();

    // Completions start afresh; what has been unlocked stays unlocked.
    void StartNewCampaign();
    // Grants again the research that the unlocked campaign objectives need.
    void StartNewIsland();
    // One row for each campaign objective, in the enum's order.
    std::vector<ObjectiveStatus> GetCampaignObjectiveStatusList() const;

private:
    void padCampaignFlags();

    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void onGameStarted(const GameStartedEvent& e);
    void onUpgradeReceived(const ResearchReceivedEvent& e);
    void onUpgradeCompleted(const ResearchCompletedEvent& e);
    void onStructureBuilt(const StructureBuiltEvent& e);
    void onCombatVictory(const CombatVictoryEvent& e);
    void onRelicCollectionCompleted(const RelicCollectionCompletedEvent& e);
    void onTerrainExplored(const TerrainExploredEvent& e);
    void onAssist(const AssistResultsEvent& e);
    void onGameUpdate(const ProcessGameUpdateEvent& e);

    void setCurrentMapObjectives();
    void chooseManufacturingTarget();
    std::string pickManufacturingSupply() const;
    // A save can name a supply that the content has since dropped; the task then moves to one that is there.
    void replaceLostSupply();
    std::optional<size_t> indexOfMapObjective(MapObjectiveTypes type) const;
    bool areAllMapObjectivesCompleted() const;
    bool checkIfMapObjectiveIsComplete(MapObjectiveTypes type) const;
    void completeMapObjectiveIfActive(MapObjectiveTypes type);

    void recheckCampaignObjectives();
    void reportCompletedCampaignObjectives() const;
    void unlockCampaignObjectiveFromCollection(const std::string& collectionId);
    void unlockCampaignObjective(CampaignObjectiveTypes type);
    void completeCampaignObjective(CampaignObjectiveTypes type);
    void completeCampaignObjectiveIfCountReached(CampaignObjectiveTypes type);
    void completeCampaignObjectiveFromStructureCompleted(const std::string& structureId);
    void completeCampaignObjectiveFromUpgradeCompleted(const std::string& upgradeId);
    void completeCampaignObjectiveFromCombat();
    void checkExploreMapCampaignObjective();

    // Its lists of flags are padded whenever they are replaced, so every objective has one.
    SaveDataContainer saveData;
    std::vector<MapObjectiveTypes> currentMapObjectives;
};

} // namespace Model
