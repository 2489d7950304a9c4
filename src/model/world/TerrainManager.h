#pragma once

#include "core/util/Singleton.h"
#include "model/economy/resources/ResourceCost.h"
#include "model/world/Refusal.h"
#include "model/world/TerrainEntity.h"
#include "model/world/WorldTypes.h"
#include "model/world/ZoneRect.h"

#include <boost/describe/class.hpp>

#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Model {

struct CampaignMapInfo;
struct GameCreatedEvent;
struct GameStateLoadEvent;
struct GameStateSaveEvent;

// Everything about the island in play that is neither a tile nor its size.
struct TerrainState {
    static constexpr int NoGoal = -1;

    // Of the island's IslandMapDefinition; 0 is the zombie island.
    int MapId = 0;
    int MapFileId = 0;
    // When the map clock started, in game ticks; 0 until then.
    int64_t MapStartTime = 0;
    int IslandNumber = 1;
    HazardTypes HazardType = HazardTypes::None;
    // Steps counted since the map clock started.
    int HazardTriggerCount = 0;
    // The volcano or the first zombie spawner. A flood keeps the column it is working on in HazardX.
    int HazardX = 0;
    int HazardY = 0;
    // The volcano's ring of active lava, and the outermost ring it has reached.
    int HazardCount = 0;
    int HazardCountMax = 0;
    bool HasLostFriendlyTribe = false;
    bool HasLostAllDomain = false;
    int GoalX = NoGoal;
    int GoalY = NoGoal;
    BOOST_DESCRIBE_CLASS(TerrainState, (),
        (MapId, MapFileId, MapStartTime, IslandNumber, HazardType, HazardTriggerCount, HazardX, HazardY, HazardCount,
            HazardCountMax, HasLostFriendlyTribe, HasLostAllDomain, GoalX, GoalY),
        (), ())
};

// The island's size under the names that its saved record gives it.
struct TerrainSize {
    int Width = 0;
    int Height = 0;
    BOOST_DESCRIBE_CLASS(TerrainSize, (), (Width, Height), (), ())
};

// The island as it is saved beside its tiles: the size first, then the rest.
struct TerrainInfo : TerrainSize, TerrainState {
    BOOST_DESCRIBE_CLASS(TerrainInfo, (TerrainSize, TerrainState), (), (), ())
};

// Holds the island in play: its tiles, what the player has seen of them, who owns them, and the island's hazard.
class TerrainManager : public Singleton<TerrainManager> {
public:
    static constexpr int MAX_MAP_WIDTH = MaxMapSide;
    static constexpr int MAX_MAP_HEIGHT = MaxMapSide;
    static constexpr int NoGoal = TerrainState::NoGoal;
    // The length of a hazard step, in minutes and in ticks.
    static constexpr int64_t HazardTriggerTime = 10;
    static constexpr int64_t HazardTriggerTimeTicks = 6'000'000'000;

    TerrainManager();

    int TotalLandCount = 0;
    int MapWidth = 0;
    int MapHeight = 0;
    // Everything else about the island that is not a tile.
    TerrainState Info;

    void ClearState();
    void ClearStateForNewGame() { ClearState(); }

    // Tiles. A pointer to one never dangles, but after a clear or a load it shows the next island's tile of that id.
    void SetMapSize(int width, int height);
    TerrainEntity& CreateTerrainEntity(TerrainTypes type, int x, int y, int height);
    void PrepareMap(const CampaignMapInfo& info, int hazardX, int hazardY, int goalX, int goalY);
    // Sets IsGoal around the island's goal, which has to be done again after every load.
    void MarkGoalTiles();
    // These two throw for a tile that does not exist; the Find forms give null.
    TerrainEntity& GetTerrainEntityAt(int x, int y);
    TerrainEntity& GetTerrainEntityById(int id);
    TerrainEntity* FindTerrainEntityAt(int x, int y);
    TerrainEntity* FindTerrainEntityById(int id);
    // In the order they were stored: row by row from y = 0 for a built island.
    const std::vector<TerrainEntity*>& GetTerrainCollection() const { return tiles; }
    // The tiles within a band of hex distances, column by column. Random picks depend on that order.
    std::vector<TerrainEntity*> GetAllTerrainAt(int centerX, int centerY, int minRadius, int maxRadius);
    std::vector<TerrainEntity*> GetAllTerrainWithEnemyType(EnemyTypes enemyType) const;
    static const std::map<char, int>& GetTileCharMap();
    // The terrain as the rows of a map file.
    std::vector<std::string> GetTerrainForMapDump();

    // Sight. Tiles inside the radius become explored, those on it discovered, and the next two rings border.
    void UpdateExploredVisibility(int x, int y, int radius);
    bool TryScoutingTerrain(TerrainEntity& terrainEntity);
    // What scouting that far from the nearest base costs, once in wood and once in food.
    int64_t GetScoutingCost(int distance) const;
    // The whole price of scouting from the tile.
    std::vector<ResourceCost> GetScoutingPrice(const TerrainEntity& terrainEntity) const;
    // What stops the player from scouting from the tile now. TryScoutingTerrain refuses for it.
    Refusal GetScoutingRefusal(const TerrainEntity& terrainEntity) const;

    // Domains. A radius covers the tiles closer than it, so radius 1 is the centre tile alone.
    void UpdateDomain(int x, int y, int radius, int newDomainId, bool canOverrideDomain);
    void ReleaseDomain(int x, int y, int radius, int releaseDomainId);
    // When the island is lost, says so in a popup whose closing ends the campaign.
    bool CheckIfCampaignEndedFromHazards();
    void OnHazardDefeatedFriendlyTribe();

    // Hazards. StartMap starts the map clock, once; the steps then follow the game clock, not the count passed in.
    void StartMap();
    void ProcessUpdates(int64_t updatesToProcess);
    // Ticks since the last step.
    int64_t GetTimeInHazard() const;
    // Whether the next step would change nothing: a flood that has taken all the land of its zones, or a heat wave that
    // has dried all the free vegetation (until a building on some goes).
    bool HasNothingLeftToStrike();

private:
    static constexpr int MaxTileCount = MAX_MAP_WIDTH * MAX_MAP_HEIGHT;

    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void onGameCreated(const GameCreatedEvent& e);

    bool isOnMap(int x, int y) const { return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight; }
    void checkIfValidCoordinates(int x, int y) const;
    TerrainEntity& storeTile(TerrainEntity tile);
    void clearTiles();

    template <typename Visit>
    void fillAround(int x, int y, int maxDistance, Visit visit);
    void scoutTerrain(const TerrainEntity& terrainEntity);

    void readFloodZones();
    std::vector<TerrainEntity*> floodableTilesInColumn(int x);
    void floodWorld(int count);
    std::vector<TerrainEntity*> heatableTiles();
    void heatWorld(int count);
    void eruptVolcano(int count);
    void prepareZombieInvasionHazard();
    TerrainEntity& pickFirstSpawnerTile(TerrainEntity& base);
    void spreadZombies(int spreadCount);

    // A slot for every possible id, allocated once.
    std::vector<TerrainEntity> terrainMap;
    std::bitset<MaxTileCount> isStored;
    std::vector<TerrainEntity*> tiles;
    std::vector<ZoneRect> floodZones;
};

} // namespace Model
