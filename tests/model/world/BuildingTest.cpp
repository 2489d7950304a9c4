/*
 * Covers what a building costs, where it may stand, and what the island gains or loses when it is
 * built, upgraded or demolished. Tests place structures directly to set the scene, use the paying
 * calls for the action under test, and then read stock, limits and land back from the shared
 * inventory and terrain. Demolition gets a fixture of its own, as removing one building can bring
 * down others that relied on its land or its citizens. The order in which they fall is part of
 * what is checked.
 */
#include "support/model/WorldTest.h"

namespace Model {
namespace {

using testing::ElementsAre;
using Building = WorldTest;

class Demolition : public WorldTest {
protected:
    Demolition() {
        Place("TownHall1", 5, 5);
        Hold("Wood", 500);
    }

    // Keeps the order in which the events were raised, so tests can tell which building went
    // first.
    std::vector<std::string> Demolished() const {
        std::vector<std::string> places;
        for (const auto& e : demolitions.Events)
            places.push_back(fmt::format("{} {},{}", e.OldStructure->Id, e.TerrainEntity->X, e.TerrainEntity->Y));
        return places;
    }

    int64_t CitizenCap() { return inventory.GetResourceInfo("Citizen").MaxValue(); }

    EventLog<StructureDemolishedEvent> demolitions;
};

TEST_F(Building, ADefinitionListsItsCostsBackwardsWithCitizensLast) {
    // Stone has no cost and slot 3 is missing, so both drop out; the rest come out in reverse slot
    // order with citizens at the end. The weight is the plain sum 100 + 7 + 5 = 112.
    host.Files["Factories"] = R"([{"BuildingId": "Mint", "Level": 2, "Icon": "Coin", "CitizenCost": 5,
        "BuildRes1": "Wood", "BuildCost1": 100, "BuildRes2": "Stone", "BuildRes4": "Gold", "BuildCost4": 7}])";
    TestHost::LoadDatabases();
    const auto mint = Structure("Mint2");
    std::vector<std::string> lines;
    for (const ResourceCost& line : mint->BuildCost)
        lines.push_back(line.Resource->Id);
    EXPECT_THAT(lines, ElementsAre("Gold", "Wood", "Citizen"));
    EXPECT_EQ(mint->SortCostWeight, 112);
    EXPECT_EQ(mint->UIIcon, "Art/Structures/Coin.png");

    // House1 already exists in the other content, so a second one is refused. The next row names
    // two resources but gives a single amount.
    EXPECT_THROW(Reload("Factories", R"([{"BuildingId": "House", "Level": 1}])"), DataError);
    EXPECT_THROW(Reload("Factories", R"([{"IncreaseMaxRes": "Food,Supply", "IncreaseMaxAmount": "5"}])"), DataError);

    // With this flag set, structures come from OldFactories, and the usual ones such as House1 are
    // gone.
    host.PreMetaSaveGame = true;
    Reload("OldFactories", R"([{"BuildingId": "Kiln", "Level": 1}])");
    EXPECT_TRUE(Structure("Kiln1"));
    EXPECT_FALSE(Structure("House1"));
}

TEST_F(Building, GroundMustBeExploredAndOfTheRightKind) {
    const auto house = Structure("House1");
    TerrainEntity& tile = Tile(1, 1);
    // The second argument waives the kind of ground, not the need to explore it. The waiver lets
    // the house stand on sand, but a town hall is still refused there.
    EXPECT_FALSE(house->IsValidTerrainForStructure(tile, true));
    tile.SetVisibleState(VisibleStates::Explored);
    EXPECT_TRUE(house->IsValidTerrainForStructure(tile, false));
    tile.TerrainType = TerrainTypes::Sand;
    EXPECT_FALSE(house->IsValidTerrainForStructure(tile, false));
    EXPECT_TRUE(house->IsValidTerrainForStructure(tile, true));
    EXPECT_FALSE(Structure("TownHall1")->IsValidTerrainForStructure(tile, true));
}

TEST_F(Building, TheFirstTownHallIsFreeAndEachFurtherOneDoubles) {
    Hold("Wood", 1000);
    int x = 2;
    // The prices are 0, 100, 200 and 400, which leaves 1000, 900, 700 and 300. A fifth would cost
    // 800 and is refused.
    for (const int64_t left : {1000, 900, 700, 300}) {
        ASSERT_TRUE(Build("TownHall1", x, 5));
        EXPECT_EQ(Held("Wood"), left);
        x += 5;
    }
    EXPECT_FALSE(Build("TownHall1", x, 5));
    // The second argument is how many more to price: the fifth and sixth cost 800 and 1600. Eighty
    // doublings do not fit into 64 bits, so that sum stops at the maximum instead of wrapping
    // round.
    EXPECT_EQ(entities.GetBuildPrice(*Structure("TownHall1"), 2).at(0).Cost, 800 + 1600);
    EXPECT_EQ(entities.GetBuildPrice(*Structure("TownHall1"), 80).at(0).Cost, INT64_MAX);
    EXPECT_EQ(entities.GetKnowledgeProductionFromAllOwnedBuildings(), 8);
    // The clock has not moved between the builds, so the four halls are equally old.
    EXPECT_EQ(entities.TryGetOldestOwnedBaseLocation(), &Tile(17, 5)) << "a tie goes to the later one";
}

