/*
 * Tests which deeds move which counters, and how the counts carry over into saves and session
 * summaries. StatTracker keeps each statistic twice, for the current campaign and for the
 * lifetime, and StartNewCampaign clears just the first. Session data is held apart from both and
 * is emptied when EndSessionAndGetData returns it.
 */
#include "model/goals/StatTracker.h"

#include "core/state/SaveFile.h"
#include "core/util/EnumUtil.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/relics/RelicManager.h"
#include "model/world/StructureDatabase.h"
#include "support/model/GoalsTest.h"

#include <map>

using namespace Model;

namespace {

class Statistics : public GoalsTest {
protected:
    using Counts = std::map<std::string_view, int64_t>;

    Statistics() { NewIsland(1); }

    // Every statistic that the deed moves.
    Counts countedFor(const std::function<void()>& deed) {
        // Starting a campaign zeroes the counters, so whatever is non-zero afterwards was moved by
        // this deed. Comparing the whole map also catches counters that should have stayed still.
        stats.StartNewCampaign();
        deed();
        Counts counts;
        for (int i = 0; i < static_cast<int>(StatTypes::COUNT); ++i)
            if (const auto stat = static_cast<StatTypes>(i); stats.GetGameStat(stat) != 0)
                counts[EnumUtil<StatTypes>::Name(stat)] = stats.GetGameStat(stat);
        return counts;
    }

    std::shared_ptr<ItemInfo> receive(const char* id) {
        inventory.AddItem(ItemDatabase::Instance().GetDefinitionById(id), 1, true);
        return inventory.GetItemInfo(id);
    }

