/*
 * Checks how the inventory counts, prices, saves and prints what the player holds. An amount has
 * two parts, a stored one limited by a cap and an overage that may go past it, and many
 * expectations follow from which part a change goes to. Holding tests that arithmetic on a single
 * ResourceInfo, while InventoryTest, another name for EconomyTest, works on the whole inventory
 * with content, map and clock. Most rules are tables of cases, with the input beside the expected
 * result.
 */
#include "EconomyTest.h"

#include "core/state/SaveFile.h"
#include "model/economy/loot/LootManager.h"
#include "model/economy/loot/LootPayload.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "support/PeakMemory.h"

namespace Model {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The defaulted comparison covers both parts, so an amount that moved from one to the other counts
// as a difference.
struct Amounts {
    int64_t Stored, Overage;
    bool operator==(const Amounts&) const = default;
};

class Holding : public ModelTest {
protected:
    // The infos built here share one cap object, so changing cap in a test changes the limit for
    // all of them.
    ResourceInfo holding(Amounts amounts) { return {{"Wood", amounts.Stored, amounts.Overage}, cap}; }
    static Amounts amountsOf(const ResourceInfo& info) { return {info.SaveData.Value, info.OverageValue()}; }

    std::shared_ptr<MaxResourceInfo> cap =
        std::make_shared<MaxResourceInfo>(MaxResourceInfo::SaveDataContainer{5, 100});
};

// Add fills the stored part and counts the overage against the cap: at {80, 10} there is room for
// 10, so adding 15 gives {90, 10}, and at {40, 70} there is none. AddLoot ignores the cap and goes
// to the overage, stopping at INT64_MAX instead of wrapping. Subtract empties the overage first:
// 60 from {50, 30} takes 30 there and 30 from the stored part, leaving {20, 0}. Negative amounts
// change nothing.
TEST_F(Holding, AddsUpToTheCapAndSubtractsTheOverageFirst) {
    struct Case {
        bool (ResourceInfo::*operation)(int64_t);
        Amounts before;
        int64_t amount;
        Amounts after;
    };
    constexpr auto Add = &ResourceInfo::Add, AddLoot = &ResourceInfo::AddLoot, Subtract = &ResourceInfo::Subtract;
    for (const Case& c : {Case{Add, {90, 0}, 5, {95, 0}}, {Add, {90, 0}, 20, {100, 0}}, {Add, {100, 0}, 1, {100, 0}},
             {Add, {40, 70}, 1, {40, 70}}, {Add, {80, 10}, 15, {90, 10}}, {Add, {5, 0}, 0, {5, 0}},
             {Add, {5, 0}, -1, {5, 0}}, {Add, {5, 0}, INT64_MAX, {100, 0}}, {AddLoot, {0, 130}, 5, {0, 135}},
             {AddLoot, {5, 5}, -1, {5, 5}}, {AddLoot, {5, 5}, INT64_MAX, {5, INT64_MAX}},
             {Subtract, {50, 30}, 20, {50, 10}}, {Subtract, {50, 30}, 60, {20, 0}}, {Subtract, {50, 30}, 1000, {0, 0}},
             {Subtract, {0, 30}, 40, {0, 0}}, {Subtract, {0, 0}, 1, {0, 0}}, {Subtract, {5, 5}, -1, {5, 5}}}) {
        SCOPED_TRACE(testing::Message() << c.before.Stored << '+' << c.before.Overage << " by " << c.amount);
        ResourceInfo wood = holding(c.before);
        // The operation returns whether anything changed. Subtracting 1000 from {50, 30} is
        // therefore true although it could not take everything, and adding at a full cap is false.
        EXPECT_EQ((wood.*c.operation)(c.amount), c.after != c.before);
        EXPECT_EQ(amountsOf(wood), c.after);
    }
}

// The cap is now 50. {80, 30} has a stored part above it, which is cut until both parts together
// fit: 50 - 30 leaves 20. {40, 30} comes to 70 but stays, because 40 alone is within the cap.
// Negative parts become 0.
TEST_F(Holding, ALoweredCapCutsOnlyAStoredAmountAboveIt) {
    cap->DecreaseMax(50);
    for (const auto& [before, after] :
        {std::pair<Amounts, Amounts>{{80, 30}, {20, 30}}, {{40, 30}, {40, 30}}, {{-3, -4}, {0, 0}}}) {
        ResourceInfo wood = holding(before);
        wood.VerifyMax();
        EXPECT_EQ(amountsOf(wood), after);
    }
}

// The results say whether the cap moved. Food has nothing to lower at first. Raising it by 5000
// when 999 are left below the ceiling still returns true and stops at the ceiling; after that even
// INT64_MAX changes nothing and does not overflow. A negative step is refused.
TEST_F(Holding, CapsStayBetweenZeroAndTheCeiling) {
    EXPECT_EQ(MaxResourceInfo(ResourceTypes::VictoryPoint).MaxValue, 999'999'999'999'999);
    MaxResourceInfo food(ResourceTypes::Food);
    EXPECT_FALSE(food.DecreaseMax(1));
    EXPECT_TRUE(food.IncreaseMax(999'999'999'999'000));
    EXPECT_FALSE(food.DecreaseMax(-1));
    EXPECT_TRUE(food.IncreaseMax(5000));
    EXPECT_FALSE(food.IncreaseMax(INT64_MAX));
    EXPECT_EQ(food.MaxValue, 999'999'999'999'999);
}

using InventoryTest = EconomyTest;

TEST_F(InventoryTest, TheContentAnswersByTierAndResolvesItsLists) {
    const ResourceDatabase& resources = ResourceDatabase::Instance();
    EXPECT_THAT(Ids(Resource("Basket")->ReagentList), ElementsAre("Wood", "Grass"));
    EXPECT_THAT(Ids(resources.GetPacifistResourcesUpToTier(2)), ElementsAre("Food", "Grass", "Wood", "Plank"));
    EXPECT_THAT(Ids(resources.GetManufactureObjectiveResourcesUpToTier(1)), ElementsAre("Plank"));
    EXPECT_EQ(Resource("Wood")->Icon, "Art/ResourceIcons/Log.png");

    EXPECT_THAT(client.CurrentAppVariables->LocalNoteTimesInHours, ElementsAre(24, 72, 168));
    // The space in " Voyage" is expected: entries of this list are not trimmed.
    EXPECT_THAT(client.CurrentAppVariables->Songs, ElementsAre("Meadow", " Voyage"));
    // Distances 1 and 4 share a price and 5 is the first to cost more, which pins the edge of the
    // step.
    for (const auto& [distance, price] : {std::pair{1, 10}, {4, 10}, {5, 20}})
        EXPECT_EQ(client.CurrentVariables->GetScoutingCost(distance), price);
}

// Broken content has to stop at loading, with a message that names both the file and the culprit.
// Some cases are less plain than others: "A1" at level 1 and "A" at level 11 both make the id
// "A11", and the two loot pools each draw from the other, so a roll could go round without end.
TEST_F(InventoryTest, ContentThatWouldFailInPlayFailsTheLoad) {
    struct Case {
        std::string file, text, complaint;
    };
    for (const Case& c : {
             Case{"Resources", R"([{"Id":"Oat","Type":"Food","MinPerGold":2,"MaxPerGold":1}])", "Oat"},
             {"Consumables", R"([{"Id":"Zeal","Tier":2,"ItemType":"Boost","ItemData":"Research"}])", "Zeal2"},
             {"Upgrades", R"([{"UpgradeId":"A1","Level":1},{"UpgradeId":"A","Level":11}])", "A11"},
             {"RelicCollections", R"([{"Id":"Six","Enabled":true,"RelicCount":6}])", "Six"},
             {"OstrelLevels", "[]", "no level"},
             {"LootPools", R"([{"LootPool":"Twin"},{"LootPool":"Twin"}])", "Twin"},
             {"LootPools", R"([{"LootPool":"Odd","MinLoot":3,"MaxLoot":1}])", "MaxLoot"},
             {"Loot", R"([{"LootPool":"A","LootType":"Gems","Data":"many"}])", "many"},
             {"Loot",
                 R"([{"LootPool":"A","LootType":"LootPool","Data":"B","Weight":1},
                     {"LootPool":"B","LootType":"LootPool","Data":"A","Weight":1}])",
                 "circle"},
         }) {
        EXPECT_THAT([&] { Reload(c.file, c.text); },
            ThrowsMessage<DataError>(testing::AllOf(HasSubstr(c.file + ".json"), HasSubstr(c.complaint))));
        // Takes the broken text away again, so that the next case fails for its own reason.
        host.Files.erase(c.file);
    }
}

