/*
 * Checks the hex grid and the island built on it, from distances and ring queries to sight, land
 * claims, scouting, tapping and saving. Positions are given as column and row, and become cube
 * coordinates for the arithmetic. The island tests share a fixture that holds Side by Side tiles;
 * they change it through the terrain object and read the outcome from tile states and event logs.
 * A log holds only what is raised after it is built, so its place among the calls matters.
 */
#include "core/state/SaveFile.h"
#include "model/world/HexCoordinates.h"
#include "model/world/TerrainDatabase.h"
#include "support/model/WorldTest.h"

namespace Model {
namespace {

using testing::ElementsAre;
using Point = std::pair<int, int>;
using Tiles = WorldTest;

// Keeps the order of the input, since the ring test compares the order as well as the tiles.
std::vector<Point> positions(const std::vector<TerrainEntity*>& tiles) {
    std::vector<Point> points;
    for (const TerrainEntity* tile : tiles)
        points.emplace_back(tile->X, tile->Y);
    return points;
}

TEST(HexCoordinates, OddRowsSitHalfATileEast) {
    struct Case {
        int x1, y1, x2, y2, distance;
    };
    // From an even row such as 2, the tiles above are at x - 1 and x, so (1, 3) and (2, 3) are one
    // step away but (3, 3) is two. The long case climbs 127 rows, which carries it 63 columns east
    // on the way and leaves 64 to walk: 127 + 64 = 191.
    for (const Case c : {Case{2, 2, 2, 2, 0}, {2, 2, 2, 3, 1}, {2, 2, 1, 3, 1}, {2, 2, 3, 3, 2}, {2, 2, 0, 3, 2},
             {2, 2, 2, 4, 2}, {0, 0, 1, 1, 2}, {0, 0, 127, 127, 191}})
        EXPECT_EQ(HexCoordinates::DistanceBetweenTwoOffsetPositions(c.x1, c.y1, c.x2, c.y2), c.distance)
            << c.x2 << ',' << c.y2;

    // The column loses half the row, 3 - 5 / 2 = 1, and the middle value makes the three sum to
    // zero.
    EXPECT_EQ(HexCoordinates::FromOffsetCoordinates(3, 5).ToString(), "(1, -6, 5)");
    // Row -1 halves to 0, as the division rounds toward zero; rounding down would make the first
    // coordinate 1.
    EXPECT_EQ(HexCoordinates::FromOffsetCoordinates(0, -1), (HexCoordinates{0, -1}));
    EXPECT_EQ((HexCoordinates{-1, 0}).GetHashCode(), 65535);
}

TEST(HexCoordinates, NeighboursGoClockwiseFromTheNorthEast) {
    const HexCoordinates center = HexCoordinates::FromOffsetCoordinates(2, 2);
    std::vector<Point> around;
    for (const HexDirection direction : HexDirections) {
        const HexCoordinates neighbor = center.GetNeighbor(direction);
        around.emplace_back(neighbor.Column(), neighbor.Z);
        EXPECT_EQ(neighbor.GetNeighbor(Opposite(direction)), center);
        // A step one way and a step two turns clockwise from it end on the tile next door:
        // north-east, then south-east, is the same as east.
        EXPECT_EQ(neighbor.GetNeighbor(Next2(direction)), center.GetNeighbor(Next(direction)));
        EXPECT_EQ(neighbor.GetNeighbor(Previous2(direction)), center.GetNeighbor(Previous(direction)));
    }
    EXPECT_THAT(around, ElementsAre(Point{2, 3}, Point{3, 2}, Point{2, 1}, Point{1, 1}, Point{1, 2}, Point{1, 3}));
}

TEST_F(Tiles, RingsComeColumnByColumnAndStopAtTheEdge) {
    // The last two arguments are the inner and outer radius, so 1, 1 leaves out the centre. Tiles
    // come sorted by column, then by row.
    EXPECT_THAT(positions(terrain.GetAllTerrainAt(2, 2, 1, 1)),
        ElementsAre(Point{1, 1}, Point{1, 2}, Point{1, 3}, Point{2, 1}, Point{2, 3}, Point{3, 2}));
    EXPECT_THAT(positions(terrain.GetAllTerrainAt(0, 0, 1, 1)), ElementsAre(Point{0, 1}, Point{1, 0}));
    // A whole ring at distance n has 6n tiles, and around (12, 12) rings 2 and 3 both fit on the
    // island.
    EXPECT_EQ(terrain.GetAllTerrainAt(12, 12, 2, 3).size(), 12u + 18u);

    // An id is row * 128 + column even on this narrower island: 3 * 128 + 5 = 389.
    EXPECT_EQ(&terrain.GetTerrainEntityById(389), &Tile(5, 3));
    // A centre off the island throws, whereas ring tiles beyond the edge are just left out.
    EXPECT_THAT([&] { terrain.GetAllTerrainAt(Side, -1, 0, 0); },
        testing::ThrowsMessage<std::out_of_range>("Terrain location out of range (x=24, y=-1)"));
    EXPECT_THROW(terrain.GetTerrainEntityById(-1), std::out_of_range);
    EXPECT_THROW(terrain.CreateTerrainEntity(TerrainTypes::Sand, 1, 1, 0), std::logic_error);
}

TEST_F(Tiles, SightFadesWithDistanceAndNeverFalls) {
    using enum VisibleStates;
    EventLog<TerrainVisibleStateChangedEvent> changes;
    EventLog<TerrainRevealedEvent> reveals;
    terrain.UpdateExploredVisibility(10, 10, 2);

    // The index is the distance from the centre, with 5 standing for all that is farther. Radius 2
    // explores up to distance 1, discovers the ring at 2 and marks the next two rings as border.
    const std::array byDistance{Explored, Explored, Discovered, UndiscoveredBorder, UndiscoveredBorder, Undiscovered};
    for (const TerrainEntity* tile : terrain.GetTerrainCollection())
        ASSERT_EQ(tile->VisibleState, byDistance[std::min(5, tile->DistanceTo(Tile(10, 10)))])
            << tile->X << ',' << tile->Y;
    // The centre and rings 1 to 4 change: 1 + 6 + 12 + 18 + 24 = 61. The inner 19, now Explored or
    // Discovered, are the ones revealed.
    EXPECT_EQ(changes.Count(), 61u);
    EXPECT_EQ(reveals.Count(), 19u);

    // A narrower look at the same place must not pull the ring at 2 back down, and radius 0
    // changes nothing even on untouched ground.
    terrain.UpdateExploredVisibility(10, 10, 1);
    terrain.UpdateExploredVisibility(20, 20, 0);
    EXPECT_EQ(changes.Count(), 61u);
}

TEST_F(Tiles, AClaimRunsDepthFirstAndPassesOverForeignLand) {
    EventLog<TerrainDomainIdChangedEvent> changes;
    // The size counts the centre, so 2 means the centre and one ring, 7 tiles.
    terrain.UpdateDomain(2, 2, 2, Domain::Player, false);
    std::vector<Point> order;
    for (const auto& change : changes.Events)
        order.emplace_back(change.X, change.Y);
    EXPECT_THAT(
        order, ElementsAre(Point{2, 2}, Point{2, 1}, Point{1, 1}, Point{1, 2}, Point{1, 3}, Point{2, 3}, Point{3, 2}));

    // Size 3 covers 19 tiles, of which the player holds 4: (3, 2), (2, 1), (2, 2) and (2, 3). The
    // last argument decides whether foreign land is taken over.
    terrain.UpdateDomain(4, 2, 3, Domain::Enemy, false);
    EXPECT_EQ(TilesIn(Domain::Player), 7);
    EXPECT_EQ(TilesIn(Domain::Enemy), 19 - 4);
    terrain.UpdateDomain(4, 2, 3, Domain::Enemy, true);
    EXPECT_EQ(TilesIn(Domain::Enemy), 19);
}

TEST_F(Tiles, AReleaseFreesOneDomainAndRepaintsTheRingOutside) {
    terrain.UpdateDomain(11, 10, 1, Domain::Enemy, false);
    // One of the 19 tiles in reach is the enemy's and is passed over, so the player starts with
    // 18.
    terrain.UpdateDomain(10, 10, 3, Domain::Player, false);
    EventLog<TerrainDomainIdChangedEvent> changes;
    terrain.ReleaseDomain(10, 10, 2, Domain::Player);
    EXPECT_EQ(TilesIn(Domain::Player), 12);
    EXPECT_EQ(TilesIn(Domain::Enemy), 1);
    // Six tiles are freed. The 12 in the ring outside keep their domain and still raise the event,
    // so a listener can't take it as proof that the id differs.
    EXPECT_EQ(changes.Count(), 6u + 12u);
}

TEST_F(Tiles, ScoutingCostsWoodAndFoodByDistanceFromTheBase) {
    Place("TownHall1", 2, 2);
    // This leaves (8, 2) Explored, (10, 2) Discovered and (6, 6), four steps away, only border;
    // scouting needs the middle state.
    terrain.UpdateExploredVisibility(8, 2, 2);
    TerrainEntity& edge = Tile(10, 2);
    Hold("Wood", 50);
    Hold("Food", 60);
    EXPECT_FALSE(terrain.TryScoutingTerrain(edge)) << "not researched";

    upgrades.ReceiveUpgrade("Scouting1");
    EXPECT_FALSE(terrain.TryScoutingTerrain(Tile(8, 2))) << "already explored";
    EXPECT_FALSE(terrain.TryScoutingTerrain(Tile(6, 6))) << "not yet discovered";

    EventLog<TerrainScoutedEvent> scouted;
    EventLog<ResourceSpentEvent> spent;
    ASSERT_TRUE(terrain.TryScoutingTerrain(edge));
    // Counted from the town hall at (2, 2). The trip costs 50 wood and 50 food, which uses up the
    // wood, so the next one fails and must not take food either.
    EXPECT_EQ(scouted.Events.at(0).DistanceFromBase, 8);
    EXPECT_EQ(spent.Events.at(0).TotalResources, 100);
    EXPECT_EQ(Tile(11, 2).VisibleState, VisibleStates::Explored);

    EXPECT_FALSE(terrain.TryScoutingTerrain(Tile(12, 2))) << "too dear";
    EXPECT_EQ(Held("Food"), 10);
}

TEST_F(Tiles, TappingHarvestsOnlyFreeExploredLandOfThePlayers) {
    Place("TownHall1", 5, 5);
    terrain.UpdateDomain(20, 20, 1, Domain::Player, false);
    terrain.UpdateExploredVisibility(20, 5, 1);
    Tile(6, 5).TerrainType = TerrainTypes::Forest;
    // Each tile misses one condition: the first has the building on it, the second is claimed but
    // unexplored, the third is explored but unclaimed, and the fourth is forest.
    for (TerrainEntity* barren : {&Tile(5, 5), &Tile(20, 20), &Tile(20, 5), &Tile(6, 5)})
        EXPECT_FALSE(barren->TryGetTerrainLoot());

    // None of those took a roll, so these are the seed's first: 2, 2, 3 and 1 of 4.
    EventLog<TerrainLootSpawnEvent> finds;
    for (const bool findsWood : {true, true, false, true})
        EXPECT_EQ(Tile(4, 5).TryGetTerrainLoot(), findsWood);
    EXPECT_EQ(Held("Wood"), 30);
    EXPECT_EQ(finds.Count(), 3u);
}

TEST_F(Tiles, MapColoursAreReadInEveryHexadecimalForm) {
    // A colour that no slot is expected to receive, so a slot left alone can be told from one
    // written as zero.
    constexpr TerrainColor Untouched{1, 2, 3, 4};
    std::vector colors(6, Untouched);
    TerrainDatabase::Instance().FillColorArray(colors);
    EXPECT_THAT(colors, ElementsAre(Untouched, TerrainColor{255, 0, 0, 255}, TerrainColor{0, 0xAA, 0x33, 0x88},
                            Untouched, TerrainColor{255, 255, 255, 255}, TerrainColor{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(TerrainDatabase::Instance().GetTerrainTextureId(TerrainTypes::Grass), 7);
    EXPECT_EQ(TerrainDatabase::Instance().GetTerrainTextureId(TerrainTypes::Lava), 0);
    EXPECT_THROW(Reload("Terrain", R"([{"Id": "Dirt"}, {"Id": "Mud"}])"), DataError);
}

TEST_F(Tiles, ASaveIsReadAsWrittenAndItsStraysAreDropped) {
    GameState save;
    // Id 129 is 1 * 128 + 1, the tile at (1, 1). The captured text is compared with this one, so
    // the names and order of the fields are part of the format.
    save.Terrain =
        R"([{"Id":129,"TerrainType":2,"VisibleState":3,"DomainId":1,"Height":4},{"Id":0,"TerrainType":5,"VisibleState":0,"DomainId":0,"Height":0}])";
    // Farm1 shares a tile with House1 and is dropped. Of the enemy records only the one for tile
    // 0, where the Wolf is, survives: 129 holds a house and 77 is no tile.
    save.EntityManager = Json::Write(EntityManager::SaveDataContainer{.DefeatedBases = 3,
        .Structures =
            R"([{"Id":"House1","CreationTime":7,"TerrainId":129},{"Id":"Farm1","TerrainId":129},{"Id":"Wolf","TerrainId":0}])",
        .Enemies = R"([{"Key":129,"Value":5},{"Key":77,"Value":6},{"Key":0,"Value":7}])"});
    SaveFile::Restore(save);

    // No island record was set in this save, so the width and the goal take their defaults.
    EXPECT_EQ(terrain.MapWidth, 128);
    EXPECT_EQ(terrain.Info.GoalX, -1);
    EXPECT_EQ(terrain.TotalLandCount, 1);
    const GameState again = SaveFile::Capture();
    EXPECT_EQ(again.Terrain, save.Terrain);
    const auto kept = Json::Read<EntityManager::SaveDataContainer>(again.EntityManager);
    EXPECT_EQ(kept.Structures,
        R"([{"Id":"House1","CreationTime":7,"TerrainId":129},{"Id":"Wolf","CreationTime":0,"TerrainId":0}])");
    EXPECT_EQ(kept.Enemies, R"([{"Key":0,"Value":7}])");

    // Saves already on players' devices hold the island's record in this form.
    save.TerrainInfo = R"({"Width":40,"Height":30,"MapId":4,"MapFileId":22,"MapStartTime":6000000000000,)"
                       R"("IslandNumber":17,"HazardType":2,"HazardTriggerCount":9,"HazardX":3,"HazardY":8,)"
                       R"("HazardCount":1,"HazardCountMax":2,"HasLostFriendlyTribe":true,"HasLostAllDomain":false,)"
                       R"("GoalX":12,"GoalY":13})";
    // The start time does not fit in 32 bits, so it comes back unchanged only through a wider
    // field.
    SaveFile::Restore(save);
    EXPECT_EQ(terrain.MapWidth, 40);
    EXPECT_EQ(terrain.MapHeight, 30);
    EXPECT_EQ(SaveFile::Capture().TerrainInfo, save.TerrainInfo);

    entities.ClearState();
    EXPECT_EQ(entities.DefeatedBasesCount(), 3);
    entities.StartNewCampaign();
    EXPECT_EQ(entities.DefeatedBasesCount(), 0);

    // A building is saved with its tile, so one whose tile is missing is no stray but a damaged save.
    save.EntityManager =
        Json::Write(EntityManager::SaveDataContainer{.Structures = R"([{"Id":"Farm1","TerrainId":77}])"});
    EXPECT_THROW(SaveFile::Restore(save), DataError);
}

TEST_F(Tiles, ADamagedSaveIsRefusedBeforeTheIslandChanges) {
    // 16384 is 128 * 128, one past the last id. Id 9 is column 9 of row 0, while a width of 9 ends
    // at column 8. A goal with just one usable coordinate is refused too.
    const std::pair<const char*, const char*> cases[] = {{R"([{"Id":-1}])", ""}, {R"([{"Id":16384}])", ""},
        {R"([{"Id":9}])", R"({"Width":9})"}, {R"([{"TerrainType":15}])", ""}, {R"([{"VisibleState":-1}])", ""},
        {"[{}]", R"({"Width":129})"}, {"[{}]", R"({"HazardType":3,"HazardX":200})"},
        {"[{}]", R"({"GoalX":5,"GoalY":-1})"}};
    for (const auto& [tiles, info] : cases) {
        EXPECT_THROW(SaveFile::Restore({.Terrain = tiles, .TerrainInfo = info}), DataError) << tiles << info;
        // The fixture's full island must still stand, so the checks have to come before the first
        // tile is replaced.
        EXPECT_EQ(terrain.TotalLandCount, Side * Side);
    }
}

} // namespace
} // namespace Model
