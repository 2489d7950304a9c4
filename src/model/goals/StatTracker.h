/*
 * Holds the game's statistics behind one singleton that is written mostly by its own event
 * handlers and read through the two getters. Increments and records go to the campaign and
 * lifetime lists alike, so the two differ only through what StartNewCampaign clears or a save
 * brings in. The session summary is separate state with its own open, add and close calls, and
 * none of the resets touch it.
 */
#pragma once

#include "core/util/Singleton.h"
#include "model/goals/SessionData.h"
#include "model/goals/StatTypes.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Model {

// The handlers take these by reference, so naming them is enough here and the header stays free of
// the event definitions.
struct CampaignObjectiveCompletedEvent;
struct CombatResultsEvent;
struct GameCreatedEvent;
struct GameStateLoadEvent;
struct GameStateSaveEvent;
struct GameWonEvent;
struct GemsEarnedEvent;
struct ItemUpgradedEvent;
struct ItemUsedEvent;
struct MapObjectiveCompletedEvent;
struct ProcessGameUpdateEvent;
struct RelicCollectionCompletedEvent;
struct RelicFoundEvent;
struct ResearchCompletedEvent;
struct ResourceGenerationEvent;
struct ResourceSpentEvent;
struct RuinsExploredEvent;
struct StructureBuiltEvent;
struct StructureDemolishedEvent;
struct StructureUpgradedEvent;
struct TerrainLootSpawnEvent;
struct TerrainRevealedEvent;
struct TerrainScoutedEvent;
struct TerrainVisibleStateChangedEvent;

// Counts what the player does, for this campaign and for all time, and keeps the summary of the play session.
class StatTracker : public Singleton<StatTracker> {
public:
    // The part that is saved: two lists indexed by StatTypes. They start empty, and the owner must
    // size them before use.
    struct SaveDataContainer {
        std::vector<int64_t> GameStat;
        std::vector<int64_t> LifetimeStat;
        // Describes the fields for reflection by name. A field added above must be listed here
        // too, or code working from the description will not see it.
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (), (GameStat, LifetimeStat), (), ())
    };

    StatTracker();

    void ClearState();
    // Statistics carry on from island to island.
    void ClearStateForNewGame() {}
    void StartNewCampaign();

    // Amounts of 0 or less change nothing.
    void IncrementStat(StatTypes stat, int64_t value = 1);
    // Raises an entry to the value if that is higher, and never lowers it.
    void SetStatIfLarger(StatTypes stat, int64_t value);
    // Both getters throw std::out_of_range for a number past the end of the list.
    int64_t GetGameStat(StatTypes stat) const;
    int64_t GetLifetimeStat(StatTypes stat) const;

    // Opens an empty summary, dropping any that was open.
    void StartSession();
    // Opens a summary first if there is none.
    void AddSessionData(const std::string& category, int count);
    bool HasSessionData() const;
    // Closes the summary and gives its text, with the minutes played.
    std::string EndSessionAndGetData();

private:
    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void onTimePlayed(const ProcessGameUpdateEvent& e);
    void onStructureBuilt(const StructureBuiltEvent& e);
    void onStructureUpgraded(const StructureUpgradedEvent& e);
    void onStructureDestroyed(const StructureDemolishedEvent& e);
    void onResourceSpent(const ResourceSpentEvent& e);
    void onResearchCompleted(const ResearchCompletedEvent& e);
    void onRelicFound(const RelicFoundEvent& e);
    void onRelicCollectionCompleted(const RelicCollectionCompletedEvent& e);
    void onGemEarned(const GemsEarnedEvent& e);
    void onItemUsed(const ItemUsedEvent& e);
    void onItemUpgraded(const ItemUpgradedEvent& e);
    void onCampaignObjectiveCompleted(const CampaignObjectiveCompletedEvent& e);
    void onMapObjectiveCompleted(const MapObjectiveCompletedEvent& e);
    void onResourcesEarnedByTapping(const TerrainLootSpawnEvent& e);
    void onResourceGenerated(const ResourceGenerationEvent& e);
    void onTerrainScouted(const TerrainScoutedEvent& e);
    void onTerrainVisibleStateChanged(const TerrainVisibleStateChangedEvent& e);
    void onTerrainRevealed(const TerrainRevealedEvent& e);
    void onRuinsExplored(const RuinsExploredEvent& e);
    void onBattleResult(const CombatResultsEvent& e);
    void onGameCreated(const GameCreatedEvent& e);
    void onGameWon(const GameWonEvent& e);

    SaveDataContainer saveData;
    // Empty while no session is open, which is how AddSessionData and EndSessionAndGetData tell
    // the two states apart.
    std::optional<SessionData> sessionData;
};

} // namespace Model
