/*
 * Sets up a square of plain grass for tests to place things on, and writes one map file from which
 * StartIsland() can build a whole island instead. The helpers go through the real managers and the
 * inventory, so what they place or hold is ordinary game state, shared by way of singletons.
 */
#include "support/model/WorldTest.h"

#include "core/data/FileManifest.h"
#include "core/util/SafeFile.h"

#include <map>

using namespace Model;

WorldTest::WorldTest() {
    FileManifest::LocalFilePath = contentFolder.Path;
    WriteMap(1, SampleMap());

    terrain.SetMapSize(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            terrain.CreateTerrainEntity(TerrainTypes::Grass, x, y, 0);
    client.NewRandom(1);
}

MapFile WorldTest::SampleMap() {
    // Each tile takes two characters, so a row of 24 tiles is 48 characters long.
    std::string row;
    for (int x = 0; x < Side; ++x)
        row += "10";
    return {.Width = Side,
        .Height = Side,
        .Map = std::vector(Side, row),
        .Ruins = "3,14,x,7,18,y,10,21,z,",
        .Structures = "4,4,TownHall1,20,20,TownHall1",
        .Enemies = "4,8,Wolf,8,4,Wolf,12,4,Wolf,17,4,Wolf,4,17,Base",
        .Allies = "14,14,Tribe",
        .VolcanoZones = R"([{"x":20,"y":10,"width":1,"height":1}])",
        .FloodZones = R"([{"x":1,"y":0,"width":2,"height":24}])",
        .GoalZones = R"([{"x":1,"y":1},{"x":21,"y":3}])"};
}

// The troop, base and ruin numbers match field positions in the comma-separated lists of
// SampleMap(). In Enemies, field 3 begins "8,4,Wolf" and field 12 begins "4,17,Base"; in Ruins,
// field 6 begins "10,21,z". Changing those lists means changing these numbers too.
CampaignMapInfo WorldTest::SampleRecord(Island island) {
    return {.Id = island,
        .EnemyTroopData = {0, 3, 6, 9},
        .EnemyBaseData = {12},
        .FriendlyData = {0},
        .RuinsData = {0, 6},
        .HazardIndex = 0,
        .GoalIndex = 1};
}

void WorldTest::WriteMap(int mapFileId, const MapFile& map) {
    SafeFile::Write(contentFolder / ("Maps/" + MapFile::NameOf(mapFileId) + ".qmm"), Json::Write(map));
}

// The seed is set before the map is started, so that rolls made while building it repeat from run
// to run.
void WorldTest::StartIsland(const CampaignMapInfo& record, int32_t seed) {
    client.ClearRuntimeState();
    client.NewRandom(seed);
    client.StartNewMap(record);
}

Def<StructureDefinition> WorldTest::Structure(std::string_view id) {
    return StructureDatabase::Instance().GetDefinitionById(id);
}

Def<EnemyDefinition> WorldTest::Enemy(std::string_view id) {
    return EnemyDatabase::Instance().GetDefinitionById(id);
}

std::string WorldTest::IdAt(int x, int y) {
    return Tile(x, y).Structure ? Tile(x, y).Structure->GetSaveData().Id : "";
}

int WorldTest::TilesIn(int domainId) const {
    return static_cast<int>(std::ranges::count(terrain.GetTerrainCollection(), domainId, &TerrainEntity::DomainId));
}

TerrainEntity& WorldTest::Place(std::string_view structureId, int x, int y) {
    entities.AttachStructureToTerrain(Tile(x, y), Structure(structureId), Domain::Player);
    return Tile(x, y);
}

TerrainEntity& WorldTest::PlaceEnemy(std::string_view enemyId, int x, int y, int64_t power) {
    entities.AttachEnemyToTerrainWithPower(Tile(x, y), Enemy(enemyId), power);
    return Tile(x, y);
}

// Unlike Place(), this can be refused, and the result says whether the building was put up.
bool WorldTest::Build(std::string_view structureId, int x, int y) {
    return entities.TryAttachStructureToTerrain(Tile(x, y), Structure(structureId));
}

// Takes away all that is held first, so the amount replaces the holding: with 5 held, asking for
// 20 leaves 20, not 25.
void WorldTest::Hold(std::string_view resourceId, int64_t amount) {
    inventory.SubtractResource(resourceId, Held(resourceId));
    inventory.AddResourceLoot(resourceId, amount);
}

// An id listed twice buys two levels: {7, 7, 9} is written as level 2 of 7 and level 1 of 9. The
// rest of the record keeps its defaults.
void WorldTest::Bought(const std::vector<int>& upgradeIds) {
    std::map<std::string, int> levels;
    for (const int id : upgradeIds)
        ++levels[std::to_string(id)];
    PlayerSessionData record;
    record.OstrelUpgradeMap = Json::Write(levels);
    Sync(record);
}
