#pragma once

#include "model/world/CampaignMapInfo.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/MapFile.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"
#include "support/TempFolder.h"
#include "support/model/ModelTest.h"

// The model on an empty square of grass, with ways to put things on it and a map file to build real islands from.
class WorldTest : public ModelTest {
protected:
    static constexpr int Side = 24;

    // The island definitions of the tiny content.
    enum Island { Zombies, Plain, FloodedTribe, ScorchedTribe, VolcanoGoal, Research, Escape };

    WorldTest();

    // Grass, with a start at (4, 4) and places of every kind.
    static Model::MapFile SampleMap();
    // A record that fills every place of the sample map.
    static Model::CampaignMapInfo SampleRecord(Island island);
    void WriteMap(int mapFileId, const Model::MapFile& map);
    // Replaces the island as the start of play does, with the generator at a known seed.
    void StartIsland(const Model::CampaignMapInfo& record, int32_t seed = 1);

    static Model::Def<Model::StructureDefinition> Structure(std::string_view id);
    static Model::Def<Model::EnemyDefinition> Enemy(std::string_view id);

    Model::TerrainEntity& Tile(int x, int y) { return terrain.GetTerrainEntityAt(x, y); }
    // The id of what stands there, or the empty text.
    std::string IdAt(int x, int y);
    int TilesIn(int domainId) const;

    // For free, in the player's name.
    Model::TerrainEntity& Place(std::string_view structureId, int x, int y);
    Model::TerrainEntity& PlaceEnemy(std::string_view enemyId, int x, int y, int64_t power);
    // As the player does, paying for it.
    bool Build(std::string_view structureId, int x, int y);
    // Sets a holding, whatever its cap.
    void Hold(std::string_view resourceId, int64_t amount);
    // Buys one level of each of these Ostrel upgrades.
    void Bought(const std::vector<int>& upgradeIds);

    TempFolder contentFolder;
    Model::TerrainManager& terrain = Model::TerrainManager::Instance();
    Model::EntityManager& entities = Model::EntityManager::Instance();
};
