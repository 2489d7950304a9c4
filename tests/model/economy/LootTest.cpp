/*
 * Rolls loot from fixed seeds and checks the drops, the relic flags in the player record and the
 * relic budget of an island. In the first group setLoot swaps in a small table and roll draws from
 * a pool into a fresh payload, while the record carries found relics from one roll to the next.
 * Exact drops depend on the number and order of draws, so an extra draw in the loot code can
 * change them. The later tests call RelicManager and LootManager directly, or check payloads
 * without a fixture.
 */
#include "EconomyTest.h"

#include "core/state/SaveFile.h"
#include "core/util/RuntimeEnums.h"
#include "model/economy/loot/LootDatabase.h"
#include "model/economy/loot/LootManager.h"
#include "model/economy/loot/LootPlanDefinition.h"
#include "model/economy/loot/LootRandom.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/relics/RelicManager.h"

#include <set>

namespace Model {

// googletest finds this through the namespace of Loot, so it has to stay in Model, outside the
// unnamed namespace below.
void PrintTo(const Loot& loot, std::ostream* out) {
    *out << Json::Write(loot);
}

namespace {

using enum LootTypes;
using testing::ElementsAre;
using testing::IsEmpty;

class LootRolls : public EconomyTest {
protected:
    // Replaces the loot with these entries. A roll of the pool "Top" gives this many drops.
    void setLoot(int drops, const std::vector<LootDefinition::JsonData>& entries) {
        // Equal lower and upper counts fix the number of drops.
        host.Files["LootPools"] = Json::Write(std::vector<LootPoolDefinition::JsonData>{{"Top", drops, drops}});
        Reload("Loot", Json::Write(entries));
    }

    std::vector<Loot> roll(const std::string& pool, int seed, int relicsRemaining = 0) {
        // Every call starts again from its seed; only the record outlives it, so repeated rolls
        // build up RelicMap.
        LootPayload payload(seed);
        LootDatabase::Instance().PutLootInPayload(payload, RuntimeEnums::GetEnum(pool), relicsRemaining, &record);
        return payload.LootList;
    }

    static Loot gems(int64_t count) { return {Gems, "Gem", count}; }

