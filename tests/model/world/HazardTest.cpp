/*
 * Runs the island hazards (flood, heat wave, lava and zombies) against a clock that the test
 * moves, and checks the tiles, enemies and popups they leave. One Begin overload loads a sample
 * island and starts its map; the other sets a hazard directly on the empty island. Wait then
 * advances the clock and runs a single update, which may have to catch up on many ten-minute
 * steps.
 */
#include "core/state/SaveFile.h"
#include "core/state/TimeManager.h"
#include "support/model/WorldTest.h"

namespace Model {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Leaves its popups open.
class PopupHost : public TestHost {
public:
    std::vector<std::string> Titles;
    std::function<void()> Close;

    // Holds on to onClose without calling it, so a test can look at the state while the popup is
    // open. A later popup replaces the earlier callback.
    void ShowPopupDialog(
        const std::string& title, const std::string&, const std::string&, std::function<void()> onClose) override {
        Titles.push_back(title);
        Close = std::move(onClose);
    }
};

class Hazard : public WorldTest {
protected:
    void Begin(Island island) {
        StartIsland(SampleRecord(island));
        terrain.StartMap();
    }

    // On the empty island, with a base out of harm's way.
    void Begin(HazardTypes hazard) {
        Place("TownHall1", 20, 20);
        // Makes the present the start of the map, so that later waits count from zero. StartMap is
        // not called on this path.
        terrain.Info.MapStartTime = client.CurrentTicks;
        terrain.Info.HazardType = hazard;
    }

    void Wait(int64_t minutes) {
        // The clock must move before the update, because hazards take their elapsed time from it:
        // Wait(600) passes just 1 to ProcessUpdates and still brings dozens of steps.
        MoveClock(minutes * TicksPerMinute);
        terrain.ProcessUpdates(1);
    }

    int64_t TilesOf(TerrainTypes type) {
        return std::ranges::count(terrain.GetTerrainCollection(), type, &TerrainEntity::TerrainType);
    }

    int ZombieLevelAt(int x, int y) {
        const auto& entity = Tile(x, y).Structure;
        return entity && entity->EnemyDefinition ? entity->EnemyDefinition->Level : 0;
    }

