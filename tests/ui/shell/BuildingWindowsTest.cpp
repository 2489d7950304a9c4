/*
 * Checks the windows for building, upgrading, demolishing and managing structures, along with the
 * airship and the storage cap, by tapping through a sandboxed game. Tests place structures and set
 * resources to exact amounts, then compare what a window shows with what the action charges or
 * changes on the map. Progress that a window depends on is written into the player's record or
 * granted as research before the window is opened, unless the test is about an open window
 * reacting. After resources are set directly, a few frames are run so that the buttons and costs
 * can catch up.
 */
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/Ticks.h"
#include "engine/canvas/Inspector.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/progression/OstrelBonus.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"
#include "net/commands/PlayerSessionData.h"
#include "support/game/Sandbox.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/BuildingInfoDialog.h"
#include "ui/shell/theme/Palette.h"
#include "ui/shell/widgets/LiveCostWidget.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Shared ground for the building tests: lookups by id, exact prices and the way into the
// management screen.
class BuildingWindows : public testing::Test {
protected:
    static Def<StructureDefinition> structure(std::string_view id) {
        return StructureDatabase::Instance().GetDefinitionById(id);
    }
    // Counts a single definition, so the levels of a building are counted apart: a House1 upgraded
    // to House2 leaves one count and joins the other.
    static int owned(std::string_view id) {
        return EntityManager::Instance().GetStructuresOwnedByTypeCount(structure(id));
    }
    // Checks that the tile is in use before reading its structure, and gives an empty id for a
    // free tile.
    static std::string idOn(const TerrainCell& cell) {
        return cell.TerrainEntity->InUse() ? cell.TerrainEntity->Structure->Definition->Id : "";
    }
    // True when the inspector names no obstacle to a tap. The object has to exist, because the
    // result of the search is dereferenced.
    static bool canTap(std::string_view name) { return Inspector::Obstacle(*Inspector::Find(name)).empty(); }

    // Exactly the price of that many.
    void holdPriceOf(std::string_view id, int count) {
        // Sets each resource of the price to the amount instead of adding to it, so a later call
        // can also lower what is held. At 10 wood a house, a count of 2 holds 20.
        for (const ResourceCost& line : structure(id)->BuildCost)
            Sandbox::Hold(line.Resource->Id, line.Cost * count);
        // Lets open windows notice the new amounts before the test looks at their buttons.
        game.Driver.Frames(2);
    }
    // Writes the whole upgrade map, so a second call would replace the first upgrade. The doubled
    // braces become single ones: id 7 gives {"7":1}.
    void buyOstrelUpgrade(std::string_view idName) {
        const int id = OstrelProgressionDatabase::Instance().GetOstrelUpgradeDefinitionByIdName(idName)->Id;
        game.EditRecord(
            [id](PlayerSessionData& record) { record.OstrelUpgradeMap = Text::Format("{{\"{0}\":1}}", id); });
    }
    // Goes through the window of the oldest town hall. There must be one, since the pointer is
    // dereferenced, and the tests that call this first give the player the upgrade for building
    // management.
    void openManagement() {
        const TerrainEntity& hall = *EntityManager::Instance().TryGetOldestOwnedBaseLocation();
        game.Driver.TapTile(hall.X, hall.Y);
        game.Driver.Tap("BuildingManagementButton");
    }

    Sandbox game;
    // The start of the path to a group's rows and buttons, which ends in a slash so that a name
    // can be added directly.
    const std::string houses = "BuildingGroup: [House, House]/";
    const std::string halls = "BuildingGroup: [TownHall, Town Hall]/";
};

