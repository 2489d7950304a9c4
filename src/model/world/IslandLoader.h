#pragma once

#include "model/world/CampaignMapInfo.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/IslandMapDefinition.h"
#include "model/world/MapFile.h"

#include <optional>

namespace Model {

class TerrainEntity;

// Builds an island from its map file and the server's record. Both come from outside, so the constructor reads all
// that the build needs and throws DataError, naming the fault, before anything has changed.
class IslandLoader {
public:
    // The island of a legacy save takes no record into account: it rolls its own places.
    IslandLoader(const MapFile& file, const CampaignMapInfo& info, bool isLegacy);

    // Creates the tiles and places everything. The order of the steps is the order of the rolls.
    void Build() const;

    // The power of the strongest troop on an island.
    static int64_t IslandPower(int islandNumber);

private:
    void readRecord(const MapFile& file);
    bool hasObjective(MapObjectiveTypes objective) const { return definition && definition->Objective == objective; }

    void createTiles() const;
    void loadMapWithObjectives() const;
    void loadMapWithoutObjectives() const;
    void placeEnemies() const;
    void placeTribe(const MapPlace& place) const;
    int placeResearchObject() const;

    CampaignMapInfo info;
    bool isLegacy;
    int width;
    int height;
    std::vector<MapTile> tiles;
    // Null for the zombie island and for a legacy one.
    Def<IslandMapDefinition> definition;
    // The places that the record chose or, for a legacy island, all that the map offers.
    std::vector<MapPlace> starts;
    std::vector<MapPlace> ruins;
    std::vector<MapPlace> troops;
    std::vector<MapPlace> enemyBases;
    std::vector<MapPlace> tribes;
    std::optional<MapPlace> volcano;
    std::optional<MapPlace> goal;
};

} // namespace Model