TEST_F(Building, ARefusalCostsNothing) {
    Place("TownHall1", 5, 5);
    PlaceEnemy("Camp", 15, 15, 50);
    Hold("Wood", 500);
    EventLog<ResourceSpentEvent> spent;

    EXPECT_FALSE(Build("House1", 5, 5)) << "occupied";
    EXPECT_FALSE(Build("House1", 10, 5)) << "outside the domain";
    EXPECT_FALSE(Build("TownHall1", 6, 5)) << "inside the domain";
    EXPECT_FALSE(Build("Barricade1", 15, 16)) << "enemy land";
    EXPECT_FALSE(Build("Farm1", 6, 5)) << "no citizens";
    EXPECT_FALSE(entities.TryUpgradeStructureOnTerrain(Tile(5, 5))) << "top level";
    EXPECT_FALSE(entities.TryUpgradeStructureOnTerrain(Tile(6, 5))) << "empty";
    EXPECT_EQ(Held("Wood"), 500);
    EXPECT_EQ(spent.Count(), 0u);
    // Barricades may stand outside the domain, which shows that the one above was refused for the
    // enemy's land and not for the distance.
    EXPECT_TRUE(Build("Barricade1", 10, 5));
}

TEST_F(Building, AnUpgradeAddsTheDifference) {
    Place("TownHall1", 5, 5);
    // Exactly enough for House1 at 10 and the upgrade at 30, so ending at 0 also shows that the
    // refused upgrade took nothing.
    Hold("Wood", 40);
    ASSERT_TRUE(Build("House1", 6, 5));
    EXPECT_FALSE(entities.TryUpgradeStructureOnTerrain(Tile(6, 5))) << "not researched";

    upgrades.ReceiveUpgrade("House2");
    EventLog<StructureUpgradedEvent> upgraded;
    ASSERT_TRUE(entities.TryUpgradeStructureOnTerrain(Tile(6, 5)));
    EXPECT_EQ(upgraded.Events.at(0).OldStructure->Id, "House1");
    EXPECT_EQ(Held("Wood"), 0);
    // House1 brings 4 citizens and House2 7, so the upgrade adds 3 rather than another 7.
    EXPECT_EQ(Held("Citizen"), 7);
    EXPECT_EQ(inventory.GetResourceInfo("Citizen").MaxValue(), 7);
    EXPECT_EQ(inventory.GetResourceInfo("Knowledge").Production, 3);
}

TEST_F(Building, TownHallsTakeTheirOstrelBonuses) {
    Reload("OstrelUpgrades", R"([{"Id": 1, "IdName": "MaxTownHallDomain", "Active": true, "Amount": 1},
        {"Id": 2, "IdName": "MaxTownHallSight", "Active": true, "Amount": 2},
        {"Id": 3, "IdName": "ReduceTownHallCost", "Active": true, "Amount": 0.25}])");
    Bought({1, 2, 3});
    Hold("Wood", 100);
    EventLog<ResourceSpentEvent> spent;
    ASSERT_TRUE(Build("TownHall1", 6, 6));
    EXPECT_EQ(Tile(10, 6).VisibleState, VisibleStates::Explored);
    ASSERT_TRUE(Build("TownHall1", 10, 6));
    ASSERT_TRUE(Build("House1", 6, 7));
    // The first hall is free, the second costs 100 less a quarter, and the house costs 10.
    EXPECT_EQ(Held("Wood"), 100 - 75 - 10);
    std::vector<int64_t> announced;
    for (const ResourceSpentEvent& e : spent.Events)
        announced.push_back(e.TotalResources);
    EXPECT_THAT(announced, ElementsAre(0, 100, 10)) << "a build announces its listed price, not what it charged";

    entities.DemolishStructureFromTerrain(Tile(10, 6));
    // One hall is left. Its reach of one more ring gives 1 + 6 + 12 + 18 = 37 tiles instead of the
    // usual 19.
    EXPECT_EQ(TilesIn(Domain::Player), 37);
}