    PlayerSessionData record;
};

TEST_F(LootRolls, ASeedFixesTheDrawsInTheirOrder) {
    // Seed 1 draws 0.738 for the count, 0.627 for the entry, 0.945 for the resource and 0.46 for the amount.
    setLoot(1, {{"Gems", "Top", "1", 0, 6}, {"Supply", "Top", "1,100", 0, 4}});
    // The weights are 6 and 4, so 0.627 of 10 is 6.27, which falls past Gems into Supply. The
    // amount spreads over 10 from 100, and 104.6 is cut to 104.
    EXPECT_THAT(roll("Top", 1), ElementsAre(Loot{Supply, "Wood", 104}));
    host.PreMetaSaveGame = true;
    EXPECT_THAT(
        roll("Top", 1), ElementsAre(testing::Field(&Loot::Value, testing::AllOf(testing::Ge(730), testing::Lt(735)))));
}

TEST_F(LootRolls, SuppliesDifferAndKeepToTheirTierAndRange) {
    std::set<std::string> ids;
    std::set<int64_t> amounts;
    // The seeds are fixed, so the outcome repeats, and 1000 amounts are enough to meet both ends
    // of the range.
    for (int seed = 0; seed < 500; ++seed) {
        const std::vector<Loot> drops = roll("Battle", seed);
        ASSERT_EQ(drops.size(), 2u);
        EXPECT_NE(drops[0].Id, drops[1].Id);
        ids.insert(drops[0].Id);
        amounts.insert({drops[0].Value, drops[1].Value});
    }
    EXPECT_THAT(ids, ElementsAre("Food", "Grass", "Plank", "Stone", "Wood"));
    EXPECT_EQ(*amounts.begin(), 500);
    EXPECT_EQ(*amounts.rbegin(), 549);
}

TEST_F(LootRolls, AnEntryRunsOutAndTheFirstStandsInForAnEmptyBucket) {
    setLoot(3, {{"Gems", "Top", "9", 0, 0}, {"Gems", "Top", "1", 1, 1}, {"Gems", "Top", "2", 1, 1'000'000},
                   {"MapPiece", "Top", "", 0, 50}, {"Relic", "Top", "", 0, 50}});
    EXPECT_THAT(roll("Top", 1), ElementsAre(gems(2), gems(1), gems(1)));
}

TEST_F(LootRolls, NestedPoolsIgnoreCountsAndMayBeShared) {
    // Both ways out of Top end in Inner. Haste2 has a limit of 1 there but drops three times,
    // since limits are not applied inside a nested pool.
    setLoot(3,
        {{"LootPool", "Top", "Inner", 0, 1}, {"LootPool", "Top", "Middle", 0, 1}, {"LootPool", "Middle", "Inner", 0, 1},
            {"Gems", "Inner", "1", 0, 1}, {"Item", "Inner", "Haste2", 1, 1'000'000}});
    // The enum name is spelled out because the fixture's own Item helper hides the short one.
    const Loot haste{LootTypes::Item, "Haste2", 1};
    EXPECT_THAT(roll("Top", 1), ElementsAre(haste, haste, haste));
}

TEST_F(LootRolls, APickThatCanGiveNothingIsPassedOver) {
    EXPECT_THAT(roll("NoSuchPool", 1), IsEmpty());
    for (const LootDefinition::JsonData& entry :
        {LootDefinition::JsonData{"Gems", "Other", "1", 0, 1}, {"Supply", "Top", "0", 0, 1},
            {"Item", "Top", "Grail", 0, 1}, {"LootPool", "Top", "Void", 0, 1}, {"Relic", "Top", "", 0, 1}}) {
        setLoot(2, {entry});
        LootPayload payload(1);
        // Called directly instead of through roll, to pass no record: the relic entry then has
        // nowhere to note a find and must give nothing.
        LootDatabase::Instance().PutLootInPayload(payload, RuntimeEnums::GetEnum("Top"), 0, nullptr);
        EXPECT_THAT(payload.LootList, IsEmpty()) << entry.LootType;
    }
}

TEST_F(LootRolls, RelicsFillTheFirstCollectionThenTheOthersThenTurnToGems) {
    EXPECT_THAT(roll("Ruins", 1, 0), ElementsAre(gems(3)));
    EXPECT_EQ(record.RelicMap, "");

    std::vector<Loot> drops;
    // Nine rolls give eleven drops: three relics and five relics complete the two collections,
    // each completion adds its hidden reward, and the ninth roll finds nothing left and pays gems.
    for (int seed = 1; seed <= 9; ++seed) {
        std::ranges::copy(roll("Ruins", seed, 1), std::back_inserter(drops));
        if (seed == 3) {
            EXPECT_EQ(record.RelicMap, R"({"Collection01":"111"})");
        }
    }
    // The relic's index is left open; the last field names the collection only on the drop that
    // completes it.
    const auto relic = [](const char* collection, const char* completed = "") {
        return testing::FieldsAre(Relic, collection, testing::_, completed);
    };
    EXPECT_THAT(drops, ElementsAre(relic("Collection01"), relic("Collection01"), relic("Collection01", "Collection01"),
                           Loot{Gems, "Gem", 50, "hidden"}, relic("Collection02"), relic("Collection02"),
                           relic("Collection02"), relic("Collection02"), relic("Collection02", "Collection02"),
                           Loot{LootTypes::Item, "Chest", 2, "hidden"}, gems(5)));
    EXPECT_EQ(record.RelicMap, R"({"Collection01":"111","Collection02":"11111"})");
}

TEST_F(LootRolls, ACollectionThatHasGrownDropsItsNewRelics) {
    // Collection02 has five relics but only four flags, so index 4 is the one relic left. The
    // unknown Retired entry has to survive the rewrite in its place.
    record.RelicMap = R"({"Retired":"10","Collection02":"1111","Collection01":"111"})";
    EXPECT_EQ(roll("Ruins", 1, 1).at(0), (Loot{Relic, "Collection02", 4, "Collection02"}));
    EXPECT_EQ(record.RelicMap, R"({"Retired":"10","Collection02":"11111","Collection01":"111"})");
}

using Relics = EconomyTest;

TEST_F(Relics, ANewRelicSpendsTheBudgetAndMayCompleteItsCollection) {
    RelicManager& relics = RelicManager::Instance();
    LootManager& budget = LootManager::Instance();
    Sync({.RelicMap = R"({"Collection01":"101","Collection02":"0000011"})"});
    EXPECT_THAT(relics.GetCollectionStatus("Collection01"), ElementsAre(true, false, true, false, false));
    budget.SetRelicsRemaining(1);
    EventLog<RelicFoundEvent> found;
    EventLog<RelicCollectionCompletedEvent> completed;

    // None of these may count: already owned, past the third relic, past the fifth although its
    // flag is set, negative, and an unknown collection.
    for (const auto& [collection, index] : {std::pair{"Collection01", 0}, {"Collection01", 3}, {"Collection02", 5},
             {"Collection02", -1}, {"Collection03", 0}})
        relics.CollectRelic(collection, index);
    EXPECT_EQ(budget.RelicsRemaining(), 1);

    relics.CollectRelic("Collection01", 1);
    // This second find meets a budget that is already 0, which must stay at 0 instead of going
    // negative.
    relics.CollectRelic("Collection02", 4);
    EXPECT_EQ(found.Count(), 2u);
    ASSERT_EQ(completed.Count(), 1u);
    EXPECT_EQ(completed.Events[0].Id, "Collection01");
    EXPECT_EQ(SaveFile::Capture().LootManager,
        R"({"RelicsRemaining":0,"BuildingPlansDropped":0,"ResearchPlansDropped":0,"DroppedPlans":[]})");
}

TEST_F(Relics, AnIslandsBudgetIncludesBothBounds) {
    client.NewRandom(1);
    std::set<int> budgets;
    for (int island = 0; island < 50; ++island) {
        LootManager::Instance().StartNewIsland();
        budgets.insert(LootManager::Instance().RelicsRemaining());
    }
    EXPECT_THAT(budgets, ElementsAre(1, 2, 3));
}

TEST_F(Relics, TextsAndIconsCountFromOne) {
    const RelicCollectionDatabase& collections = RelicCollectionDatabase::Instance();
    // This order is not the fill order: the rolls above complete Collection01 first.
    EXPECT_THAT(Ids(collections.GetAllDefinitions()), ElementsAre("Collection02", "Collection01"));
    EXPECT_EQ(collections.GetDefinitionById("Collection01")->GetRelicName(1), "Conch");
    // Indexes start at 0 and icon numbers at 1, so index 1 is picture 2.
    EXPECT_EQ(collections.GetDefinitionById("Collection01")->GetRelicIcon(1), "Art/Relics/Shell-2.png");
}

TEST(LootPayloads, TravelAsJsonWithNumberedTypes) {
    const auto payload =
        Json::Read<LootPayload>(R"({"Seed":4,"Extra":1,"LootList":[{"LootType":4,"Id":"Gem","Value":5}]})");
    EXPECT_EQ(Json::Write(payload), R"({"Seed":4,"LootList":[{"LootType":4,"Id":"Gem","Value":5,"Data":""}]})");
}

TEST(LootPayloads, CombiningMergesItemsAndDropsEmptyOnes) {
    LootPayload payload(0);
    payload.LootList = {
        {Item, "A", 1}, {Gems, "Gem", 5}, {Item, "A", 2}, {Boost, "B", 0}, {Boost, "A", 4}, {Gems, "Gem", 1}};
    payload.CombineItems();
    // Items of one id merge into the first of them, 1 + 2 = 3, while gems stay separate. Boost A
    // is not added to Item A, and the entry with 0 is removed.
    EXPECT_THAT(payload.LootList,
        ElementsAre(Loot{Item, "A", 3}, Loot{Gems, "Gem", 5}, Loot{Boost, "A", 4}, Loot{Gems, "Gem", 1}));
}

TEST(LootPayloads, PlansAndTheStandardGeneratorKeepWhatTheyAreGiven) {
    EXPECT_EQ(LootPlanDefinition({.LootPlan = "Research"}).LootPlan, LootPlans::Research);
    LootRandom fromClock;
    // The seed gives back the first draw, so fromClock must not have been drawn from before this.
    EXPECT_EQ(LootRandom(fromClock.Seed).Random(), fromClock.Random());
}

} // namespace
} // namespace Model