// Changes are collected and announced by Update, so two additions of gold make one event. The
// second Update adds none, because neither addition before it changed an amount.
TEST_F(InventoryTest, AFrameAnnouncesItsChangesOnce) {
    EventLog<ResourceChangedEvent> resourceChanges;
    EventLog<ItemCountChangedEvent> itemChanges;
    inventory.AddResource("Gold", 1);
    inventory.AddResource("Gold", 1);
    inventory.AddItem(Item("Chest"), 1, false);
    inventory.Update();
    inventory.AddResource("Wood", 1); // there is no storage for it
    inventory.AddResource("Unobtainium", 1);
    inventory.Update();
    EXPECT_EQ(resourceChanges.Count(), 1u);
    EXPECT_EQ(itemChanges.Count(), 1u);
}

// The factor is the share still to be paid, and the result is rounded down: 101 wood at 0.5 costs
// 50, at 0.51 it costs 51. Citizens are charged in full, so the first check fails with 2 of 3, and
// paying out of 4 leaves 1.
TEST_F(InventoryTest, PricesAreReducedExceptInCitizens) {
    const std::vector<ResourceCost> price{{Resource("Wood"), 101}, {Resource("Citizen"), 3}};
    inventory.AddResourceLoot("Wood", 50);
    inventory.AddResourceLoot("Citizen", 2);
    EXPECT_FALSE(inventory.HasResources(price, 0.5));
    inventory.AddResourceLoot("Citizen", 2);
    EXPECT_FALSE(inventory.HasResources(price, 0.51));
    EXPECT_TRUE(inventory.HasResources(price, 0.5));

    inventory.SubtractResource(price, 0.5);
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_EQ(Held("Citizen"), 1);
}