    StatTracker& stats = StatTracker::Instance();
};

TEST_F(Statistics, EachDeedMovesItsOwnCountersAndNoOthers) {
    upgrades.ReceiveUpgrade("Basics1");
    PlaceEnemy("Wolf", 10, 10);
    PlaceEnemy("Raider", 12, 10);
    PlaceEnemy("Camp", 14, 14);
    PlaceAlly("FriendlyBase", 10, 4);
    entities.AttachStructureToTerrain(
        Tile(4, 12), StructureDatabase::Instance().GetDefinitionById("RuinsA1"), Domain::Ruins);
    Tile(15, 0).TerrainType = TerrainTypes::Water;
    // Discovering a tile is enough to count what stands on it. Land counts once it is explored,
    // and the water tile at 15, 0 does not count at all.
    const auto see = [&](int x, int y) { Tile(x, y).TryUpgradeVisibleState(VisibleStates::Discovered); };
    const auto explore = [&](int x, int y) { Tile(x, y).TryUpgradeVisibleState(VisibleStates::Explored); };

    // The rows run in order on one shared island: the house of the first row is upgraded and then
    // demolished, and the ruins are seen before they are explored. Moving or removing a row
    // changes what later ones find.
    const std::pair<std::function<void()>, Counts> cases[] = {
        {[&] { Build("House1", 1, 2); }, {{"BuildingsBuilt", 1}, {"ResourcesSpent", 25}}},
        {[&] { entities.TryUpgradeStructureOnTerrain(Tile(1, 2)); }, {{"BuildingsUpgraded", 1}}},
        {[&] { entities.DemolishStructureFromTerrain(Tile(1, 2)); }, {{"BuildingsDestroyed", 1}}},
        {[&] { see(10, 10); }, {{"WildLifeFound", 1}}},
        {[&] { explore(12, 10); }, {{"EnemyTroopsFound", 1}, {"ExploredLand", 1}}},
        {[&] { see(14, 14); }, {{"EnemyBasesFound", 1}}},
        {[&] { see(4, 12); }, {{"RuinsFound", 1}}},
        {[&] { see(10, 4); }, {}},
        {[&] { explore(15, 0); }, {}},
        {[&] { entities.TryExploreRuins(TileId(4, 12)); }, {{"RuinsExplored", 1}}},
        {[&] { Attack(10, 10); }, {{"WildLifeDefeated", 5}, {"TroopsLost", 1}}},
        {[&] { Attack(12, 10); }, {{"EnemyTroopsDefeated", 5}, {"TroopsLost", 1}}},
        {[&] { inventory.AddGems(4, false, false); }, {{"GemsEarned", 4}}},
        {[&] { inventory.AddGems(4, true, false); }, {}},
        {[&] { inventory.AddGems(4, false, true); }, {}},
        {[&] { inventory.UseItem(receive("Chest")); }, {{"LootBoxesOpened", 1}}},
        {[&] { inventory.UseItem(receive("Gloves")); }, {{"BoostsUsed", 1}}},
        {[&] { inventory.UpgradeItem(receive("Haste")); }, {{"BoostsUpgraded", 1}}},
        {[&] { RelicManager::Instance().CollectRelic("ResearchSmall", 0); },
            {{"RelicsFound", 1}, {"RelicCollectionsCompleted", 1}}},
    };
    int row = 0;
    for (const auto& [deed, counts] : cases)
        EXPECT_EQ(countedFor(deed), counts) << "row " << row++;
}

TEST_F(Statistics, ANewCampaignForgetsAndTheLifetimeRemembers) {
    const auto scout = [](int64_t distance) {
        EventManager::Instance().Raise(TerrainScoutedEvent{.DistanceFromBase = distance});
    };
    scout(7);
    scout(4);
    // This statistic keeps the maximum, so 7 followed by 4 stays 7, where a sum would give 11.
    EXPECT_EQ(stats.GetGameStat(StatTypes::LargestScoutDistance), 7);

    stats.StartNewCampaign();
    scout(3);
    // A negative amount changes nothing: scouting stands at 1 for this campaign and at 2 + 1 = 3
    // for the lifetime.
    stats.IncrementStat(StatTypes::TimesScouted, -5);
    EXPECT_EQ(stats.GetGameStat(StatTypes::LargestScoutDistance), 3);
    EXPECT_EQ(stats.GetLifetimeStat(StatTypes::LargestScoutDistance), 7);
    EXPECT_EQ(stats.GetGameStat(StatTypes::TimesScouted), 1);
    EXPECT_EQ(stats.GetLifetimeStat(StatTypes::TimesScouted), 3);
}

TEST_F(Statistics, AShortSaveIsPaddedAndADamagedOneCleared) {
    GameState save = SaveFile::Capture();
    // The lists stop after TimePlayed and BuildingsBuilt. The missing entries are filled in, so a
    // later statistic can still be incremented, saved and loaded.
    save.StatTracker = R"({"GameStat": [120, 3], "LifetimeStat": [5400]})";
    SaveFile::Restore(save);
    stats.IncrementStat(StatTypes::MapObjectivesCompleted);
    SaveFile::Restore(SaveFile::Capture());
    EXPECT_EQ(stats.GetGameStat(StatTypes::BuildingsBuilt), 3);
    EXPECT_EQ(stats.GetLifetimeStat(StatTypes::TimePlayed), 5400);
    EXPECT_EQ(stats.GetLifetimeStat(StatTypes::MapObjectivesCompleted), 1);

    // One unreadable entry discards the whole text, including the valid 120 before it, and the
    // lifetime counts from the previous load are cleared as well.
    save.StatTracker = R"({"GameStat": [120, "three"]})";
    SaveFile::Restore(save);
    EXPECT_EQ(stats.GetGameStat(StatTypes::TimePlayed), 0);
    EXPECT_EQ(stats.GetLifetimeStat(StatTypes::MapObjectivesCompleted), 0);
}

TEST_F(Statistics, TheSessionSummaryIsSortedAndSentOnce) {
    stats.StartSession();
    EXPECT_FALSE(stats.HasSessionData());
    stats.AddSessionData("Tap", 2);
    stats.AddSessionData("OpenShop", 1);
    // The event adds one to Tap and not its Count of 9, which makes 3.
    EventManager::Instance().Raise(TerrainLootSpawnEvent{.ResourceID = "Wood", .Count = 9});
    MoveClock(3 * TicksPerMinute - 1);
    EXPECT_TRUE(stats.HasSessionData());
    // One tick less than three minutes is rounded down to 2, and the names come out in
    // alphabetical order. Ending the session empties the data, hence the different second answer.
    EXPECT_EQ(stats.EndSessionAndGetData(), "ActiveMins,2,OpenShop,1,Tap,3,");
    EXPECT_EQ(stats.EndSessionAndGetData(), "No Session");

    // Building is recorded again without another StartSession, with 0 active minutes because the
    // clock has not moved.
    Build("House1", 1, 2);
    EXPECT_EQ(stats.EndSessionAndGetData(), "ActiveMins,0,BuildCount,1,");
}

} // namespace