TEST_F(BuildingWindows, BuildsOnSeveralTilesOnlyWhileAllOfThemCanBePaidFor) {
    // Places two houses and demolishes them again, which leaves two known tiles that are free and
    // can hold a house.
    TerrainCell& first = Sandbox::Place("House1");
    TerrainCell& second = Sandbox::Place("House1");
    game.Driver.Tap("DemolishButton");
    // No tile has been chosen yet, so there is nothing to confirm.
    EXPECT_FALSE(canTap("DeployMenu/ConfirmButton"));
    game.Tap(first);
    game.Tap(second);
    game.Driver.Tap("DeployMenu/ConfirmButton");
    // The rest relies on both tiles being free, so the test stops here if they are not.
    ASSERT_EQ(owned("House1"), 0);

    holdPriceOf("House1", 2);
    game.Driver.Tap("BuildButton");
    game.Driver.Tap("Build: House1");
    EXPECT_FALSE(canTap("DeployMenu/ConfirmButton"));
    game.Tap(first);
    game.Tap(second);
    EXPECT_TRUE(canTap("DeployMenu/ConfirmButton"));
    // The two tiles stay chosen while the money drops to the price of one. The button has to
    // follow the change without another tap.
    holdPriceOf("House1", 1);
    EXPECT_FALSE(canTap("DeployMenu/ConfirmButton"));
    holdPriceOf("House1", 2);
    game.Driver.Tap("DeployMenu/ConfirmButton");
    EXPECT_EQ(owned("House1"), 2);
    // Exactly the price of two was held, so nothing may be left over.
    EXPECT_EQ(Sandbox::Held("Wood"), 0);
}

TEST_F(BuildingWindows, DemolitionTakesOnlyThePlayersOwnBuildingsWhateverTheLand) {
    // Both stand on the player's land, as a tribe's building can when the land around it changes hands.
    const TerrainCell& tribe = Sandbox::PlaceEnemy("FriendlyBaseHelped", 1);
    const TerrainCell& wolf = Sandbox::PlaceEnemy("Wolf", 10);
    const TerrainCell& house = Sandbox::Place("House1");
    // Without this the test would show nothing about ownership, because the land would already
    // rule the building out.
    ASSERT_EQ(tribe.TerrainEntity->DomainId, Domain::Player);
    game.Driver.Tap("DemolishButton");
    game.Tap(tribe);
    game.Tap(wolf);
    // Tapping the two foreign buildings chose nothing, so there is still nothing to confirm. The
    // house then enables the button on its own.
    EXPECT_FALSE(canTap("DeployMenu/ConfirmButton"));
    game.Tap(house);
    game.Driver.Tap("DeployMenu/ConfirmButton");
    EXPECT_EQ(idOn(house), "");
    EXPECT_TRUE(tribe.TerrainEntity->InUse());
    EXPECT_TRUE(wolf.TerrainEntity->InUse());
}

TEST_F(BuildingWindows, APlacementStartsOverAFreeTileOrSaysThereIsNoRoom) {
    Sandbox::Research(structure("Airship1")->RequiredUpgrade);
    TerrainViewManager& view = *TerrainViewManager::Instance;
    // Viewport coordinates run from 0 to 1 across the screen in both directions, so a point
    // outside that range is off screen.
    const auto isInView = [](const TerrainEntity& tile) {
        const glm::vec3 seen =
            Camera::Main()->WorldToViewportPoint(TerrainViewManager::GetWorldPositionFromXYHexGrid(tile.X, tile.Y));
        return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    };
    WorldCoords::CenterCameraOnTile(0, 0);
    game.Driver.Tap("BuildButton");
    // The free tile nearest the middle of the screen as it was when the building was picked.
    const TerrainEntity& chosen = *view.FindPlaceFor(*structure("Airship1"))->TerrainEntity;
    // The tile has to start off screen. Otherwise its being in view later would not show that the
    // camera had moved to it.
    ASSERT_FALSE(isInView(chosen)) << chosen.X << ',' << chosen.Y;
    game.Driver.Tap("Build: Airship1");
    ASSERT_TRUE(Sandbox::IsShown("DeployMenu"));
    EXPECT_TRUE(isInView(chosen)) << chosen.X << ',' << chosen.Y;
    game.ReturnToHud();

    // Puts a house on each place found until none is left for an airship. It ends because each
    // round uses up the tile that it was given.
    while (TerrainCell* free = view.FindPlaceFor(*structure("Airship1")))
        EntityManager::Instance().AttachStructureToTerrain(*free->TerrainEntity, structure("House1"), Domain::Player);
    // With no place left, the choice has to end in a message and not in a placement that has
    // nowhere to start.
    game.Driver.Tap("BuildButton");
    game.Driver.Tap("Build: Airship1");
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"), Localize("Error - No Room To Build"));
    EXPECT_FALSE(Sandbox::IsShown("DeployMenu"));
}