// A progressive price doubles with each copy owned, and the first copy is free. Owning 2 at a base
// of 100, the next three cost 200 + 400 + 800 = 1400; owning none, two cost 0 + 100. The reduction
// applies before the doubling, giving 33 + 66 at 0.33. Eighty doublings do not fit in 64 bits, so
// that price stops at INT64_MAX. Without progression the owned count plays no part.
TEST_F(InventoryTest, APriceIsReducedMultipliedAndDoubledOneAtATime) {
    struct Case {
        const char* resource;
        double reduction;
        int64_t count;
        bool progressive;
        int owned;
        int64_t price;
    };
    for (const Case c :
        {Case{"Wood", 0.75, 1, false, 0, 75}, {"Citizen", 0.75, 1, false, 0, 100}, {"Wood", 1, 3, false, 2, 300},
            {"Wood", 1, 3, true, 2, 1400}, {"Wood", 1, 1, true, 0, 0}, {"Wood", 1, 2, true, 0, 100},
            {"Wood", 1, 0, true, 5, 0}, {"Wood", 0.33, 2, true, 1, 33 + 66}, {"Wood", 1, 80, true, 1, INT64_MAX}}) {
        const ResourceCost line{Resource(c.resource), 100};
        EXPECT_EQ(line.PriceFor(c.count, c.reduction, c.progressive, c.owned), c.price)
            << c.resource << " x" << c.count << " after " << c.owned << " at " << c.reduction;
    }
}