TEST_F(Building, TheAirshipFillsOverTimeOrAtOnce) {
    EXPECT_FALSE(entities.GetAirshipFillInfo());
    TerrainEntity& tile = Place("Airship1", 1, 1);
    // A load takes an hour, so after 20 minutes 40 remain and a third is filled.
    MoveClock(20 * TicksPerMinute);
    EXPECT_EQ(entities.GetAirshipFillInfo()->TimeRemaining, 40 * TicksPerMinute);
    EXPECT_EQ(entities.GetAirshipFillInfo()->FillCost, 10);
    EXPECT_FLOAT_EQ(entities.GetAirshipFillInfo()->FillAmount, 1.f / 3);

    // Works as if a further hour had passed: 60 - 80 = -20 minutes remain, and a price of 5 is
    // still quoted.
    tile.Structure->FillAirship();
    EXPECT_EQ(entities.GetAirshipFillInfo()->TimeRemaining, -20 * TicksPerMinute);
    EXPECT_EQ(entities.GetAirshipFillInfo()->FillCost, 5);

    // As after the device's clock was set back.
    tile.Structure->CreationTime = client.CurrentTicks + 100 * TicksPerMinute;
    // A creation time in the future would give 160 minutes; the wait is held to one whole load.
    EXPECT_EQ(entities.GetAirshipFillInfo()->TimeRemaining, 60 * TicksPerMinute);
    EXPECT_EQ(entities.GetAirshipFillInfo()->FillAmount, 0);
    EXPECT_EQ(entities.GetAirshipFillInfo()->FillCost, AirshipFillInfo(client.CurrentTicks).FillCost) << "a whole load";
}

TEST_F(Demolition, LosingLandTakesTheBuildingsThatNoOtherBaseCovers) {
    Place("TownHall1", 9, 5);
    // The house lies within reach of both halls, while the farm is covered by the hall at 5,5
    // alone.
    ASSERT_TRUE(Build("House1", 7, 5) && Build("Farm1", 4, 5));
    entities.DemolishStructureFromTerrain(Tile(5, 5));

    EXPECT_THAT(Demolished(), ElementsAre("Farm1 4,5", "TownHall1 5,5"));
    EXPECT_EQ(TilesIn(Domain::Player), 19);
    EXPECT_EQ(Held("Citizen"), 4);
    EXPECT_EQ(inventory.GetResourceInfo("Knowledge").Production, 2);
    EXPECT_EQ(inventory.GetResourceInfo("Wood").MaxValue(), 1000);
}

TEST_F(Demolition, FreedLandGoesToEnemiesFirst) {
    Place("TownHall1", 9, 5);
    PlaceEnemy("Camp", 7, 3, 50);
    // The hall at 9,5 still reaches this tile after the other one falls, yet the camp gets it.
    ASSERT_EQ(Tile(7, 5).DomainId, Domain::Player);
    entities.DemolishStructureFromTerrain(Tile(5, 5));
    EXPECT_EQ(Tile(7, 5).DomainId, Domain::Enemy);
}

TEST_F(Demolition, LosingAHouseClosesTheSmallestCheapestOldestWorkplaces) {
    ASSERT_TRUE(Build("House1", 3, 5) && Build("House1", 4, 5));
    int x = 4;
    for (const char* id : {"Sawmill1", "Farm1", "Farm1", "Lumberjack1"}) {
        ASSERT_TRUE(Build(id, x++, 4));
        // Gives the workplaces different ages, so that the oldest can be told apart.
        MoveClock(TicksPerSecond);
    }
    ASSERT_TRUE(Build("Farm1", 6, 5));
    ASSERT_EQ(Held("Citizen"), 2);

    // The house takes 4 citizens away and 2 are idle, so 2 jobs must go. The sawmill is the oldest
    // but employs more people and is spared. Of the small ones the lumberjack is the cheapest, and
    // then comes the farm at 5,4, the oldest of three.
    entities.DemolishStructureFromTerrain(Tile(3, 5));
    EXPECT_THAT(Demolished(), ElementsAre("Lumberjack1 7,4", "Farm1 5,4", "House1 3,5"));
    EXPECT_EQ(Held("Citizen"), 0);
    EXPECT_EQ(CitizenCap(), 4);
}

TEST_F(Demolition, AHouseThatAlsoEmploysIsRemovedOnce) {
    ASSERT_TRUE(Build("House1", 3, 5) && Build("Inn1", 4, 5));
    for (int x = 4; x < 8; ++x)
        ASSERT_TRUE(Build("Sawmill1", x, 4));

    // The inn loses its own jobs and its citizens together, and must not be picked again as a
    // workplace to close. The two sawmills that stay employ the 4 citizens of the house.
    entities.DemolishStructureFromTerrain(Tile(4, 5));
    EXPECT_THAT(Demolished(), ElementsAre("Sawmill1 4,4", "Sawmill1 5,4", "Inn1 4,5"));
    EXPECT_EQ(Held("Citizen"), 0);
    EXPECT_EQ(CitizenCap(), 4);
}

} // namespace
} // namespace Model
