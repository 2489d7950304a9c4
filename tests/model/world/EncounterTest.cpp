/*
 * Tests what the player can do with whatever stands on a tile: fight it, pacify it, assist it,
 * explore it or tear it down. The battle arithmetic is checked first by itself, with the dice roll
 * handed in by the test. Then come the reasons for a refusal, which must agree with what the
 * matching actions do, and finally whole encounters with their effect on stock, land and counters.
 * A fixed seed makes the random outcomes repeatable, so exact numbers can be expected. An enemy
 * power of -1 marks zombies, who can be neither fought nor pacified.
 */
#include "model/world/Battle.h"
#include "support/model/WorldTest.h"

namespace Model {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::Lt;
using testing::Pointee;

class Encounter : public WorldTest {
protected:
    // Grants the research for attacking, for pacifying animals and for pacifying bandits, so that
    // a refusal in these tests has another cause.
    Encounter() {
        for (const char* research : {"Barracks1", "Taming1", "Diplomacy1"})
            upgrades.ReceiveUpgrade(research);
    }

    // Gives the player exactly this price, less a shortfall in its last line.
    void HoldPrice(const std::vector<ResourceCost>& price, int64_t shortfall = 0) {
        // Hold sets the amount rather than adding to it, so calling this again repairs an earlier
        // shortfall. The price must have at least one line, because back() is taken even when the
        // shortfall is 0.
        for (const ResourceCost& line : price)
            Hold(line.Resource->Id, line.Cost);
        inventory.SubtractResource(price.back().Resource, shortfall);
    }

    // Provides exactly the price quoted for the tile as it stands, so a false result does not come
    // from a lack of goods.
    bool Assist(const TerrainEntity& tile) {
        HoldPrice(entities.GetAssistCostOnTerrain(tile));
        return entities.TryAssistTerrain(tile.Id);
    }

    TerrainEntity& PlaceAlly(std::string_view id, int x, int y) {
        entities.AttachAllyToTerrain(Tile(x, y), Enemy(id), 1);
        return Tile(x, y);
    }

    int64_t enemyDelta = 0;
    int64_t playerDelta = 0;
};

TEST(Battle, OutcomesComeOutToTheUnit) {
    // Lies outside the range of a roll and marks rows where the result is certain and no roll may
    // be asked for.
    constexpr double NoRoll = -1;
    struct Case {
        const char* name;
        int64_t troops, enemy;
        double roll;
        BattleOutcome outcome;
    };
    // The outcome lists victory, troops lost, the power they were worth at 10 each, and the power
    // the enemy lost. An even fight has a chance of 0.5. A roll of 0.2 wins by 0.3 and 35 of 100
    // survive; 0.8 misses by 0.3, which costs 25 troops and the enemy 750. For 1000 troops against
    // 30, a tenth would be 100, but the loss is capped at 30 / 10 = 3. Against 5 that cap rounds
    // down to 0 and is raised to 1. A narrow defeat leaves the enemy at least 1.
    const Case cases[] = {
        {"even, won", 100, 1000, 0.2, {true, 65, 650, 1000}},
        {"even, lost", 100, 1000, 0.8, {false, 25, 250, 750}},
        {"half the power spares one troop", 50, 1000, NoRoll, {false, 49, 490, 0}},
        {"half as much again loses a tenth", 150, 1000, NoRoll, {true, 15, 150, 1000}},
        {"a rout costs at most the enemy's worth", 1000, 30, NoRoll, {true, 3, 30, 30}},
        {"a rout costs at least one", 5, 5, NoRoll, {true, 1, 10, 5}},
        {"a bare win can cost everyone", 10, 100, 0.5, {true, 10, 100, 100}},
        {"a narrow defeat loses nobody", 100, 1000, 0.51, {false, 0, 0, 999}},
        {"a wide win loses nobody", 149, 1000, 0, {true, 0, 0, 1000}},
        {"no troops", 0, 1000, NoRoll, {false, 0, 0, 0}},
        {"zombies spare nobody", 100, -1, NoRoll, {false, 100, 1000, -1}},
    };
    for (const Case& c : cases) {
        bool hasRolled = false;
        const BattleOutcome outcome = Battle{c.troops, 10, c.enemy}.Fight([&] {
            hasRolled = true;
            return c.roll;
        });
        EXPECT_EQ(outcome, c.outcome) << c.name;
        // Rolling without need would use up a random number and shift the outcomes that come after
        // it.
        EXPECT_EQ(hasRolled, c.roll != NoRoll) << c.name;
    }
}

TEST(Battle, TheChanceOfVictoryRisesFromHalfTheEnemysPower) {
    struct Case {
        int64_t troops, enemy;
        double chance;
    };
    // The chance is the ratio of powers less a half, held between 0 and 1: 75 troops are worth
    // 750, and 0.75 - 0.5 = 0.25. An enemy without power is beaten by one troop but not by none,
    // and zombies leave no chance at all.
    for (const Case c : {Case{10, 1000, 0}, {50, 1000, 0}, {75, 1000, 0.25}, {150, 1000, 1}, {900, 1000, 1}, {1, 0, 1},
             {0, 0, 0}, {100, -1, 0}})
        EXPECT_EQ((Battle{c.troops, 10, c.enemy}.ChanceOfVictory()), c.chance) << c.troops << " against " << c.enemy;
}

// What the windows grey their buttons for, and the actions refuse for.
class Refusals : public WorldTest {
protected:
    using Reasons = Refusal::Reasons;
    static Refusal because(Reasons reason, std::string research = "") { return {reason, std::move(research)}; }