TEST_F(InventoryTest, TheTicksResultIsTakenWithinTheCap) {
    inventory.IncreaseResourceMax(ResourceTypes::Supply, 100);
    struct Case {
        int64_t amount, held, production;
    };
    // The amount replaces what was held, which is why 30 can follow 250. At the cap, whether met
    // exactly or exceeded, Production reads 0, while TotalProduction keeps the 9 it was given. A
    // negative amount becomes 0.
    for (const Case c : {Case{60, 60, 7}, {100, 100, 0}, {250, 100, 0}, {30, 30, 7}, {-1, 0, 7}}) {
        inventory.SyncResource("Wood", c.amount, 7, 9);
        EXPECT_EQ(Held("Wood"), c.held);
        EXPECT_EQ(inventory.GetResourceInfo("Wood").Production, c.production) << c.amount;
        EXPECT_EQ(inventory.GetResourceInfo("Wood").TotalProduction, 9);
    }
}

TEST_F(InventoryTest, OwnedResourcesAreThoseWithStorage) {
    inventory.IncreaseResourceMax(ResourceTypes::Supply, 1);
    inventory.IncreaseResourceMax(ResourceTypes::Citizen, 1);
    // Called for the side effect: asking for a resource enters it in the inventory. Food is
    // entered too but has no storage, so it stays out of the lists below.
    for (const char* id : {"Stone", "Gem", "Wood", "Food", "Citizen", "Gold"})
        inventory.GetResourceInfo(id);
    // Wood is called "lumber" and stone "Rock".
    EXPECT_THAT(Ids(inventory.GetAllOwnedResourceDefinitions()), ElementsAre("Gold", "Wood", "Stone"));
    // Unlike the list above, this one is not in order of the displayed names.
    EXPECT_THAT(Ids(inventory.GetAllOwnedSupplyResourceDefinitions()), ElementsAre("Stone", "Wood"));
}

// No storage is raised here, yet all 500 wood arrive. Entries with unknown ids, or without the id
// they need, are passed over and do not hold up those behind them.
TEST_F(InventoryTest, LootGoesPastTheCapAndSkipsWhatIsUnknown) {
    EventLog<GemsEarnedEvent> gems;
    LootPayload payload;
    payload.LootList = {{LootTypes::Supply, "Unobtainium", 1}, {LootTypes::Item, "Grail", 1}, {LootTypes::Boost},
        {LootTypes::LootPool}, {LootTypes::Supply, "Wood", 500}, {LootTypes::Gems, "Gem", 5},
        {LootTypes::Boost, "Haste2", 2}};
    inventory.AddLootPayload(payload, true);

    EXPECT_EQ(Held("Wood"), 500);
    EXPECT_EQ(Held("Gem"), 5);
    ASSERT_THAT(Ids(inventory.Items), ElementsAre("Haste2"));
    EXPECT_EQ(inventory.Items[0]->Value, 2);
    ASSERT_EQ(gems.Count(), 1u);
    EXPECT_TRUE(gems.Events[0].IsRewardOrPurchased);
}

// With this flag, 500 of a supply resource comes to 100 under a cap of 2000, and the cap holds:
// stone at 1950 takes just 50 of it. The payload entry is rewritten to the converted 100, not to
// the 50 that fitted. Gold keeps its full 500.
TEST_F(InventoryTest, LootInAnOlderSaveIsAShareOfTheCap) {
    host.PreMetaSaveGame = true;
    inventory.IncreaseResourceMax(ResourceTypes::Supply, 2000);
    inventory.AddResource("Stone", 1950);
    LootPayload payload;
    payload.LootList = {
        {LootTypes::Supply, "Wood", 500}, {LootTypes::Supply, "Stone", 500}, {LootTypes::Supply, "Gold", 500}};
    inventory.AddLootPayload(payload, false);

    EXPECT_EQ(Held("Wood"), 100);
    EXPECT_EQ(Held("Stone"), 2000);
    EXPECT_EQ(payload.LootList[1].Value, 100);
    EXPECT_EQ(Held("Gold"), 500);
}