TEST_F(BuildingWindows, ResearchAddsARowToTheOpenMenuWhichIsNewUntilBuilt) {
    game.Driver.Tap("BuildButton");
    EXPECT_FALSE(Sandbox::IsShown("Build: Granary1"));
    // Research is granted while the menu is open, so the row has to appear without the menu being
    // opened again.
    Sandbox::Research("Granary1");
    EXPECT_TRUE(Sandbox::IsShown("Build: Granary1/NewBadge"));

    holdPriceOf("Granary1", 1);
    game.Driver.Tap("Build: Granary1");
    game.Tap(Sandbox::FreeCell());
    game.Driver.Tap("DeployMenu/ConfirmButton");
    // The menu is opened afresh after the building is placed. The row stays, but its badge has
    // gone now that one has been built.
    game.Driver.Tap("BuildButton");
    EXPECT_TRUE(Sandbox::IsShown("Build: Granary1"));
    EXPECT_FALSE(Sandbox::IsShown("Build: Granary1/NewBadge"));
}

TEST_F(BuildingWindows, AnUpgradeWaitsForItsResearchAndItsPrice) {
    TerrainCell& house = Sandbox::Place("House1");
    game.Tap(house);
    // Before the research the button is blocked and no price is shown.
    EXPECT_FALSE(canTap("BuildingInfoDialog/UpgradeButton"));
    EXPECT_FALSE(Sandbox::IsShown("UpgradeCostGrid"));
    game.Driver.Back();

    Sandbox::Research("House2");
    // Sets the price's resources to nothing, so that the first cost line is certain to be short.
    for (const ResourceCost& line : structure("House2")->BuildCost)
        Sandbox::Hold(line.Resource->Id, 0);
    game.Tap(house);
    const LiveCostWidget& shortLine = *UIManager::Instance->BuildingInfoDialog->UpgradeCostList.at(0);
    EXPECT_FALSE(shortLine.CanAffordCost);
    EXPECT_EQ(shortLine.Amount->Color, Palette::Red);
    EXPECT_EQ(shortLine.Icon->Tint, Color::White) << "a short cost reddens its figures alone, as in the build menu";
    // Once researched, a price that is too high no longer blocks the button. The tap is accepted
    // and answered with the reason, and the house keeps its level.
    game.Driver.Tap("BuildingInfoDialog/UpgradeButton");
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"), Localize("Error - Not Enough For Upgrade"));
    EXPECT_EQ(idOn(house), "House1");
    game.Driver.Tap("GenericDialog/ConfirmButton");
    holdPriceOf("House2", 1);
    // The line is fetched from the list again, not read through the earlier reference, so the
    // check does not depend on the dialog keeping the same widget.
    EXPECT_TRUE(UIManager::Instance->BuildingInfoDialog->UpgradeCostList.at(0)->CanAffordCost);
    game.Driver.Tap("BuildingInfoDialog/UpgradeButton");
    EXPECT_EQ(idOn(house), "House2");
    // The dialog stays open after the upgrade and shows the new level.
    EXPECT_EQ(Sandbox::TextOf("BuildingInfoDialog/LevelText"), Localize("Format Level X", 2));

    // Takes the building away beneath its open dialog. Within two frames the player has to be back
    // on the map's own menu.
    EntityManager::Instance().DemolishStructureFromTerrain(*house.TerrainEntity);
    game.Driver.Frames(2);
    EXPECT_TRUE(Sandbox::IsShown("ActionMenu"));
}

