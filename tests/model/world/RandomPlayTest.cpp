/*
 * Drives the world through thousands of seeded random actions and, after each, compares its
 * redundant records with one another: tiles with structures, structures with resource caps, and
 * visibility with its earlier state. The test parameter selects the island and also seeds the
 * generator, so a failing run can be repeated. Act picks a tile and an action; the Check methods
 * then look at the whole world. Adding or reordering a draw changes the run from that point on.
 */
#include "core/state/SaveFile.h"
#include "core/util/RandomDraw.h"
#include "support/model/WorldTest.h"

#include <map>

namespace Model {
namespace {

// Plays an island with seeded random actions, sensible or not, and checks after each that the world still adds up.
class RandomPlay : public WorldTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int Rounds = 4;
    static constexpr int ActionsPerRound = 1500;

    void Act() {
        static const std::vector<std::string_view> buildings{"TownHall1", "Outpost1", "House1", "House1", "Inn1",
            "Farm1", "Lumberjack1", "Sawmill1", "Weaver1", "Barracks1", "Barricade2"};
        TerrainEntity& tile = PickTile();
        int64_t enemyDelta = 0;
        int64_t playerDelta = 0;
        // Of the 20 values, 12 to 19 fall to the default, so two actions in five try to build.
        // Demolishing has two values but spares land that is not the player's.
        switch (random.Next(20)) {
        case 0: entities.TryUpgradeStructureOnTerrain(tile); break;
        case 1: entities.TryPacifyTerrain(tile.Id); break;
        case 2: entities.TryAssistTerrain(tile.Id); break;
        case 3: entities.TryExploreRuins(tile.Id); break;
        case 4: terrain.TryScoutingTerrain(tile); break;
        case 5: tile.TryGetTerrainLoot(); break;
        case 6: PassTime(); break;
        case 7: SaveAndReload(); break;
        case 8:
            for (const char* id : {"Wood", "Food", "Grass", "Stone", "Swordman"})
                inventory.AddResourceLoot(id, random.Next(400));
            break;
        case 9:
            entities.TryAttackTerrain(tile.Id, enemyDelta, playerDelta);
            EXPECT_GE(playerDelta, 0);
            break;
        case 10:
        case 11:
            if (tile.DomainId == Domain::Player)
                entities.DemolishStructureFromTerrain(tile);
            break;
        default: Build(buildings[RandomIndex(buildings, random)], tile.X, tile.Y);
        }
    }

    // Mostly on or beside something, where actions have an effect.
    TerrainEntity& PickTile() {
        const StructureList& all = entities.GetAllStructures();
        // The empty test comes first because the lines below need a structure to choose. They
        // cannot run out of tiles: the search starts at distance 0 and so takes in the centre
        // itself.
        if (all.empty() || random.Next(8) == 0)
            return Tile(random.Next(Side), random.Next(Side));
        const TerrainEntity& center = *all[RandomIndex(all, random)]->TerrainEntity;
        auto nearby = terrain.GetAllTerrainAt(center.X, center.Y, 0, random.Next(3));
        return *TakeRandom(nearby, random);
    }

    void PassTime() {
        const int seconds = 1 + random.Next(900);
        // The clock moves first, as the terrain's hazards read it, while the entities go by the
        // seconds passed in. At up to 900 seconds, a ten-minute hazard step can fall due in one
        // call.
        MoveClock(seconds * TicksPerSecond);
        entities.ProcessUpdates(seconds);
        terrain.ProcessUpdates(seconds);
    }

    void SaveAndReload() {
        const GameState before = SaveFile::Capture();
        SaveFile::Restore(SaveFile::Parse(Json::Write(before)));
        const GameState after = SaveFile::Capture();
        // EXPECT_TRUE keeps a failure from printing both whole maps.
        EXPECT_TRUE(after.Terrain == before.Terrain);
        EXPECT_EQ(after.TerrainInfo, before.TerrainInfo);
        EXPECT_EQ(after.EntityManager, before.EntityManager);
    }