// The limit grows with time and applies to each resource by itself: after 30 minutes wood is cut
// to 250 while all 40 food go along. A day later wood stands at 500 of the 1000 held, the full
// capacity. Gold is left out, and so is grass, of which there is none.
TEST_F(InventoryTest, TheAirshipCarriesItsFillAndNeverMoreThanItsCapacity) {
    inventory.AddResourceLoot("Gold", 1000);
    inventory.AddResourceLoot("Wood", 1000);
    inventory.AddResourceLoot("Food", 40);
    inventory.GetResourceInfo("Grass");
    EXPECT_EQ(inventory.GetAirshipResourcesJson(), "");

    Place("Airship1", 0);
    MoveClock(30 * TicksPerMinute);
    EXPECT_EQ(inventory.GetAirshipResourcesJson(), R"(["Wood,250","Food,40"])");
    MoveClock(TicksPerDay);
    EXPECT_EQ(inventory.GetAirshipResourcesJson(), R"(["Wood,500","Food,40"])");
}

TEST_F(InventoryTest, CargoArrivesAsOverageOnANewIslandOnly) {
    inventory.AddResourceLoot("Wood", 7);
    // Just the first entry is good. The others lack an amount, have one that is no number or is
    // negative, or name an unknown resource; they are dropped without harming the wood.
    const std::string cargo = R"(["Wood,40","Food","Grass,x","Stone,-5","Unobtainium,3"])";
    Sync({.AirshipResources = cargo});
    EXPECT_EQ(Held("Wood"), 7);

    Sync({.AirshipResources = cargo, .IsNewIsland = true});
    // 40 and not 47: the 7 from before did not come along to the new island.
    EXPECT_EQ(inventory.GetResourceInfo("Wood").OverageValue(), 40);
    EXPECT_EQ(Held("Food") + Held("Grass") + Held("Stone"), 0);
}

TEST_F(InventoryTest, ANewGameKeepsGemsAndItemsAndEndsBoosts) {
    inventory.AddGems(200, false, false);
    inventory.AddResourceLoot("Gem", 50);
    inventory.AddResourceLoot("Wood", 50);
    inventory.AddItem(Item("Chest"), 1, false);
    Use("Haste");
    // Listening starts after the gems were first added, so event 0 comes from the reset handing
    // them back, which must not be tracked as earnings.
    EventLog<GemsEarnedEvent> gems;
    EventLog<BoostTimeEndedEvent> ended;

    inventory.ClearStateForNewGame();
    // The 50 gems that came as loot are now part of the stored amount, along with the 200.
    EXPECT_EQ(inventory.GetResourceInfo("Gem").SaveData.Value, 250);
    EXPECT_EQ(Held("Gem"), 250);
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_THAT(Ids(inventory.Items), ElementsAre("Chest"));
    EXPECT_TRUE(inventory.ActiveBoosts.empty());
    EXPECT_EQ(ended.Count(), 1u);
    EXPECT_TRUE(gems.Events.at(0).IsIgnoredForTracking);
}

// The library yields 4 knowledge and Production is already at 4 before the island starts. It has
// to end at 4, not at 8 from counting the building again, nor at 0 from a plain reset.
TEST_F(InventoryTest, ANewIslandKeepsWhatItsBaseBroughtAndCountsKnowledgeOnce) {
    Place("Library1", 0);
    inventory.GetResourceInfo("Knowledge").Production = 4;
    inventory.AddResourceLoot("Citizen", 5);

    inventory.StartNewIsland();
    EventManager::Instance().Raise(GameStartingEvent{});
    EXPECT_EQ(Held("Citizen"), 5);
    EXPECT_EQ(inventory.GetResourceInfo("Knowledge").Production, 4);
    EXPECT_THAT(Ids(inventory.ResourcesInBar), ElementsAre("Food", "Grass", "Wood"));
}