TEST_F(BuildingWindows, AnUpgradeChargesWhatItsDialogAndItsRowShowUnderEveryReduction) {
    const auto idOf = [](std::string_view idName) {
        return OstrelProgressionDatabase::Instance().GetOstrelUpgradeDefinitionByIdName(idName)->Id;
    };
    const int management = idOf(Features::BuildingManagement), spareParts = idOf("ReduceUpgradeCost");
    // No reduction, a middle one and a high one. Each round upgrades one house, which is a House2
    // from then on.
    for (const int level : {0, 3, 10}) {
        game.EditRecord([&](PlayerSessionData& record) {
            // Both upgrades go into a single map because the record's map is written whole. With
            // ids 4 and 9 and level 3 it reads {"4":1,"9":3}.
            record.OstrelUpgradeMap = Text::Format("{{\"{0}\":1,\"{1}\":{2}}}", management, spareParts, level);
        });
        const std::vector<ResourceCost> listed = structure("House2")->BuildCost;
        Sandbox::Research("House2");
        // A new House1 each round. Rows are listed with the lowest level first, so it is row 0
        // even when houses from earlier rounds are present.
        TerrainCell& house = Sandbox::Place("House1");
        game.Tap(house);
        std::vector<ResourceCost> shown;
        // Inactive widgets are skipped, because the list can hold more lines than the current
        // price uses.
        for (const LiveCostWidget* line : UIManager::Instance->BuildingInfoDialog->UpgradeCostList)
            if (line->IsActiveSelf())
                shown.push_back({line->Resource(), line->TotalCost()});
        ASSERT_EQ(shown.size(), listed.size());
        // The dialog's price must be below the listed one exactly when the reduction has a level:
        // not at 0, but at 3 and at 10.
        EXPECT_EQ(shown[0].Cost<listed[0].Cost, level> 0) << "level " << level;
        game.Driver.Back();

        for (const ResourceCost& line : shown)
            Sandbox::Hold(line.Resource->Id, line.Cost);
        // One unit short of the first resource while the others are exact, so that this amount
        // alone decides whether the row's button works.
        Sandbox::Hold(shown[0].Resource->Id, shown[0].Cost - 1);
        openManagement();
        EXPECT_FALSE(canTap(houses + "Building: 0/UpgradeButton")) << "one short at level " << level;
        Sandbox::Hold(shown[0].Resource->Id, shown[0].Cost);
        game.Driver.Frames(2);
        EXPECT_TRUE(canTap(houses + "Building: 0/UpgradeButton")) << "level " << level;
        // The first step back leaves management for the building's dialog, and the second leaves
        // that for the map.
        game.Driver.Back();
        game.Driver.Back();

        game.Tap(house);
        game.Driver.Tap("BuildingInfoDialog/UpgradeButton");
        EXPECT_EQ(idOn(house), "House2") << "level " << level;
        // Exactly the shown price was held, so an upgrade that charged less would leave a
        // remainder here.
        for (const ResourceCost& line : shown)
            EXPECT_EQ(Sandbox::Held(line.Resource->Id), 0) << line.Resource->Id << " at level " << level;
    }
}

TEST_F(BuildingWindows, BonusesAreListedOnlyForBuildingsThatTheyRaise) {
    buyOstrelUpgrade("BonusNaturalResources");
    Inventory& inventory = Client::Instance().Inventory;
    const auto boost = ItemDatabase::Instance().GetDefinitionById("ProductionBoost");
    // The boost is added and then used, so that two sources of bonus are active: the upgrade
    // bought above and this item.
    inventory.AddItem(boost, 1, false);
    inventory.UseItem(inventory.GetItemInfo(boost->Id));

    // A house gains nothing from either bonus, so the whole group has to be hidden.
    game.Tap(Sandbox::Place("House1"));
    EXPECT_FALSE(Sandbox::IsShown("BuildingBonusStatsGroup"));
    game.Driver.Back();

    game.Tap(Sandbox::Place("Thatcher1"));
    game.Driver.Tap("BuildingBonusStatsGroup");
    std::string details = Sandbox::TextOf("GenericDialog/ContentText");
    ASSERT_TRUE(details.ends_with('\n')) << "each line ends with a break";
    // Removes the last break so that splitting gives one piece for each line of text and no empty
    // one after them.
    details.pop_back();
    const auto lines = Text::Split(details, '\n');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], StartsWith(boost->LocalizedName()));
    double total = 0;
    // Adds up the figure after the last plus sign of each line. The conversion accepts the sign
    // and stops at the first character that is not part of the number, so lines ending in +25% and
    // +10% make 35.
    for (const std::string& line : lines)
        total += std::stod(line.substr(line.rfind('+')));
    EXPECT_EQ(Sandbox::TextOf("BuildingBonusStatsText"), Localize("Format Add X% Bonus Production", total));
}

