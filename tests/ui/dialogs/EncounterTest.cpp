/*
 * Plays out what can happen on a tapped tile: fights, taming, ruins, scouting, assistance, a
 * broken barricade and trade. The tests place an entity through the sandbox, tap it, press the
 * dialog's buttons and compare the shown texts with the holdings and the entity's state. Holdings
 * and the server's answers are set just before the step that depends on them, since most tests
 * share the generous stock given by the fixture. The last test needs no game and checks the trade
 * arithmetic alone.
 */
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/Text.h"
#include "engine/canvas/Inspector.h"
#include "model/economy/inventory/Inventory.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "model/world/ZombieUpdateNode.h"
#include "support/game/Sandbox.h"
#include "ui/dialogs/encounters/EnemyInfoDialog.h"
#include "ui/dialogs/encounters/ScoutingDialog.h"
#include "ui/dialogs/store/TradeDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Palette.h"
#include "ui/shell/widgets/CostArea.h"
#include "ui/shell/widgets/LiveCostWidget.h"
#include "view/world/TerrainCell.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

class Encounters : public testing::Test {
protected:
    // The sandbox member is constructed before this body runs, so the static calls here already
    // have a game to act on.
    Encounters() {
        for (const char* research : {"Barracks1", "Taming1", "Scouting1"})
            Sandbox::Research(research);
        Sandbox::HoldPlenty(100'000);
    }

    // A relic may be presented on top of any loot.
    void closeRelics() {
        while (Sandbox::IsShown("RelicInfoDialog"))
            game.Driver.Tap("RelicInfoDialog/OkayButton");
    }

    // Computed afresh on each call, so a value needed from before a battle has to be kept by the
    // caller.
    static int64_t troopPower() { return Client::Instance().Inventory.GetTroopPower(); }

    Sandbox game;
};

TEST_F(Encounters, TheOddsFollowThePowerOnBothSides) {
    Sandbox::Hold("Swordman", 1200);
    const std::pair<double, const char*> cases[] = {{0.5, "0.00%"}, {0.8, "30%"}, {1, "50%"}, {1.5, "100.00%"}};
    for (const auto& [ratio, odds] : cases) {
        // The ratio is the troops' power over the enemy's, so the enemy gets the power divided by
        // it: 0.5 makes an enemy twice as strong as the troops, and 1 an equal one with even odds.
        game.Tap(Sandbox::PlaceEnemy("Wolf", static_cast<int64_t>(static_cast<double>(troopPower()) / ratio)));
        EXPECT_EQ(Sandbox::TextOf("OddsOfVictoryText"), Localize("Format Odds of Victory", odds));
        game.Driver.Back();
    }
    // Diplomacy is not researched, but no research would help against these.
    game.Tap(Sandbox::PlaceEnemy("Zombie1", -1));
    // Tapping a button that cannot be pressed throws, which is how these tests check that an
    // action is refused.
    EXPECT_THROW(game.Driver.Tap("AttackButton"), std::runtime_error);
    EXPECT_THROW(game.Driver.Tap("PacifistButton"), std::runtime_error);
    EXPECT_EQ(Sandbox::TextOf("AttackButtonText"), Localize("Button Cannot Be Fought"));
    EXPECT_EQ(Sandbox::TextOf("PacifistButtonText"), Localize("Button Cannot Be Reasoned With"));
}

TEST_F(Encounters, AFightIsLostOrWonAndAWolfIsTamedAtThePriceShown) {
    // Ten times the troops' power is a ratio of 0.1, well under the 0.5 that already shows no
    // chance, so the defeat does not hang on luck. The reference is kept to ask after the fight
    // whether the enemy still stands.
    const TerrainCell& giant = Sandbox::PlaceEnemy("Bear", troopPower() * 10);
    game.Tap(giant);
    // Must be taken before the attack, because the reported losses are checked as the difference
    // between the power before and after.
    const int64_t powerBefore = troopPower();
    game.Driver.Tap("AttackButton");
    EXPECT_EQ(Sandbox::TextOf("BattleResultDialog/Title"), Localize("Title Defeat"));
    // The report's losses are the strength that the fallen troops carried, shown as a loss and not as less than none.
    EXPECT_EQ(Sandbox::TextOf("YourLosesText"), Inventory::FormatNumber(powerBefore - troopPower()));
    EXPECT_EQ(Sandbox::TextOf("TheirLosesText"), "0") << "a certain defeat leaves the enemy whole";
    game.Driver.Tap("DefeatButton");
    EXPECT_TRUE(giant.TerrainEntity->InUse());

    // The defeat has cost troops, so the army is filled up again before the fight that must be
    // won.
    Sandbox::Hold("Swordman", 500);
    const TerrainCell& fox = Sandbox::PlaceEnemy("Fox", 10);
    game.Tap(fox);
    game.Driver.Tap("AttackButton");
    EXPECT_EQ(Sandbox::TextOf("BattleResultDialog/Title"), Localize("Title Victory"));
    EXPECT_FALSE(fox.TerrainEntity->InUse());
    game.ReturnToHud();

    // Exactly what the dialog asks for is enough, and it is all taken.
    game.Tap(Sandbox::PlaceEnemy("Wolf", 10));
    const auto& shown = UIManager::Instance->EnemyInfoDialog->PacifistCostArea->Widgets();
    ASSERT_FALSE(shown.empty());
    // Each resource is held at one less than its price, then at exactly its price, to pin the
    // limit from both sides.
    for (const LiveCostWidget* line : shown)
        Sandbox::Hold(line->Resource()->Id, line->TotalCost() - 1);
    // The dialog needs frames to take up the changed holdings before its button is tried.
    game.Driver.Frames(2);
    EXPECT_THROW(game.Driver.Tap("PacifistButton"), std::runtime_error) << "one short";
    for (const LiveCostWidget* line : shown)
        Sandbox::Hold(line->Resource()->Id, line->TotalCost());
    game.Driver.Frames(2);
    // The ids are copied while the dialog still shows its cost lines, so the checks after the
    // taming need not touch its widgets again.
    std::vector<std::string> paid;
    for (const LiveCostWidget* line : shown)
        paid.push_back(line->Resource()->Id);
    // Loot could bring back some of what was paid.
    game.Wire.Replace("GetLoot", NetLink::CommandResults::Failure);
    game.Driver.Tap("PacifistButton");
    EXPECT_EQ(Sandbox::TextOf("BattleResultDialog/Title"), Localize("Title Taming Successful"));
    for (const std::string& id : paid)
        EXPECT_EQ(Sandbox::Held(id), 0) << id;
}

TEST_F(Encounters, AWinWithoutLootIsStillAWin) {
    // The loot request is made to fail, yet the fight must still be reported as won, only without
    // any loot text.
    game.Wire.Replace("GetLoot", NetLink::CommandResults::Failure);
    game.Tap(Sandbox::PlaceEnemy("Fox", 10));
    game.Driver.Tap("AttackButton");
    EXPECT_EQ(Sandbox::TextOf("BattleResultDialog/Title"), Localize("Title Victory"));
    EXPECT_FALSE(Sandbox::IsShown("LootText"));
}

TEST_F(Encounters, RuinsCanBeLeftOrExplored) {
    const TerrainCell& ruins = Sandbox::Place("RuinsA1");
    game.Tap(ruins);
    game.Driver.Tap("RuinsDialog/CloseButton");
    EXPECT_TRUE(Sandbox::IsShown("ActionMenu"));

    game.Tap(ruins);
    game.Driver.Tap("ExploreButton");
    // Relic windows lie over the loot results, so they have to go before the button beneath can be
    // tapped.
    closeRelics();
    game.Driver.Tap("LootResultsDialog/OkayButton");
    EXPECT_FALSE(ruins.TerrainEntity->InUse());
    EXPECT_FALSE(Sandbox::IsShown("RuinsDialog"));
}

TEST_F(Encounters, ScoutsExploreAShadedTile) {
    const auto& tiles = TerrainManager::Instance().GetTerrainCollection();
    // The collection holds pointers, so the first star gives the element and the second the
    // entity. The reference stays bound to the live tile, which lets the later checks see its
    // state change from Discovered to Explored.
    const TerrainEntity& shaded = **std::ranges::find(tiles, VisibleStates::Discovered, &TerrainEntity::VisibleState);
    game.Driver.TapTile(shaded.X, shaded.Y);
    // The refusal names what is short, and only that.
    for (const auto& [wood, food, shortOf] :
        {std::tuple{0, 1000, "wood"}, {1000, 0, "food"}, {0, 0, "wood and food"}}) {
        // Both stocks are set anew in every round, so a shortage from one case cannot leak into
        // the next.
        Sandbox::Hold("Wood", wood);
        Sandbox::Hold("Food", food);
        game.Driver.Tap("ScoutButton");
        EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"),
            Text::Format("Your scouts need more {0} for a walk that long.", shortOf));
        game.Driver.Tap("GenericDialog/ConfirmButton");
    }
    // After three refusals the tile must be unchanged. Wood is set to none again so that the first
    // cost line, taken here as the wood line, is surely short while its colours are checked.
    Sandbox::Hold("Wood", 0);
    EXPECT_EQ(shaded.VisibleState, VisibleStates::Discovered);
    const LiveCostWidget& wood = *UIManager::Instance->ScoutingDialog->ScoutCostList[0];
    EXPECT_EQ(wood.Amount->Color, Palette::Red);
    EXPECT_EQ(wood.Icon->Tint, Color::White) << "a short cost reddens its figures alone, as in the build menu";