    int64_t enemyDelta = 0;
    int64_t playerDelta = 0;
};

TEST_F(Refusals, EachEncounterSaysWhatStandsInItsWayAndRefusesForIt) {
    const TerrainEntity& wolf = PlaceEnemy("Wolf", 3, 3, 10);
    const TerrainEntity& bandit = PlaceEnemy("Bandit", 6, 3, 20);
    const TerrainEntity& zombie = PlaceEnemy("Zombie1", 9, 3, -1);
    // An ally is no enemy, so attacking or pacifying it gets the same answer as an empty tile.
    entities.AttachAllyToTerrain(Tile(12, 3), Enemy("FriendlyBase"), 1);
    struct Case {
        const char* when;
        const TerrainEntity& tile;
        Refusal attack, pacify;
    };
    const auto check = [&](const Case& c) {
        EXPECT_EQ(entities.GetAttackRefusal(c.tile.Id), c.attack) << c.when;
        EXPECT_EQ(entities.GetPacifyRefusal(c.tile.Id), c.pacify) << c.when;
    };
    // Nothing has been researched yet. Zombies are turned down for what they are, before research
    // is looked at, so players are not sent to study something that would not help.
    for (const Case& c :
        {Case{"nobody there", Tile(1, 1), because(Reasons::NothingThere), because(Reasons::NothingThere)},
            {"an ally", Tile(12, 3), because(Reasons::NothingThere), because(Reasons::NothingThere)},
            {"zombies, before any research", zombie, because(Reasons::CannotBeFought),
                because(Reasons::CannotBeReasonedWith)},
            {"a wolf", wolf, because(Reasons::NeedsResearch, "Barracks1"), because(Reasons::NeedsResearch, "Taming1")},
            {"bandits", bandit, because(Reasons::NeedsResearch, "Barracks1"),
                because(Reasons::NeedsResearch, "Diplomacy1")}})
        check(c);
    // The actions must refuse for the wolf just as the queries say.
    EXPECT_FALSE(entities.TryAttackTerrain(wolf.Id, enemyDelta, playerDelta));
    EXPECT_FALSE(entities.TryPacifyTerrain(wolf.Id));

    for (const char* research : {"Barracks1", "Taming1", "Diplomacy1"})
        upgrades.ReceiveUpgrade(research);
    // With the research done, the next obstacle shows: troops for the attack, goods for the
    // pacifying.
    Hold("Swordman", 0);
    check({"no troops and nothing to give", wolf, because(Reasons::NoTroops), because(Reasons::CannotAfford)});
    check({"zombies, whatever is known", zombie, because(Reasons::CannotBeFought),
        because(Reasons::CannotBeReasonedWith)});
    Hold("Swordman", 1000);
    // A default Refusal means that nothing stands in the way.
    EXPECT_EQ(entities.GetAttackRefusal(wolf.Id), Refusal{});
    EXPECT_FALSE(entities.TryAttackTerrain(zombie.Id, enemyDelta, playerDelta));
    EXPECT_EQ(Held("Swordman"), 1000) << "zombies are not fought at all";
}

TEST_F(Refusals, OnlyWhatStandsOnThePlayersLandComesDownAndNeverTheLastThatHoldsLand) {
    const TerrainEntity& hall = Place("TownHall1", 5, 5);
    const TerrainEntity& house = Place("House1", 6, 5);
    entities.AttachAllyToTerrain(Tile(4, 5), Enemy("FriendlyBaseHelped"), 1);
    PlaceEnemy("Wolf", 5, 6, 10);
    TerrainEntity& ruins = Tile(6, 6);
    entities.AttachStructureToTerrain(ruins, Structure("RuinsB1"), Domain::Ruins);
    // The land under the ally and the ruins is the player's, so the refusals below depend on what
    // stands there and not on who owns the ground.
    ASSERT_EQ(Tile(4, 5).DomainId, Domain::Player);
    ASSERT_EQ(ruins.DomainId, Domain::Player);
    for (const auto& [x, y] : {std::pair{4, 5}, {5, 6}, {7, 7}, {14, 14}})
        EXPECT_EQ(entities.GetDemolitionRefusal(Tile(x, y)), because(Reasons::NotOwned)) << x << ',' << y;
    EXPECT_TRUE(entities.GetDemolitionRefusal(house).IsAllowed());
    EXPECT_TRUE(entities.GetDemolitionRefusal(ruins).IsAllowed());

    // The ally is filtered out of the list and the other two keep their order. The plan is refused
    // as a whole, because the hall is the last building that holds land.
    const auto plan = entities.PlanDemolition({hall.Structure, house.Structure, Tile(4, 5).Structure});
    EXPECT_EQ(plan.Refusal, because(Reasons::LastBase));
    EXPECT_EQ(plan.Standing, (StructureList{hall.Structure, house.Structure}));
    // With a second hall in place, the first may go, and the plan warns that land goes with it.
    Place("TownHall1", 10, 5);
    EXPECT_TRUE(entities.PlanDemolition({hall.Structure}).Refusal.IsAllowed());
    EXPECT_TRUE(entities.PlanDemolition({hall.Structure}).TakesLand);
}

TEST_F(Encounter, ALostAttackWeakensTheEnemyAndAWonOneRemovesIt) {
    const TerrainEntity& tile = PlaceEnemy("Bandit", 9, 9, 1000);
    Hold("Swordman", 100);
    EventLog<CombatResultsEvent> results;
    // Nobody is there, so no battle takes place and no result is announced.
    EXPECT_FALSE(entities.TryAttackTerrain(Tile(1, 1).Id, enemyDelta, playerDelta));
    EXPECT_EQ(results.Count(), 0u);

    // The roll is 0.738, so 81.1 per cent survive.
    EXPECT_FALSE(entities.TryAttackTerrain(tile.Id, enemyDelta, playerDelta));
    // Both sides begin with a power of 1000. The enemy loses 811 and keeps 189; the player loses
    // 19 of 100 troops, worth 190.
    EXPECT_THAT(std::tuple(enemyDelta, playerDelta, Held("Swordman")), FieldsAre(811, 190, 81));
    EXPECT_EQ(entities.GetEnemyPowerOnTerrain(tile.Id), 189);
    EXPECT_TRUE(entities.HasActiveEnemies());

    // Now 81 troops, worth 810, face 189. That is more than half as much again, so victory is
    // certain and costs a tenth, rounded to 8.
    EXPECT_TRUE(entities.TryAttackTerrain(tile.Id, enemyDelta, playerDelta));
    EXPECT_EQ(results.Events.at(1).PlayerTroopsLost, 8);
    EXPECT_EQ(tile.DomainId, Domain::Unclaimed);
    EXPECT_FALSE(entities.HasActiveEnemies());
    EXPECT_EQ(entities.DefeatedEnemyCount(), 1);
    EXPECT_TRUE(client.TakeQueuedSave());
}

TEST_F(Encounter, APacifiedBaseCostsWhatWasShownAndBecomesThePlayers) {
    const TerrainEntity& tile = PlaceEnemy("Camp", 9, 9, 50);
    // Read once, before the first attempt; the later checks hold the action to this quote.
    const auto price = entities.GetPacifyCostOnTerrain(tile);
    // One unit short in the last line is enough for a refusal.
    HoldPrice(price, 1);
    EXPECT_FALSE(entities.TryPacifyTerrain(tile.Id));

    HoldPrice(price);
    EventLog<CombatResultsEvent> results;
    ASSERT_TRUE(entities.TryPacifyTerrain(tile.Id));
    for (const ResourceCost& line : price)
        EXPECT_EQ(Held(line.Resource->Id), 0);
    EXPECT_EQ(results.Events.at(0).EnemyTroopsPeacefullyDefeated, 50);
    // The camp turns into a town hall of the player's, along with its 19 tiles of land.
    EXPECT_EQ(IdAt(9, 9), "TownHall1");
    EXPECT_EQ(TilesIn(Domain::Player), 19);
    // Bases won by diplomacy are counted apart from enemies defeated in battle.
    EXPECT_EQ(entities.DefeatedBasesWithDiplomacyCount(), 1);
    EXPECT_EQ(entities.DefeatedEnemyCount(), 0);

    EXPECT_FALSE(entities.TryPacifyTerrain(tile.Id)) << "a building";
    EXPECT_FALSE(entities.TryPacifyTerrain(PlaceEnemy("ZombieGroup", 1, 1, -1).Id));
}

TEST_F(Encounter, PacifyPricesGrowWithTheIslandAndSaturate) {
    // The seed's rolls are 0.738, 0.627, 0.946, 0.46 and 0.99; island 3 doubles the bounds to 400 and 800.
    FastRandom random(1);
    // The first roll gives 400 + 0.738 * 400 = 695, and the factor 0.5 passed in halves that to
    // 347.
    EXPECT_THAT(Enemy("Wolf")->GetPacifistCost(random, 100, 0.5, 1, 3),
        ElementsAre(FieldsAre(Pointee(testing::Field(&ResourceDefinition::Id, "Food")), 347)));

    // Back to the first roll. The wood takes the third one, 400 + 0.946 * 400 = 778, and is not
    // halved as the wolf's food was.
    random.Reinitialise(1);
    const auto price = Enemy("Bandit")->GetPacifistCost(random, 100, 0.5, 1, 3);
    ASSERT_EQ(price.size(), 3u);
    EXPECT_THAT(
        std::tuple(price[0].Resource->Id, price[0].Cost, price[1].Resource->Id), FieldsAre("Wood", 778, "Grass"));

    // Huge powers on a late island must stop at the 32-bit limit instead of overflowing into a
    // small or negative price.
    for (const int64_t power : {int64_t{400'000'000}, int64_t{3'000'000'000}, INT64_MAX})
        EXPECT_EQ(Enemy("Wolf")->GetPacifistCost(random, power, 1, 1, 40).at(0).Cost, INT32_MAX) << power;
}

TEST_F(Encounter, StartingPowersAndAssistPricesKeepTheirBounds) {
    std::set<int> banditPowers;
    std::set<int> siteStages;
    FastRandom random(5);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Enemy("Wolf")->GetNewInitialPower(random, 3), 20);
        banditPowers.insert(Enemy("Bandit")->GetNewInitialPower(random, 3));
        // The millions digit holds the building site's stage, which the division below extracts.
        // On island 2 it is 1; by island 30 it may also be 2.
        EXPECT_THAT(
            Enemy("FriendlyConstruction")->GetNewInitialAssistPower(random, 2), AllOf(Ge(1'000'000), Lt(2'000'000)));
        siteStages.insert(Enemy("FriendlyConstruction")->GetNewInitialAssistPower(random, 30) / 1'000'000);
        for (const ResourceCost& line : Enemy("FriendlyConstruction")->GetAssistCost(random, 1'500'000, 3)) {
            EXPECT_THAT(line.Resource->Id, testing::AnyOf("Wood", "Stone", "Food"));
            EXPECT_THAT(line.Cost, AllOf(Ge(200), Lt(400)));
        }
    }
    // The sets must match exactly, so the 200 draws have to reach both ends of each range and go
    // no further.
    EXPECT_THAT(banditPowers, ElementsAre(40, 41, 42, 43, 44));
    EXPECT_THAT(siteStages, ElementsAre(1, 2));
}

TEST_F(Encounter, TheLastConstructionFinishesTheTribesBaseOnItsOwnLand) {
    PlaceAlly("FriendlyBase", 9, 9);
    const TerrainEntity& first = PlaceAlly("FriendlyConstruction", 10, 9);
    const TerrainEntity& second = PlaceAlly("FriendlyConstruction", 8, 9);
    // A town hall whose reach overlaps the tribe's, so that any land the tribe lets go of would be the player's.
    Place("TownHall1", 9, 12);
    // Counted once the hall stands and before any help is given, so a single tile changing hands
    // would show.
    const int playersLand = TilesIn(Domain::Player);
    // The price has not been provided yet, so the help is refused.
    EXPECT_FALSE(entities.TryAssistTerrain(first.Id));

    // One site is still open, so the base stays as it was. Helping the second completes the base,
    // and the sites become monuments.
    ASSERT_TRUE(Assist(first));
    EXPECT_EQ(IdAt(9, 9), "FriendlyBase");
    ASSERT_TRUE(Assist(second));
    EXPECT_EQ(entities.GetAlliesForMapDump(), "10,9,FriendlyMonument1,8,9,FriendlyMonument1,9,9,FriendlyBaseHelped,");
    EXPECT_EQ(TilesIn(Domain::Ally), 19);
    EXPECT_EQ(TilesIn(Domain::Player), playersLand);
    EXPECT_EQ(Tile(9, 9).DomainId, Domain::Ally);
}

TEST_F(Encounter, ARescuedTribeLeavesWithAllItHad) {
    const TerrainEntity& base = PlaceAlly("FriendlyBase", 9, 9);
    PlaceAlly("FriendlyRubble", 10, 9);
    PlaceAlly("FriendlyRubble", 7, 9);
    EventLog<AssistResultsEvent> assists;
    // Helping the base alone also clears the two heaps of rubble, with one result announced, and
    // the tribe does not count as lost.
    ASSERT_TRUE(Assist(base));
    EXPECT_EQ(entities.GetAlliesForMapDump(), "");
    EXPECT_EQ(TilesIn(Domain::Ally), 0);
    EXPECT_EQ(assists.Count(), 1u);
    EXPECT_FALSE(terrain.Info.HasLostFriendlyTribe);
}

TEST_F(Encounter, OnlyAlliesAreAssistedAndOnlyEnemiesPacified) {
    PlaceEnemy("Bandit", 3, 3, 50);
    EXPECT_FALSE(entities.TryAssistTerrain(PlaceEnemy("ZombieGroup", 9, 9, -1).Id));
    EXPECT_EQ(entities.GetEnemiesForMapDump(), "3,3,Bandit,9,9,ZombieGroup,");

    const TerrainEntity& tribe = PlaceAlly("FriendlyRubble", 15, 15);
    // The quoted price is in hand, so the refusal comes from the tribe being an ally.
    for (const ResourceCost& line : entities.GetPacifyCostOnTerrain(tribe))
        Hold(line.Resource->Id, line.Cost);
    EXPECT_FALSE(entities.TryPacifyTerrain(tribe.Id));
}

TEST_F(Encounter, ExploredRuinsLeaveTheirLandToThePlayer) {
    // The ruins are placed first and the hall beside them afterwards, so the tile lies within the
    // player's reach by the time it is explored.
    entities.AttachStructureToTerrain(Tile(6, 5), Structure("RuinsB1"), Domain::Ruins);
    EXPECT_FALSE(entities.TryExploreRuins(Place("TownHall1", 5, 5).Id));
    EXPECT_TRUE(entities.TryExploreRuins(Tile(6, 5).Id));
    // The first visit used the ruins up, so there is nothing left to explore.
    EXPECT_FALSE(entities.TryExploreRuins(Tile(6, 5).Id));
    EXPECT_EQ(Tile(6, 5).DomainId, Domain::Player);
}

} // namespace
} // namespace Model