TEST_F(BuildingWindows, TheAirshipCountsDownFillsForGemsAndFlies) {
    TerrainCell& cell = Sandbox::Place("Airship1");
    StructureEntity& airship = *cell.TerrainEntity->Structure;
    const int64_t launchedAt = airship.CreationTime;
    // As after the device's clock went back by a day: nothing is loaded yet, and finishing costs a whole load.
    airship.CreationTime += 26 * TicksPerHour;
    game.Tap(cell);
    // The creation time lies ahead of the clock, so the countdown must show one whole load and not
    // a longer wait.
    const Ticks::Span whole = Ticks::ToSpan(AirshipFillInfo::FillDuration());
    EXPECT_EQ(Sandbox::TextOf("TimeRemainingTimeText"),
        Localize("Format Hour:Minute:Second", whole.TotalHours(), whole.Minutes, whole.Seconds));
    EXPECT_EQ(Sandbox::TextOf("AirshipLoadedText"), Localize("Format Airship Load", "0.00", "0"));
    // A fill that begins at this moment has everything still to load, so its cost is the price of
    // a whole load.
    EXPECT_EQ(
        Sandbox::TextOf("QuickFillCost"), std::to_string(AirshipFillInfo(Client::Instance().CurrentTicks).FillCost));
    // Returns to the real launch time before the purchase is tested.
    airship.CreationTime = launchedAt;
    // Without gems the button leads to the offers for buying some instead of filling the airship.
    Sandbox::Hold(ResourceIds::Gem, 0);
    game.Driver.Tap("QuickFillButton");
    EXPECT_TRUE(Sandbox::IsShown("UpsellDialog"));

    // Copies the coordinates as plain numbers, so the tile can be tapped after the record is
    // edited without going through the cell again.
    const int x = cell.TerrainEntity->X, y = cell.TerrainEntity->Y;
    game.EditRecord([](PlayerSessionData& record) { record.GemCount = 5000; });
    game.Driver.TapTile(x, y);
    // Read before the tap, so the charge is compared with the price that was on screen.
    const int64_t price = std::stoll(Sandbox::TextOf("QuickFillCost"));
    game.Driver.Tap("QuickFillButton");
    EXPECT_EQ(Sandbox::Held(ResourceIds::Gem), 5000 - price);
    EXPECT_THAT(Sandbox::TextOf("AirshipLoadedText"), HasSubstr("100%"));
    // A full airship has nothing left to buy.
    EXPECT_FALSE(canTap("QuickFillButton"));

    game.Driver.Tap("LeaveButton");
    game.Driver.Wait("MapObjectivesDialog");
    // Leaving has to bring the player to the second island.
    EXPECT_EQ(TerrainManager::Instance().Info.IslandNumber, 2);
}

