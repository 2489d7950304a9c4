/*
 * Checks how item stacks, boosts, map reveals, resource caps and trade ratios in the inventory
 * react to use, to the clock and to the server's record. Actions go in through AddItem, UseItem,
 * the Use shorthand and Sync, and results are read back from the inventory, the tiles or an
 * EventLog, which has to exist before the action it records. MoveClock shifts the time without
 * running a tick, so a boost can be past its end and still sit in ActiveBoosts until
 * ProcessUpdates is called.
 */
#include "EconomyTest.h"

#include "model/world/StructureEntity.h"

#include <fmt/core.h>

namespace Model {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Items : public EconomyTest {
protected:
    // The seconds start at -1, so a call that left them unwritten would not match the 0 expected
    // without a boost.
    std::pair<double, int64_t> production() const {
        int64_t secondsLeft = -1;
        const double multiplier = inventory.GetProductionMultiplier(secondsLeft);
        return {multiplier, secondsLeft};
    }
};

TEST_F(Items, DefinitionsDeriveTheirPricesAndTexts) {
    EXPECT_EQ(Item("Haste")->UpgradeCost->CostType, CostInfo::CostTypes::Gems);
    EXPECT_EQ(Item("Haste")->UpgradeCost->Amount, 50);
    EXPECT_TRUE(Item("Frenzy")->HasUpgrade());
    EXPECT_FALSE(Item("Haste2")->HasUpgrade());
    // A target and a price are not enough: with this gold price the definition reports no upgrade.
    EXPECT_FALSE(ConsumableDefinition({.UpgradeTo = "Haste2", .UpgradeCost = "Gold:5"}).HasUpgrade());
    EXPECT_THAT(Ids(ItemDatabase::Instance().GetAllDefinitionsOnWorldMap()), ElementsAre("Chart", "Compass"));

    for (const auto& [id, text] : {std::pair{"Haste", "+50% for 1 hour"}, {"Gloves", "x2 for 10 minutes"},
             {"Compass", "Finds 1"}, {"Chest", "Open {0}"}})
        EXPECT_EQ(Item(id)->GetDescription(), text);
}

TEST_F(Items, AStackStopsAtItsLimitAndVanishesWhenSpent) {
    EventLog<ItemEarnedEvent> earned;
    EventLog<ItemUsedEvent> used;
    inventory.AddItem(Item("Chest"), 9995, false);
    // 9995 + 10 is cut from 10005 to 9999, and the add that was cut still raises its earned event.
    inventory.AddItem(Item("Chest"), 10, false);
    const std::shared_ptr<ItemInfo> chests = inventory.GetItemInfo("Chest");
    EXPECT_EQ(chests->Value, 9999);
    EXPECT_EQ(earned.Count(), 2u);

    inventory.UseItem(std::make_shared<ItemInfo>(*chests));
    EXPECT_EQ(chests->Value, 9999) << "a copy is not the owned stack";

    chests->Subtract(9998);
    // The chest stack is down to 1 and the Haste stack of 0 still takes a place in Items, so both
    // reads of Items[0] find an entry. Using the empty stack removes it without a used event or a
    // boost.
    inventory.AddItem(Item("Haste"), 0, false);
    inventory.UseItem(inventory.Items[0]);
    inventory.UseItem(inventory.Items[0]);
    EXPECT_THAT(inventory.Items, IsEmpty());
    EXPECT_EQ(used.Count(), 1u);
    EXPECT_THAT(inventory.ActiveBoosts, IsEmpty());
}

TEST_F(Items, AnUpgradeTradesOneForTheNextTierIfThereIsOne) {
    EventLog<ItemUpgradedEvent> upgraded;
    inventory.AddItem(Item("Haste"), 1, false);
    inventory.AddItem(Item("Frenzy"), 1, false);
    inventory.UpgradeItem(inventory.Items[0]);
    // Frenzy reports HasUpgrade, yet here it stays in the list and raises no event.
    inventory.UpgradeItem(inventory.GetItemInfo("Frenzy"));

    EXPECT_THAT(Ids(inventory.Items), ElementsAre("Frenzy", "Haste2"));
    ASSERT_EQ(upgraded.Count(), 1u);
    EXPECT_EQ(upgraded.Events[0].Definition->Id, "Haste");
}

TEST_F(Items, EveryTierFeedsOneTimerAtTheFirstTiersStrength) {
    EventLog<BoostTimeEndedEvent> ended;
    Use("Haste");
    // The end lands a few ticks short of the full hour and whole seconds round down, hence not
    // 3600.
    EXPECT_EQ(inventory.GetBoostTimeRemainingInSeconds("Haste"), 3599);
    Use("Haste2");
    // Haste2 extends the entry kept under the first tier's id instead of opening its own.
    EXPECT_EQ(inventory.ActiveBoosts.at("Haste").EndTime, StartTime + 5 * TicksPerHour - 4);
    EXPECT_EQ(production().first, 1.5);

    // The clock stops one tick before the end, then one tick after it. The boost's own reading
    // rounds down to -1 there, while the inventory's stops at 0.
    MoveClock(5 * TicksPerHour - 5);
    inventory.ProcessUpdates(1);
    EXPECT_EQ(ended.Count(), 0u);
    MoveClock(2);
    EXPECT_EQ(inventory.ActiveBoosts.at("Haste").GetTimeRemainingInSeconds(), -1);
    EXPECT_EQ(inventory.GetBoostTimeRemainingInSeconds("Haste"), 0);
    inventory.ProcessUpdates(1);
    EXPECT_EQ(ended.Count(), 1u);
    EXPECT_THAT(inventory.ActiveBoosts, IsEmpty());
}

TEST_F(Items, TheStrongestRunningBoostAddsToTheSpeed) {
    EXPECT_EQ(production(), std::pair(1.0, int64_t{0}));
    Use("Haste");
    Use("Frenzy");
    Use("Insight");
    // Only the strongest boost counts: adding Haste's 50% on top would give 2.5. The seconds are
    // those of the boost that won.
    EXPECT_EQ(production(), std::pair(2.0, int64_t{599}));
    MoveClock(10 * TicksPerMinute);
    // No tick has run, so the ended boost is skipped by its time alone, and Haste takes over with
    // 3599 - 600 seconds.
    EXPECT_EQ(production(), std::pair(1.5, int64_t{2999}));
}

TEST_F(Items, TapAndScoutBoostsCountUntilTheTickRemovesThem) {
    Sync({.OstrelUpgradeMap = R"({"3":1})"});
    EXPECT_EQ(inventory.GetTapMultiplier(), 12);
    EXPECT_EQ(inventory.GetScoutRadius(), 2);
    Use("Gloves");
    Use("Spyglass");
    MoveClock(TicksPerHour);
    // Gloves ended after ten minutes but still counts without a tick. Doubling an already rounded
    // 12 would give 24 and fail here.
    EXPECT_EQ(inventory.GetTapMultiplier(), 25);
    EXPECT_EQ(inventory.GetScoutRadius(), 3);
    inventory.ProcessUpdates(1);
    EXPECT_EQ(inventory.GetTapMultiplier(), 12);
}

TEST_F(Items, AMapRevealExploresUnexploredLand) {
    // Water leaves tiles 5 and 30 as the only land to pick.
    for (int x = 0; x < StripLength; ++x)
        if (x != 5 && x != 30)
            Tile(x).TerrainType = TerrainTypes::Water;
    EventLog<TerrainShownEvent> shown;
    Use("Chart");
    Use("Chart");

    ASSERT_EQ(shown.Count(), 2u);
    // Coords is a flat list of x and y pairs; the order of the two tiles is left open.
    EXPECT_THAT(shown.Events[0].Coords, testing::AnyOf(ElementsAre(5, 0, 30, 0), ElementsAre(30, 0, 5, 0)));
    EXPECT_THAT(shown.Events[1].Coords, IsEmpty());
    EXPECT_EQ(Tile(31).VisibleState, VisibleStates::Explored);
    EXPECT_EQ(Tile(32).VisibleState, VisibleStates::Discovered);
    EXPECT_THAT(inventory.ActiveBoosts, IsEmpty());
}

TEST_F(Items, ARuinsRevealFindsOnlyHiddenRuins) {
    Place("Ruins1", 5, Domain::Ruins);
    Place("House1", 15, Domain::Enemy);
    Place("Ruins1", 25, Domain::Ruins);
    // A ruin on a discovered tile no longer counts as hidden, which leaves only the one at 25.
    Tile(5).SetVisibleState(VisibleStates::Discovered);
    EventLog<TerrainShownEvent> shown;
    Use("Compass");
    Use("Compass");
    EXPECT_THAT(shown.Events.at(0).Coords, ElementsAre(25, 0));
    EXPECT_THAT(shown.Events.at(1).Coords, IsEmpty());
}

TEST_F(Items, TheServersRecordReplacesGemsItemsAndBoosts) {
    inventory.AddGems(99, false, false);
    inventory.AddItem(Item("Compass"), 1, false);
    Use("Gloves");
    // Only Haste survives: Frenzy ends at the current time, Insight lacks the leading number, and
    // Zeal is dropped although its text has the same form as Haste's.
    Sync({.GemCount = 12,
        .VictoryPoints = 30,
        .TotalVictoryPoints = 400,
        .BoostInfoMap = fmt::format(R"({{"Frenzy":"1,{0}","Haste":"1,{1}","Insight":"{1}","Zeal":"1,{1}"}})", StartTime,
            StartTime + TicksPerMinute),
        .ItemMap = R"({"Chart":20000,"Grail":1,"Compass":-1})"});

    EXPECT_THAT((std::array{Held("Gem"), Held("VictoryPoints"), Held("TotalVictoryPoints")}), ElementsAre(12, 30, 400));
    EXPECT_EQ(inventory.ActiveBoosts.size(), 1u);
    EXPECT_EQ(inventory.GetBoostTimeRemainingInSeconds("Haste"), 60);
    ASSERT_THAT(Ids(inventory.Items), ElementsAre("Chart", "Compass"));
    EXPECT_EQ(inventory.Items[0]->Value, 9999);
    // Compass with its count of -1 keeps a place in Items but is not reported as owned.
    EXPECT_THAT(Ids(inventory.GetAllOwnedMapBoosts()), ElementsAre("Chart"));

    // Text that is broken or has the wrong shape clears the old state instead of keeping it.
    Sync({.BoostInfoMap = "{", .ItemMap = "[1]"});
    EXPECT_THAT(inventory.Items, IsEmpty());
    EXPECT_THAT(inventory.ActiveBoosts, IsEmpty());
}

using Multipliers = EconomyTest;

TEST_F(Multipliers, CapsAreRebuiltFromThePlayersStructuresWithTheBonus) {
    Place("Granary1", 0);
    Place("Granary1", 10, Domain::Enemy);
    // As a building that went under other bonuses than it came with can leave behind.
    inventory.IncreaseResourceMax(ResourceTypes::Supply, 77);
    inventory.GetMaxResourceInfo(ResourceTypes::Currency);
    // The levels are synced before the rebuild, because a sync alone leaves the existing caps as
    // they are.
    const auto rebuiltFoodCap = [&](const std::string& upgradeLevels) {
        Sync({.OstrelUpgradeMap = upgradeLevels});
        inventory.RebuildMaxResourceInfoFromStructures(EntityManager::Instance().GetAllStructures());
        return inventory.GetMaxResourceInfo(ResourceTypes::Food).MaxValue;
    };

    // Ten levels at 5% turn 1000 into 1500. Back at no levels the cap falls, and the held food is
    // cut with it.
    EXPECT_EQ(rebuiltFoodCap(R"({"4":10})"), 1500);
    inventory.AddResource("Food", 1500);
    EXPECT_EQ(rebuiltFoodCap(""), 1000);
    EXPECT_EQ(Held("Food"), 1000);
    EXPECT_EQ(inventory.GetMaxResourceInfo(ResourceTypes::Supply).MaxValue, 0) << "no building raises it";
    EXPECT_EQ(inventory.GetMaxResourceInfo(ResourceTypes::Currency).MaxValue, MaxResourceInfo::MaxMaxValue);

    Sync({.OstrelUpgradeMap = R"({"4":3})"});
    // The cap is still 1000, but the amount taken off carries the current bonus: 100 at three
    // levels is 115, which leaves 885.
    inventory.DecreaseResourceMax({{ResourceTypes::Food, 100}});
    EXPECT_EQ(Held("Food"), 885);
}

TEST_F(Multipliers, TradeRatiosAreDrawnOnceAnHourInFileOrder) {
    client.NewRandom(7);
    const std::vector goods{Resource("Wood"), Resource("Gem"), Resource("Food")};
    EXPECT_THAT(inventory.GetGoldRatios(goods), ElementsAre(17, 0, 19));
    MoveClock(TicksPerHour - 1);
    // The new generator has no effect until the hour is full, which shows that the ratios are kept
    // between calls.
    client.NewRandom(1);
    EXPECT_THAT(inventory.GetGoldRatios(goods), ElementsAre(17, 0, 19));
    MoveClock(1);
    EXPECT_THAT(inventory.GetGoldRatios(goods), ElementsAre(19, 0, 17));
}

} // namespace
} // namespace Model