TEST_F(InventoryTest, SaveLoadSaveGivesTheSameBytes) {
    inventory.StartNewIsland();
    inventory.IncreaseResourceMax(ResourceTypes::Supply, 100);
    inventory.AddResource("Wood", 60);
    inventory.AddResourceLoot("Wood", 900);
    inventory.AddItem(Item("Chest"), 3, false);
    Use("Insight");
    Use("Haste");
    upgrades.StartNewCampaign();
    upgrades.StartResearching(UpgradeDatabase::Instance().GetDefinitionById("Scouting1"));
    inventory.IncreaseResourceProduction(Resource("Knowledge"), 3);
    upgrades.ProcessUpdates(5);
    LootManager::Instance().StartNewIsland();
    const GameState saved = SaveFile::Capture();

    // Emptied before restoring, so that nothing left over from the running game can make the
    // second capture match.
    client.ClearRuntimeState();
    inventory.ClearState();
    SaveFile::Restore(saved);
    const GameState again = SaveFile::Capture();
    for (const auto part :
        {&GameState::InventoryEntity, &GameState::UpgradeEntity, &GameState::UnlockManager, &GameState::LootManager})
        EXPECT_EQ(again.*part, saved.*part);
    // Two captures would also agree if both had lost the same thing, so these check real values:
    // 60 within the cap plus 900 of loot.
    EXPECT_EQ(Held("Wood"), 960);
    EXPECT_EQ(upgrades.GetUpgradeProgress("Scouting1"), 30);
}

// Unknown ids are dropped from every list and the rest is kept. Where an entry comes twice, the
// first one wins: wood stays at 5, not 9, and the cap at 50, not 70. A negative overage becomes 0.
TEST_F(InventoryTest, ASaveOlderThanTheContentLoadsWhatStillFits) {
    SaveFile::Restore({.InventoryEntity = R"({
        "Resources":[{"Name":"Amber","Value":1},{"Name":"Wood","Value":5,"OverageValue":-2},{"Name":"Wood","Value":9}],
        "MaxResources":[{"Type":5,"MaxValue":50},{"Type":5,"MaxValue":70}],
        "Items":[{"Id":"Grail","Value":1},{"Id":"Chest","ConsumableType":1,"Value":2}],
        "ActiveBoosts":[{"Id":"Zeal"},{"Id":"Haste","StartTime":1,"EndTime":2}],
        "ResourcesInBar":["Amber","Wood"],"HasNewItems":true})"});
    EXPECT_EQ(SaveFile::Capture().InventoryEntity,
        R"({"Resources":[{"Name":"Wood","Value":5,"OverageValue":0}],"MaxResources":[{"Type":5,"MaxValue":50}],)"
        R"("Items":[{"Id":"Chest","ConsumableType":1,"Value":2}],)"
        R"("ActiveBoosts":[{"Id":"Haste","StartTime":1,"EndTime":2}],"ResourcesInBar":["Wood"],"HasNewItems":true})");
}