TEST_F(BuildingWindows, ALeadersStorageBonusIsTheCapThatTheBuildingsShow) {
    // The storage for supplies that the town hall's window shows, the wood cap in the top bar and where wood stops
    // are one figure, above what the buildings list.
    const auto expectOneCap = [this](const char* when) {
        game.ReturnToHud();
        // Starts from nothing and adds far more wood than fits, so the amount that remains is the
        // cap itself.
        Sandbox::Hold("Wood", 0);
        Client::Instance().Inventory.AddResource("Wood", 1'000'000);
        game.Driver.Frames(2);
        const std::string bar = Sandbox::TextOf("ResourceBar/Button/Resource: Wood/Amount");
        const int64_t held = Sandbox::Held("Wood");

        const TerrainEntity& hall = *EntityManager::Instance().TryGetOldestOwnedBaseLocation();
        game.Driver.TapTile(hall.X, hall.Y);
        std::string stat;
        // The window has several texts whose paths end alike, so the one about storage is
        // recognised by its label as well.
        for (const InspectedObject& object : Inspector::VisibleObjects())
            if (object.Path.ends_with("StatText") && object.Text.ends_with(Localize("Label Increase Max Resources")))
                stat = object.Text;
        // An empty text could not be converted to a number below. Each conversion stops at the
        // first character that is not a digit, so "1500 (1000+500) label" gives 1500 shown and,
        // read from after the bracket, 1000 listed.
        ASSERT_FALSE(stat.empty()) << when;
        // "cap (listed+bonus) label"
        const int64_t shown = std::stoll(stat), listed = std::stoll(stat.substr(stat.find('(') + 1));
        // The wood was filled to the cap, so both halves of the bar show the same figure, such as
        // 1500/1500.
        EXPECT_EQ(bar, Text::Format("{0}/{0}", held)) << when;
        EXPECT_EQ(shown, held) << when;
        // The cap has to exceed what the buildings list, or the bonus would be missing from all of
        // these figures at once and the comparisons above would still agree.
        EXPECT_GT(shown, listed) << when;
    };
    game.EditRecord([](PlayerSessionData& record) { record.LeaderStatInfo = "0,0,0,3,0,0,0"; });
    expectOneCap("once the record has changed");

    game.ReturnToHud();
    TerrainCell& airship = Sandbox::Place("Airship1");
    // Fills the airship directly, as the price of filling it plays no part here.
    airship.TerrainEntity->Structure->FillAirship();
    game.Tap(airship);
    game.Driver.Tap("LeaveButton");
    game.Driver.Wait("MapObjectivesDialog");
    // The second check says something new only if the island has really changed.
    ASSERT_EQ(TerrainManager::Instance().Info.IslandNumber, 2);
    expectOneCap("on the next island");
}

TEST_F(BuildingWindows, ManagementUpgradesTheLowestAndOldestFirstAndDemolishesByTheGroup) {
    buyOstrelUpgrade(Features::BuildingManagement);
    Sandbox::Research("House2");
    // The elements of a braced list are evaluated from left to right, so the House2 is placed
    // first and the two House1 after it.
    const std::array cells{&Sandbox::Place("House2"), &Sandbox::Place("House1"), &Sandbox::Place("House1")};
    // Makes the last house an hour older, so its age goes against the order in the array and shows
    // which rule picks the row.
    cells[2]->TerrainEntity->Structure->CreationTime -= TicksPerHour;
    openManagement();
    EXPECT_FALSE(Sandbox::IsShown(halls + "DemolishAllButton"));
    // The House2 comes last because of its level, and its row offers no upgrade.
    EXPECT_FALSE(Sandbox::IsShown(houses + "Building: 2/UpgradeButton"));
    EXPECT_FALSE(canTap(houses + "Building: 0/UpgradeButton"));

    // Enough for one upgrade, so upgrading all has to choose. It takes the older House1, cells[2],
    // and leaves cells[1] as it was.
    holdPriceOf("House2", 1);
    EXPECT_TRUE(canTap(houses + "Building: 0/UpgradeButton"));
    game.Driver.Tap(houses + "UpgradeAllButton");
    EXPECT_EQ(idOn(*cells[1]), "House1");
    EXPECT_EQ(idOn(*cells[2]), "House2");

    // The remaining House1 is now the lowest and has moved to row 0, so this button removes
    // cells[1].
    game.Driver.Tap(houses + "Building: 0/DemolishButton");
    EXPECT_EQ(idOn(*cells[1]), "");
    game.Driver.Tap(houses + "DemolishAllButton");
    EXPECT_EQ(owned("House2"), 0);
    // A group without buildings disappears, name and all.
    EXPECT_FALSE(Sandbox::IsShown(houses + "BuildingName"));

    game.Driver.Back();
    EXPECT_FALSE(Sandbox::IsShown("BuildingManagementScreen"));
    EXPECT_TRUE(Sandbox::IsShown("BuildingInfoDialog"));
}