    Sandbox::Hold("Wood", 100'000);
    Sandbox::Hold("Food", 100'000);
    game.Driver.Tap("ScoutButton");
    EXPECT_EQ(shaded.VisibleState, VisibleStates::Explored);
    EXPECT_LT(Sandbox::Held("Wood"), 100'000);
}

TEST_F(Encounters, AssistingABuildingSiteShowsTheMonument) {
    // The power equals exactly one assist stage, so a single assist is enough to bring up the
    // finished text.
    game.Tap(Sandbox::PlaceEnemy("FriendlyConstruction", EnemyDefinition::PowerPerAssistStage));
    game.Driver.Tap("AssistButton");
    EXPECT_EQ(Sandbox::TextOf("AssistanceInfoText"), Localize("Label Friendly Tribe Monument Info Finished"));
}

TEST_F(Encounters, ABuildingsDialogClosesWhenZombiesBreakItDown) {
    const TerrainCell& barricade = Sandbox::Place("Barricade1");
    game.Tap(barricade);
    ASSERT_TRUE(Sandbox::IsShown("BuildingInfoDialog"));
    // The damage is dealt directly through an update node instead of waiting for zombies to
    // arrive. The changes are finalized before the frame in which the open dialog has to notice
    // that its building is gone.
    ZombieUpdateNode node(*barricade.TerrainEntity);
    node.DamageBarricade();
    node.FinalizeChanges();
    game.Driver.Frames(1);
    EXPECT_FALSE(Sandbox::IsShown("BuildingInfoDialog"));
}

TEST_F(Encounters, TheMarketTradesGoodsForGold) {
    Sandbox::Hold("Wood", 200);
    Sandbox::Hold("Gold", 0);
    game.Tap(Sandbox::Place("Docks1"));
    game.Driver.Tap("TradeButton");
    game.Driver.Tap("ResourceEntry: Wood/SellButton");
    // The tap lands about the middle of the slider, which offers half of the 200 wood. That leaves
    // about 100, and the tolerance of 5 allows for where exactly the tap falls.
    game.Driver.Tap("TradeDialog/Slider");
    // The offer is read before trading, as the promise that the loot text and the gold held are
    // then measured against.
    const std::string offered = Sandbox::TextOf("TradeDialog/GoldResourceWidget/Amount");
    game.Driver.Tap("TradeDialog/TradeButton");
    EXPECT_NEAR(static_cast<double>(Sandbox::Held("Wood")), 100, 5);
    EXPECT_EQ(Sandbox::TextOf("Loot: Gold/Text"), offered);
    // The docks earn a little gold of their own meanwhile.
    EXPECT_GT(std::stoi(offered), 0);
    EXPECT_GE(Sandbox::Held("Gold"), std::stoi(offered));
}

TEST_F(Encounters, TheMarketSellsGoodsAsShown) {
    Sandbox::Hold("Wood", 0);
    game.Tap(Sandbox::Place("Docks1"));
    game.Driver.Tap("TradeButton");
    game.Driver.Tap("ResourceEntry: Wood/BuyButton");
    game.Driver.Tap("TradeDialog/Slider");
    const int64_t goods = std::stoi(Sandbox::TextOf("TradeDialog/ResourceWidget/Amount"));
    // Gold to be paid is shown with a minus sign, so it is negated to get a positive price.
    const int64_t price = -std::stoi(Sandbox::TextOf("TradeDialog/GoldResourceWidget/Amount"));
    const int64_t gold = Sandbox::Held("Gold");
    game.Driver.Tap("TradeDialog/TradeButton");
    // A price of one would let a trade that took no gold pass the check below, because one less
    // than the price is accepted there.
    EXPECT_GT(price, 1);
    EXPECT_EQ(Sandbox::Held("Wood"), goods);
    EXPECT_THAT(gold - Sandbox::Held("Gold"), testing::AnyOf(price, price - 1)) << "the docks earn one a second";
}

TEST(TradeAmounts, StayBetweenZeroAndWhatCanBePaid) {
    // Just above 2 to the 24th, where a 32-bit float can hold only even whole numbers; this odd
    // one would become 16,777,220. Selling everything must therefore not pass the amount through
    // such a float, or more would be sold than is held.
    constexpr int64_t RoundsUp = 16'777'219;
    // Trades are made in whole gold. At ten goods per gold, a limit of 15 goods allows one lot, 10
    // for 1, while limits of 5 or below zero allow none, and 3 gold buy 30 even with room for 900.
    // Selling 95 at ten per gold rounds down to 9, and a rate of zero yields an empty trade
    // instead of a division by zero.
    const std::pair<TradeAmounts, TradeAmounts> cases[] = {
        {TradeAmounts::Buying(100, 15, 10, 0.5f), {10, 1}},
        {TradeAmounts::Buying(100, 5, 10, 1), {0, 0}},
        {TradeAmounts::Buying(100, -50, 10, 1), {0, 0}},
        {TradeAmounts::Buying(3, 900, 10, 1), {30, 3}},
        {TradeAmounts::Selling(95, 10, 1), {95, 9}},
        {TradeAmounts::Selling(95, 0, 1), {0, 0}},
        {TradeAmounts::Selling(RoundsUp, 1, 1), {RoundsUp, RoundsUp}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.Resource, expected.Resource);
        EXPECT_EQ(actual.Gold, expected.Gold);
    }
}

} // namespace
} // namespace Game