    PopupHost popups;
};

TEST_F(Hazard, AFloodTakesATileEveryTenMinutesColumnByColumn) {
    Begin(FloodedTribe);
    Wait(25);
    EXPECT_EQ(TilesOf(TerrainTypes::Water), 2);
    EXPECT_EQ(terrain.Info.HazardX, 1) << "column 0 is outside the zones";
    EXPECT_EQ(terrain.GetTimeInHazard(), 5 * TicksPerMinute);
    Wait(4);
    Wait(-60);
    EXPECT_EQ(TilesOf(TerrainTypes::Water), 2) << "nothing is due, and a clock running backwards does nothing";

    SaveFile::Restore(SaveFile::Capture());
    // The clock stood at 25 + 4 - 60 = -31 minutes; 61 more make 30, so exactly the third step
    // falls due after the restore.
    Wait(61);
    EXPECT_EQ(TilesOf(TerrainTypes::Water), 3);

    // At 630 minutes the trigger count is 63, but the 60 triggers due in this one update flood
    // just 36 tiles. Column 1 is then full with 24 and column 2 holds 15.
    Wait(600);
    EXPECT_EQ(terrain.Info.HazardTriggerCount, 63);
    EXPECT_EQ(TilesOf(TerrainTypes::Water), 3 + 36);
    EXPECT_EQ(terrain.Info.HazardX, 2);
    EXPECT_FALSE(terrain.HasNothingLeftToStrike());
    Wait(90);
    EXPECT_EQ(TilesOf(TerrainTypes::Water), 2 * Side);
    EXPECT_EQ(terrain.Info.HazardX, 2) << "no step has yet looked further east";
    EXPECT_TRUE(terrain.HasNothingLeftToStrike()) << "from the step that took the last tile";
    Wait(600);
    EXPECT_EQ(TilesOf(TerrainTypes::Water), 2 * Side);
    EXPECT_EQ(terrain.Info.HazardX, Side);
}

TEST_F(Hazard, AHeatWaveDriesFreeVegetationInStages) {
    Begin(HazardTypes::HeatWave);
    for (TerrainEntity* tile : terrain.GetTerrainCollection())
        tile->TerrainType = TerrainTypes::Mountain;
    Tile(0, 0).TerrainType = TerrainTypes::Water;
    Tile(1, 0).TerrainType = TerrainTypes::FertileGrass;
    Tile(5, 5).TerrainType = Tile(20, 20).TerrainType = TerrainTypes::Forest;

    // Opened after the setup, so it counts just the wait's changes: five for two free tiles, which
    // therefore pass through stages in between.
    EventLog<TerrainChangedEvent> changes;
    EXPECT_FALSE(terrain.HasNothingLeftToStrike());
    Wait(600);
    EXPECT_EQ(changes.Count(), 2u + 3u);
    EXPECT_EQ(Tile(1, 0).TerrainType, TerrainTypes::Sand);
    EXPECT_EQ(Tile(5, 5).TerrainType, TerrainTypes::Dirt);
    EXPECT_EQ(Tile(20, 20).TerrainType, TerrainTypes::Forest);
    EXPECT_TRUE(terrain.HasNothingLeftToStrike()) << "the forest under the hall is out of its reach";
}

TEST_F(Hazard, EachLavaFlowReachesOneRingFurther) {
    Begin(VolcanoGoal);
    Place("Barricade1", 22, 10);
    std::vector<std::pair<int64_t, int64_t>> lavaAndBurnt;
    for (int step = 0; step < 6; ++step) {
        Wait(10);
        lavaAndBurnt.emplace_back(TilesOf(TerrainTypes::Lava), TilesOf(TerrainTypes::BurntLand));
    }
    using Counts = std::pair<int64_t, int64_t>;
    // The first flow fills 6 tiles and burns out. The second covers those 6 again, then the 12 of
    // the next ring, barricade included, while the inner 6 burn; in the end 18 are burnt.
    EXPECT_THAT(lavaAndBurnt,
        ElementsAre(Counts{0, 0}, Counts{6, 0}, Counts{0, 6}, Counts{6, 0}, Counts{12, 6}, Counts{0, 18}));
    EXPECT_EQ(Tile(20, 10).TerrainType, TerrainTypes::Volcano);
    EXPECT_EQ(IdAt(22, 10), "");
}

TEST_F(Hazard, ALostIslandSaysWhyAndEndsTheCampaignOnClosing) {
    Begin(FloodedTribe);
    EXPECT_FALSE(terrain.CheckIfCampaignEndedFromHazards());

    Tile(14, 14).Flood();
    Wait(10);
    Tile(4, 4).Lava(true);
    Wait(10);
    EXPECT_THAT(popups.Titles, ElementsAre(HasSubstr("Title Lost Friendly Tribe"), HasSubstr("Title Lost All Domain")));
    EXPECT_FALSE(TimeManager::Instance().GameEnded());
    popups.Close();
    EXPECT_TRUE(TimeManager::Instance().GameEnded());
}

TEST_F(Hazard, TheInvasionStartsInSightAtADistanceFromTheBase) {
    for (const Island island : {Zombies, Escape}) {
        upgrades.StartNewCampaign();
        Begin(island);
        // Begin has already started the map once; a second start must not add another spawner.
        terrain.StartMap();
        const auto spawners = terrain.GetAllTerrainWithEnemyType(EnemyTypes::ZombieSpawner);
        ASSERT_THAT(spawners, ElementsAre(&Tile(terrain.Info.HazardX, terrain.Info.HazardY)));
        EXPECT_THAT(spawners[0]->DistanceTo(Tile(4, 4)), testing::AllOf(testing::Ge(7), testing::Le(14)));
        EXPECT_EQ(spawners[0]->VisibleState, VisibleStates::Explored);
        EXPECT_TRUE(upgrades.IsResearched("MapObjectiveEscape"));
    }

    StartIsland(SampleRecord(Zombies));
    entities.DemolishStructureFromTerrain(Tile(4, 4));
    terrain.StartMap();
    EXPECT_TRUE(TimeManager::Instance().GameEnded());
}

TEST_F(Hazard, AZombieGrowsSpreadsAndDies) {
    Begin(HazardTypes::ZombieInvasion);
    PlaceEnemy("ZombieSpawner", 8, 8, -1);
    PlaceEnemy("Wolf", 9, 8, 10);
    std::vector<std::array<int, 3>> levelsEastward;
    for (int step = 0; step < 4; ++step) {
        Wait(10);
        levelsEastward.push_back({ZombieLevelAt(8, 8), ZombieLevelAt(9, 8), ZombieLevelAt(10, 8)});
    }
    // A spawner starts at level 3, gains one a step and is gone in the step after level 6. A
    // zombie spreads in the step that takes it from 3 to 4: the spawner in the first, its
    // neighbour in the fourth.
    EXPECT_THAT(levelsEastward,
        ElementsAre(ElementsAre(4, 1, 0), ElementsAre(5, 2, 0), ElementsAre(6, 3, 0), ElementsAre(0, 4, 1)));
    EXPECT_EQ(entities.GetEnemyPowerOnTerrain(TileId(9, 8)), -1);
}

TEST_F(Hazard, BarricadesAndHousesHoldASpawnerUp) {
    Begin(HazardTypes::ZombieInvasion);
    PlaceEnemy("ZombieSpawner", 5, 5, -1);
    Place("Barricade2", 6, 5);
    PlaceEnemy("ZombieSpawner", 15, 5, -1);
    Place("House2", 16, 5);

    // The barricade loses a level a step, which holds its spawner at level 3 for two steps; in the
    // third it spreads to (6, 5) and reaches 4.
    Wait(10);
    EXPECT_THAT((std::array{IdAt(6, 5), IdAt(16, 5)}), ElementsAre("Barricade1", "ZombieHouse2"));
    EXPECT_EQ(ZombieLevelAt(4, 5), 1);
    Wait(10);
    EXPECT_THAT((std::array{IdAt(5, 5), IdAt(6, 5)}), ElementsAre("ZombieSpawner", ""));
    Wait(10);
    EXPECT_THAT((std::array{ZombieLevelAt(5, 5), ZombieLevelAt(6, 5), ZombieLevelAt(15, 5)}), ElementsAre(4, 1, 3));
    EXPECT_EQ(IdAt(16, 5), "ZombieHouse2");
}

TEST_F(Hazard, ALongAbsenceIsEighteenZombieStepsWrittenOnce) {
    Begin(HazardTypes::ZombieInvasion);
    PlaceEnemy("ZombieSpawner", 8, 8, -1);
    EventLog<TerrainChangedEvent> changes;
    Wait(600);

    // The front moves a ring every third step.
    std::vector<int> levelsEastward;
    for (int x = 8; x < 16; ++x)
        levelsEastward.push_back(ZombieLevelAt(x, 8));
    // Ring r is reached in step 3r - 2, so ring 5 in step 13 and ring 6 in step 16. After step 18
    // they stand at levels 6 and 3, and the rings inside them have died out.
    EXPECT_THAT(levelsEastward, ElementsAre(0, 0, 0, 0, 0, 6, 3, 0));
    // Rings 5 and 6 have 30 and 36 tiles; zombies that came and went within the update add no
    // event.
    EXPECT_EQ(changes.Count(), 30u + 36u);
}

} // namespace
} // namespace Model
