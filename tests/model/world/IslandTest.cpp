/*
 * Starts islands from map files and campaign records and checks what ends up on the terrain, from
 * the order of the rows to the enemies' power. Several tests compare the text dumps of ruins,
 * enemies and structures, which pin down both places and kinds. Those results hang on the sequence
 * of random rolls, so a roll added or dropped while an island loads shifts the ones after it. The
 * fault cases check that a refused island throws a DataError naming the cause and leaves no
 * terrain to save.
 */
#include "core/state/SaveFile.h"
#include "core/util/SafeFile.h"
#include "model/world/IslandMapDatabase.h"
#include "support/model/WorldTest.h"

namespace Model {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class IslandLoading : public WorldTest {
protected:
    int64_t PowerAt(int x, int y) { return entities.GetEnemyPowerOnTerrain(TileId(x, y)); }
    int AlliesNamed(std::string_view id) { return entities.GetEnemiesByTypeCount(Enemy(id), Domain::Ally); }
};

TEST_F(IslandLoading, RowsAreReadBottomUpAndDumpedAsTheyCame) {
    WriteMap(12, {.Width = 2, .Height = 2, .Map = {"30E7", "1050"}, .Structures = "0,0,TownHall1"});
    EventLog<GameCreatedEvent> created;
    EventLog<GameMapGeneratedEvent> generated;
    StartIsland({.MapFileId = 12});

    // A tile takes two characters, terrain and then height, and the last row is y = 0. So Tile(1,
    // 0) is the "50" of "1050" and Tile(1, 1) the "E7" of "30E7". Water is not land, which leaves
    // 3 of the 4 tiles.
    EXPECT_EQ(Tile(1, 0).TerrainType, TerrainTypes::Water);
    EXPECT_EQ(Tile(1, 1).TerrainType, TerrainTypes::Wasteland3);
    EXPECT_EQ(terrain.TotalLandCount, 3);
    EXPECT_THAT(terrain.GetTerrainForMapDump(), ElementsAre("30E7", "1050"));
    EXPECT_EQ(entities.GetStructuresForMapDump(), "0,0,TownHall1,");
    EXPECT_EQ(created.Count() + generated.Count(), 2u);

    // With the file gone, map 12 can no longer come from disk.
    SafeFile::Remove(contentFolder / "Maps/Island012.qmm");
    EXPECT_TRUE(IslandMapDatabase::Instance().GetMapFile(12)) << "cached";
    StartIsland({.MapFileId = 13});
    EXPECT_EQ(terrain.MapWidth, Side) << "the settings' map stands in for a missing one";
}

TEST_F(IslandLoading, EnemiesGrowWithDistanceAndEveryRollKeepsItsPlace) {
    CampaignMapInfo record = SampleRecord(Plain);
    record.IslandNumber = 3;
    record.FriendlyData = {};
    StartIsland(record);

    // The seed's rolls: 0.738 and 0.627 for the ruins, then 0.946, 0.46 and 0.99 among the troops that are allowed.
    EXPECT_EQ(entities.GetRuinsForMapDump(), "3,14,RuinsC1,10,21,RuinsC1,");
    EXPECT_EQ(entities.GetEnemiesForMapDump(), "4,8,TutorialWolf,8,4,Bandit,12,4,Boar,17,4,Knight,4,17,Camp,");
    // Distance is not the whole of it: the knight and the camp both lie 13 tiles from the base,
    // yet have 225 and 450.
    EXPECT_THAT((std::array{PowerAt(4, 8), PowerAt(8, 4), PowerAt(12, 4), PowerAt(17, 4), PowerAt(4, 17)}),
        ElementsAre(5, 22, 112, 225, 450));
    // The counts overlap: five enemies stand on the map, while 4 + 2 + 1 makes seven.
    EXPECT_THAT((std::array{entities.TotalEnemyCount(), entities.TotalWildlifeCount(), entities.TotalBasesCount(),
                    entities.TotalRuinsCount()}),
        ElementsAre(4, 2, 1, 2));
    EXPECT_EQ(entities.TryGetOldestOwnedBaseLocation(), &Tile(4, 4));

    // Loading must have drawn exactly six times. A generator with the same seed, moved on by six,
    // then gives the same next number.
    FastRandom sixRollsOn(1);
    for (int roll = 0; roll < 6; ++roll)
        sixRollsOn.Next();
    EXPECT_EQ(client.ViewRandom.Next(), sixRollsOn.Next());
}

TEST_F(IslandLoading, EachObjectiveBringsItsOwnExtras) {
    StartIsland(SampleRecord(FloodedTribe));
    EXPECT_EQ(AlliesNamed("FriendlyRubble"), 6);
    EXPECT_TRUE(Tile(14, 14).IsUndiscovered());

    StartIsland(SampleRecord(ScorchedTribe));
    EXPECT_EQ(AlliesNamed("FriendlyConstruction"), 3);
    EXPECT_FALSE(Tile(14, 14).IsUndiscovered());

    StartIsland(SampleRecord(VolcanoGoal));
    EXPECT_EQ(Tile(20, 10).TerrainType, TerrainTypes::Volcano);
    EXPECT_THAT((std::array{terrain.Info.HazardX, terrain.Info.HazardY, terrain.Info.GoalX, terrain.Info.GoalY}),
        ElementsAre(20, 10, 21, 3));

    StartIsland(SampleRecord(Research));
    const auto object = entities.GetStructuresInDomain(Domain::Ally).back();
    EXPECT_THAT(object->Definition->Id, StartsWith("MysteriousObject"));
    EXPECT_LE(object->TerrainEntity->DistanceTo(Tile(4, 4)), 2);

    // Loaded straight after other islands, this one must show nothing of them: the volcano's tile
    // is grass again and the hazard and goal coordinates are back at their defaults. StartMap has
    // not run, so no spawner has set HazardX yet.
    StartIsland(SampleRecord(Zombies));
    EXPECT_THAT((std::array{terrain.Info.MapId, terrain.Info.HazardX, terrain.Info.GoalX}), ElementsAre(0, 0, -1));
    EXPECT_EQ(Tile(20, 10).TerrainType, TerrainTypes::Grass);
}

TEST_F(IslandLoading, ALegacyIslandRollsItsOwnPlaces) {
    host.PreMetaSaveGame = true;
    // Neither 99 is looked up on this path, though an unknown Id or a BaseIndex without a place is
    // refused for an ordinary record. The island number 5 is not kept either and ends up as 1.
    StartIsland({.IslandNumber = 5, .Id = 99, .BaseIndex = 99});

    // Six rolls go to the ruins; the seventh picks the first start.
    EXPECT_EQ(entities.TotalRuinsCount(), 3);
    EXPECT_EQ(entities.TryGetOldestOwnedBaseLocation(), &Tile(4, 4));
    EXPECT_EQ(entities.GetEnemiesForMapDump(), "4,8,TutorialWolf,8,4,Bandit,12,4,Bandit,17,4,Knight,4,17,Camp,");
    EXPECT_EQ(terrain.Info.MapId, 0);
    EXPECT_EQ(terrain.Info.IslandNumber, 1);
}

TEST_F(IslandLoading, AFaultIsNamedAndLeavesNothingToSave) {
    using Fault = void (*)(MapFile&, CampaignMapInfo&);
    // Pairs a part of the expected message with the one change that provokes it. In a row, index 2
    // is the terrain of tile 1 and index 3 its height. The lambdas capture nothing, which is what
    // lets them convert to the plain function pointer.
    const std::pair<const char*, Fault> cases[] = {
        {"the size 129 x 24", [](auto& map, auto&) { map.Width = 129; }},
        {"the size 24 x -1", [](auto& map, auto&) { map.Height = -1; }},
        {"23 rows", [](auto& map, auto&) { map.Map.pop_back(); }},
        {"row 5 is too short", [](auto& map, auto&) { map.Map[5].pop_back(); }},
        {"row 0, tile 1: 'F' is not a terrain", [](auto& map, auto&) { map.Map[0][2] = 'F'; }},
        {"'?' is not a terrain", [](auto& map, auto&) { map.Map[0][2] = '?'; }},
        {"'x' is not a height", [](auto& map, auto&) { map.Map[0][3] = 'x'; }},
        {"Structures has no place for a base", [](auto& map, auto&) { map.Structures = "4,4"; }},
        {"Allies names (24, 0)", [](auto& map, auto&) { map.Allies = "24,0,Tribe"; }},
        {"VolcanoZones: ", [](auto& map, auto&) { map.VolcanoZones = "[{"; }},
        {"Structures has no place 2", [](auto&, auto& record) { record.BaseIndex = 2; }},
        {"Ruins has no place at element 9", [](auto&, auto& record) { record.RuinsData = {9}; }},
        {"Enemies has no place at element -3", [](auto&, auto& record) { record.EnemyBaseData = {-3}; }},
        {"Enemies has no coordinates at element 1", [](auto&, auto& record) { record.EnemyTroopData = {1}; }},
        {"GoalZones has no zone 2", [](auto&, auto& record) { record.GoalIndex = 2; }},
        {"no island definition 99", [](auto&, auto& record) { record.Id = 99; }},
        {"IslandNumber 0", [](auto&, auto& record) { record.IslandNumber = 0; }},
    };
    for (const auto& [message, fault] : cases) {
        // Map and record are built afresh for each case, so that faults do not pile up and an
        // earlier one cannot hide the one under test.
        const auto map = std::make_shared<MapFile>(SampleMap());
        CampaignMapInfo record = SampleRecord(VolcanoGoal);
        fault(*map, record);
        // Clears what the previous case or test left, so that an empty Terrain below speaks for
        // this start alone.
        client.ClearRuntimeState();
        EXPECT_THAT([&] { client.StartNewMap(map, false, record); }, ThrowsMessage<DataError>(HasSubstr(message)));
        EXPECT_EQ(SaveFile::Capture().Terrain, "") << message;
    }

    // The table now defines a ruin but no enemy, so the fault lies in the definitions and not in
    // the map or record. Structures must be gone as well as terrain.
    Reload("Structures", R"([{"BuildingId": "RuinsC", "Level": 1}])");
    EXPECT_THAT([&] { StartIsland(SampleRecord(Plain)); }, ThrowsMessage<DataError>(HasSubstr("Enemy1")));
    EXPECT_EQ(SaveFile::Capture().Terrain, "");
    EXPECT_TRUE(entities.GetAllStructures().empty());

    SafeFile::Write(contentFolder / "Maps/Island002.qmm", R"({"Width": "wide"})");
    EXPECT_THAT([&] { StartIsland({.MapFileId = 2}); }, ThrowsMessage<DataError>(HasSubstr("Island002")));
    EXPECT_THROW(MapFile::Read(contentFolder.Path, "../Maps/Island001"), DataError);
}

TEST_F(IslandLoading, TutorialMapsServeUntilEveryKindOfIslandHasBeenSeen) {
    const auto first = IslandMapDatabase::Instance().GetIslandMapDefinitionByIslandNumber(7);
    EXPECT_EQ(first->Id, 1);
    // The switch lies between 5 and 6: up to there the tutorial's map 9 is given, from 6 on the
    // definition's map 1.
    EXPECT_EQ(first->GetRandomMapFileId(5, client.ViewRandom), 9);
    EXPECT_EQ(first->GetRandomMapFileId(6, client.ViewRandom), 1);
}

} // namespace
} // namespace Model