// Each upgrade or demolition lists the rows anew, in another order and at other prices: a double tap acts once.
TEST_F(BuildingWindows, ADoubleTapInManagementActsOnce) {
    buyOstrelUpgrade(Features::BuildingManagement);
    for (const char* research : {"House2", "House3"})
        Sandbox::Research(research);
    // Plenty of everything, so that a second upgrade cannot be held back by its price.
    Sandbox::HoldPlenty(1'000'000);
    Sandbox::Place("House1");
    Sandbox::Place("House1");
    openManagement();
    for (const std::string button : {"Building: 0/UpgradeButton", "UpgradeAllButton"}) {
        SCOPED_TRACE(button);
        // Scores the levels gained: a House1 counts 0, a House2 counts 1 and a House3 counts 2.
        // The single upgrade takes the score from 0 to 1. Upgrading all then raises both houses by
        // one level, to 3. A second tap that acted would add more.
        const int upgraded = owned("House2") + 2 * owned("House3");
        // Brings the taps close together for the double tap. The empty value afterwards returns
        // the driver to its usual pace.
        game.Driver.Pace(0.15);
        game.Driver.Tap(houses + button);
        game.Driver.Tap(houses + button);
        game.Driver.Pace({});
        EXPECT_EQ(owned("House2") + 2 * owned("House3"), upgraded + (button == "UpgradeAllButton" ? 2 : 1));
    }
    // A later tap at the usual pace has to work again, so the guard against double taps does not
    // last. It brings the remaining House2 up to House3.
    game.Driver.Tap(houses + "UpgradeAllButton");
    EXPECT_EQ(owned("House3"), 2);

    game.Driver.Pace(0.15);
    game.Driver.Tap(houses + "Building: 0/DemolishButton");
    game.Driver.Tap(houses + "Building: 0/DemolishButton");
    game.Driver.Pace({});
    // One of the two is left. A second tap that acted would have demolished the next house to move
    // into row 0.
    EXPECT_EQ(owned("House3"), 1);
}

TEST_F(BuildingWindows, ManagementReturnsToTheMapOnceItsOwnTownHallIsGone) {
    buyOstrelUpgrade(Features::BuildingManagement);
    // A second town hall, so that one remains after the demolition.
    Sandbox::Place("TownHall1");
    openManagement();
    game.Driver.Tap(halls + "Building: 0/DemolishButton");
    // The demolition of a town hall asks first. Going back closes the question, and both halls and
    // the management screen stay.
    game.Driver.Back();
    EXPECT_FALSE(Sandbox::IsShown("GenericDialog")) << "the key answers the question alone";
    EXPECT_TRUE(Sandbox::IsShown("BuildingManagementScreen"));
    EXPECT_EQ(owned("TownHall1"), 2);
    game.Driver.Tap(halls + "Building: 0/DemolishButton");
    game.Driver.Tap("GenericDialog/ConfirmButton");
    EXPECT_EQ(owned("TownHall1"), 1);
    // One hall is left, and it takes row 0, so there is no row 1.
    EXPECT_FALSE(Sandbox::IsShown(halls + "Building: 1"));

    // The hall whose window led here has been demolished, so closing goes to the map and not to a
    // building's dialog.
    game.Driver.Tap("BuildingManagementScreen/CloseButton");
    EXPECT_TRUE(Sandbox::IsShown("ActionMenu"));
}

} // namespace
} // namespace Game