// The item and boost lists come again with the player's record, so damage to one of them costs that list alone, even
// past entries already taken; damage to any other list makes the save unreadable, naming the list.
TEST_F(InventoryTest, ADamagedListCostsItselfOrNamesItself) {
    // In both lists a good entry precedes the bad one; the expected save has the whole list empty,
    // while wood and HasNewItems survive.
    SaveFile::Restore({.InventoryEntity = R"({"Resources":[{"Name":"Wood","Value":5}],)"
                                          R"("Items":[{"Id":"Chest","ConsumableType":1,"Value":2},5],)"
                                          R"("ActiveBoosts":[{"Id":"Haste","StartTime":1,"EndTime":2},[]],)"
                                          R"("HasNewItems":true})"});
    EXPECT_EQ(SaveFile::Capture().InventoryEntity,
        R"({"Resources":[{"Name":"Wood","Value":5,"OverageValue":0}],"MaxResources":[{"Type":5,"MaxValue":0}],)"
        R"("Items":[],"ActiveBoosts":[],"ResourcesInBar":[],"HasNewItems":true})");

    // Entries are counted from 1. The empty record in front is accepted, so the complaint falls on
    // the 7 behind it.
    for (const auto& [text, complaint] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"({"Resources":[{},7]})", "Resources: entry 2"}, {R"({"MaxResources":[{},7]})", "MaxResources: entry 2"},
             {R"({"ResourcesInBar":["Wood",7]})", "ResourcesInBar: entry 2"}, {R"({"HasNewItems":7})", "HasNewItems"}})
        EXPECT_THAT(
            [&] { SaveFile::Restore({.InventoryEntity = text}); }, ThrowsMessage<DataError>(HasSubstr(complaint)));
}

// A damaged list of any length is read one record at a time: it costs the parsed text, and never a record for each of
// its entries at once, which would take sixteen times the text.
TEST_F(InventoryTest, ALongDamagedListIsNeverHeldWhole) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds on to every freed record for a while, which this would count";
#endif
    for (const std::string list : {"Resources", "MaxResources", "Items", "ActiveBoosts"}) {
        GameState saved{.InventoryEntity = "{\"" + list + "\":["};
        // Three bytes an entry make about a million empty records in 3 MiB.
        while (saved.InventoryEntity.size() < (3 << 20))
            saved.InventoryEntity += "{},";
        // Overwrites the comma after the last record, which would otherwise make the text invalid
        // JSON.
        saved.InventoryEntity.back() = ']';
        saved.InventoryEntity += '}';
        const size_t growth = PeakGrowthWhile([&] { SaveFile::Restore(saved); });
        EXPECT_LE(growth, 9 * saved.InventoryEntity.size()) << list << ": " << growth / saved.InventoryEntity.size();
    }
}

// Up to four digits are kept, the rest is dropped, and so are zeros at the end: 19,999 gives
// 19.99K and never 20K. Whole numbers are shortened from 10,000 on, and negative ones are written
// out.
TEST(InventoryFormat, LargeNumbersAreCutOffNotRounded) {
    for (const auto& [value, text] : std::initializer_list<std::pair<int64_t, std::string>>{{-20'000, "-20000"},
             {9999, "9999"}, {10'000, "10K"}, {12'349, "12.34K"}, {19'999, "19.99K"}, {99'999, "99.99K"},
             {100'000, "100K"}, {1'000'000, "1M"}, {1'234'567, "1.234M"}, {12'345'678, "12.34M"},
             {999'999'999, "999.9M"}, {1'000'000'000, "1B"}, {12'345'678'901, "12.34B"}, {999'999'999'999, "999.9B"},
             {1'239'999'999'999, "1.239T"}, {10'000'000'000'000, "10T"}, {999'999'999'999'999, "999.9T"}})
        EXPECT_EQ(Inventory::FormatNumber(value), text);
    // The pair type selects the overload for double, where shortening begins at 1000 already. The
    // zero before the point is left off, as in ".5", and a value too small to show becomes "0".
    for (const auto& [value, text] : std::initializer_list<std::pair<double, std::string>>{{0, "0"}, {0.0001, "0"},
             {0.5, ".5"}, {1.25, "1.25"}, {-2.5, "-2.5"}, {10, "10"}, {12.349, "12.34"}, {123.49, "123.4"},
             {1000, "1K"}, {1234.9, "1.234K"}, {12'349, "12.34K"}})
        EXPECT_EQ(Inventory::FormatNumber(value), text) << value;
}

} // namespace
} // namespace Model