    void CheckTiles() {
        size_t occupied = 0;
        for (const TerrainEntity* tile : terrain.GetTerrainCollection()) {
            occupied += tile->InUse();
            // Sight may grow but never shrink. The exchange stores the new state and yields the
            // old one for the comparison, which works because the assertion evaluates its
            // arguments once.
            ASSERT_GE(tile->VisibleState, std::exchange(sight[static_cast<size_t>(tile->Id)], tile->VisibleState));
            if (!tile->Structure || !tile->Structure->EnemyDefinition) {
                ASSERT_EQ(entities.GetEnemyPowerOnTerrain(tile->Id), 0);
            }
        }
        ASSERT_EQ(occupied, entities.GetAllStructures().size());
    }

    void CheckEntities() {
        for (const auto& entity : entities.GetAllStructures()) {
            // Together with the count in CheckTiles, this ties structures and occupied tiles one
            // to one.
            ASSERT_EQ(entity->TerrainEntity->Structure, entity);
            ASSERT_EQ(entity->TerrainEntity->Id, entity->TerrainId);
            ASSERT_FALSE(entity->IsBeingRemoved);
        }
        for (const auto& [id, holding] : inventory.Resources)
            ASSERT_GE(holding.Value(), 0) << id;
    }

    // A building that was removed twice, or without giving back what it added, would show here.
    void CheckCaps() {
        std::map<ResourceTypes, int64_t> caps;
        for (const auto& entity : entities.GetAllStructures())
            for (const auto& [type, amount] : entity->Definition->IncreaseMaxList)
                caps[type] += amount;
        // The caps are summed afresh from the standing structures, and a type that none of them
        // raises must be at 0. Citizens alone are held to their cap here, since loot may take
        // other goods beyond theirs.
        for (const ResourceTypes type : {ResourceTypes::Food, ResourceTypes::Troop, ResourceTypes::Citizen})
            ASSERT_EQ(inventory.GetMaxResourceInfo(type).MaxValue, caps[type]) << static_cast<int>(type);
        ASSERT_LE(Held("Citizen"), caps[ResourceTypes::Citizen]);
    }

    FastRandom random{GetParam()};
    std::vector<VisibleStates> sight;
};

TEST_P(RandomPlay, KeepsTheWorldConsistent) {
    EventLog<StructureBuiltEvent> built;
    EventLog<StructureDemolishedEvent> demolished;
    EventLog<CombatVictoryEvent> victories;
    for (int round = 0; round < Rounds; ++round) {
        StartIsland(SampleRecord(static_cast<Island>(GetParam())), random.Next());
        for (const char* research : {"Scouting1", "House2", "Barracks1", "Taming1", "Diplomacy1"})
            upgrades.ReceiveUpgrade(research);
        terrain.StartMap();
        // A new island starts hidden again; states kept from the last round would look like lost
        // sight.
        sight.assign(MaxMapSide * MaxMapSide, VisibleStates::Undiscovered);

        for (int action = 0; action < ActionsPerRound; ++action) {
            Act();
            CheckTiles();
            CheckEntities();
            CheckCaps();
            // An ASSERT in a Check method leaves just that method, so the run has to be stopped
            // here, with the action that broke it.
            ASSERT_FALSE(HasFailure()) << "round " << round << ", action " << action;
        }
    }
    // Summed over the four rounds, these floors keep the test from passing when most actions are
    // refused.
    EXPECT_GT(built.Count(), 150u);
    EXPECT_GT(demolished.Count(), 50u);
    EXPECT_GT(victories.Count(), 0u);
}

// The upper bound is excluded, so the islands are 0 to 4.
INSTANTIATE_TEST_SUITE_P(EveryHazard, RandomPlay, testing::Range(0, 5));

} // namespace
} // namespace Model
