#include "model/economy/items/ItemDatabase.h"
#include "support/model/WorldTest.h"

namespace Model {
namespace {

using testing::FieldsAre;

class Production : public WorldTest {
protected:
    Production() { Place("TownHall1", 5, 5); }

    // Held, net rate and nominal rate.
    std::tuple<int64_t, int64_t, int64_t> Stock(std::string_view id) {
        const ResourceInfo& holding = inventory.GetResourceInfo(id);
        return {holding.Value(), holding.Production, holding.TotalProduction};
    }

    // Natural, manufactured and troops.
    std::tuple<int64_t, int64_t, int64_t> Run(int64_t seconds) {
        EventLog<ResourceGenerationEvent> log;
        entities.ProcessUpdates(seconds);
        const ResourceGenerationEvent& totals = log.Events.at(0);
        return {totals.NaturalResources, totals.ManufacturedResources, totals.Troops};
    }

    void PlaceMill(int64_t woodPerSecond, int64_t planksPerSecond) {
        Reload("Factories", Json::Write(std::vector{StructureDefinition::JsonData{.BuildingId = "Mill",
                                .Level = 1,
                                .InputPerSec = woodPerSecond,
                                .InputRes1 = "Wood",
                                .OutputRes = "Plank",
                                .OutputPerSec = planksPerSecond}}));
        Place("Mill1", 6, 5);
    }
};

TEST_F(Production, PoolsShareAScarceInputByTheirDemand) {
    Place("Lumberjack1", 4, 5);
    Place("Sawmill1", 6, 5);
    Place("Weaver1", 7, 5);
    EXPECT_THAT(Run(10), FieldsAre(20, 7, 0));
    EXPECT_THAT(Stock("Wood"), FieldsAre(0, 0, 2));
    EXPECT_THAT(Stock("Plank"), FieldsAre(5, 0, 1));
    EXPECT_THAT(Stock("Basket"), FieldsAre(2, 0, 1));
}

TEST_F(Production, AChainRunsWithinOneTickWhateverItsOrder) {
    Place("Barracks1", 4, 5);
    Place("Sawmill1", 6, 5);
    Place("Sawmill1", 7, 5);
    Hold("Wood", 100);
    Hold("Food", 100);
    EXPECT_THAT(Run(10), FieldsAre(0, 20, 10));
    EXPECT_THAT(Stock("Wood"), FieldsAre(40, -6, 0));
    EXPECT_THAT(Stock("Plank"), FieldsAre(10, 1, 2));
    EXPECT_THAT(Stock("Swordman"), FieldsAre(10, 1, 1));
    EXPECT_EQ(Held("Food"), 90);
}

TEST_F(Production, BonusesAddToTheBoostForAsLongAsItLasts) {
    Bought({1, 1, 1, 1, 1, 8}); // A quarter more of natural goods, and half as much again on fertile grass.
    inventory.IncreaseResourceMax(ResourceTypes::Food, 100'000'000);
    inventory.IncreaseResourceMax(ResourceTypes::Supply, 100'000'000);
    Place("Farm1", 4, 5).TerrainType = TerrainTypes::FertileGrass;
    Place("Weaver1", 6, 5).TerrainType = TerrainTypes::FertileGrass;
    Place("Weaver1", 7, 5);
    Hold("Wood", 20'000'000);
    inventory.AddItem(ItemDatabase::Instance().GetDefinitionById("Haste"), 1, false);
    inventory.UseItem(inventory.GetItemInfo("Haste"));

    Run(2'592'000);
    // Two a second: 3,599 boosted seconds at 2.25 and the rest at 1.75, each part rounded down.
    EXPECT_THAT(Stock("Food"), FieldsAre(16'195 + 9'059'403, 3, 4));
    // The pool makes 2.5 a second and more, but factories work in whole units.
    EXPECT_THAT(Stock("Basket"), FieldsAre(2 * 2'592'000, 2, 3));
    EXPECT_EQ(Held("Wood"), 20'000'000 - 4 * 2'592'000);
}

TEST_F(Production, TheManufacturedBonusRaisesFactoriesAloneAndAddsToTheBoost) {
    // Natural goods a twentieth more and manufactured ones a quarter more, so that a mix-up shows in every figure.
    Reload("OstrelUpgrades", R"([
        {"Id": 1, "IdName": "BonusNaturalResources", "Active": true, "Type": "AddedBonus",
            "Target": "NaturalResources", "Amount": 0.05, "StartCost": 10, "MaxLevel": 10},
        {"Id": 2, "IdName": "BonusManufacturedResources", "Active": true, "Type": "AddedBonus",
            "Target": "ManufacturedResources", "Amount": 0.05, "StartCost": 10, "MaxLevel": 10}])");
    Bought({1, 2, 2, 2, 2, 2});
    PlaceMill(1, 4);
    Place("Farm1", 4, 5);
    Hold("Wood", 100);

    // Ten plain seconds: the mill makes 4 × 1.25 a second and the farm 2 × 1.05, which the statistic counts twice
    // as it is kept.
    EXPECT_THAT(Run(10), FieldsAre(42, 50, 0));
    EXPECT_THAT(Stock("Plank"), FieldsAre(50, 5, 5));
    EXPECT_THAT(Stock("Food"), FieldsAre(21, 2, 2));

    // Ten boosted seconds: the boost's 1.5 takes the mill to 1.75 and the farm to 1.55.
    inventory.AddItem(ItemDatabase::Instance().GetDefinitionById("Haste"), 1, false);
    inventory.UseItem(inventory.GetItemInfo("Haste"));
    EXPECT_THAT(Run(10), FieldsAre(62, 70, 0));
    EXPECT_THAT(Stock("Plank"), FieldsAre(120, 7, 7));
    EXPECT_THAT(Stock("Food"), FieldsAre(52, 3, 3));
    EXPECT_EQ(Held("Wood"), 80);
}

TEST_F(Production, FullStoresAndForeignLandStopIt) {
    Place("Farm1", 4, 5);
    Place("Lumberjack1", 20, 20);
    Place("Sawmill1", 6, 5);
    Hold("Food", 995);
    Hold("Wood", 50);
    Hold("Plank", 1000);
    EXPECT_THAT(Run(10), FieldsAre(20 + 5, 0, 0));
    EXPECT_THAT(Stock("Food"), FieldsAre(1000, 0, 2));
    EXPECT_THAT(Stock("Wood"), FieldsAre(50, 0, 0));

    Hold("Food", 5000);
    EXPECT_THAT(Run(10), FieldsAre(20, 0, 0)) << "loot beyond the cap is not a loss";
    EXPECT_EQ(Held("Food"), 5000);
}

TEST_F(Production, AShareRoundedPastTheStockLeavesZero) {
    PlaceMill(75, 75);
    Hold("Wood", 7);
    Run(1);
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_EQ(Held("Plank"), 8);
}

TEST_F(Production, HugeRatesSaturate) {
    PlaceMill(INT64_MAX / 2, INT64_MAX / 2);
    Hold("Wood", 500'000);
    Run(2'592'000);
    EXPECT_EQ(Held("Plank"), 1000);
}

} // namespace
} // namespace Model
