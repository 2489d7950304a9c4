/*
 * Plays a whole game in a Sandbox and checks what the objectives window and the tutorial's guide
 * show. The tests put the model into a state, either directly through its managers or by taps and
 * clock jumps of the driver, and then read the screen back by object name. The Sandbox comes first
 * in each test, since the managers and windows are used through it or after it. Expected texts
 * mostly go through Localize, so a new wording does not break them.
 */
#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "engine/canvas/Inspector.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/SceneObject.h"
#include "model/goals/ObjectiveManager.h"
#include "model/goals/TutorialDatabase.h"
#include "model/goals/TutorialDefinition.h"
#include "model/goals/TutorialManager.h"
#include "model/world/IslandMapDatabase.h"
#include "model/world/TerrainManager.h"
#include "support/game/Sandbox.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/objectives/VictoryConditionItem.h"
#include "ui/shell/tutorial/TutorialManagerView.h"

#include <gtest/gtest.h>

#include <set>

namespace Game {
namespace {

TEST(ObjectivesDialog, ListsTheObjectivesAndWarnsOfHazardsThatDestroy) {
    using enum MapObjectiveTypes;
    // The last three fields are what the window must show. The Volcano case, for example, expects
    // three rows, the warning and the countdown.
    struct Case {
        MapObjectiveTypes objective;
        HazardTypes hazard;
        int rows;
        bool warns, countsDown;
    };
    // One game serves all the cases, so each pass must set again whatever the pass before it left
    // behind.
    Sandbox game;
    // The first island's map gives a flood nowhere to go, so there is nothing to count down to.
    for (const Case c :
        {Case{DefeatAllBases, HazardTypes::None, 1, false, false}, {ResearchObject, HazardTypes::Flood, 2, true, false},
            {ResearchObject, HazardTypes::HeatWave, 1, false, true},
            {TidesOfResistance, HazardTypes::TidesOfResistance, 2, false, false},
            {TidesOfResistance, HazardTypes::Volcano, 3, true, true},
            {EscapeIsland, HazardTypes::ZombieInvasion, 1, true, true}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.objective) << '/' << static_cast<int>(c.hazard));
        TerrainManager::Instance().Info.HazardType = c.hazard;
        // The search does not stop at a match, so the last island with this objective decides the
        // map.
        for (const auto& island : IslandMapDatabase::Instance().GetAllDefinitions())
            if (island->Objective == c.objective)
                TerrainManager::Instance().Info.MapId = island->Id;
        // Comes after both the hazard and the map are set, because the rows follow from the two
        // together: ResearchObject gives two rows with a flood but one with a heat wave.
        ObjectiveManager::Instance().StartMap();
        UIManager::Instance->ShowMapObjectivesDialog();

        // Rows are numbered from zero. For three rows, "Objective: 2" must be there and
        // "Objective: 3" must not, which pins the count from both sides.
        EXPECT_TRUE(Sandbox::IsShown(Text::Format("Objective: {0}", c.rows - 1)));
        EXPECT_FALSE(Sandbox::IsShown(Text::Format("Objective: {0}", c.rows)));
        EXPECT_EQ(Sandbox::TextOf("MainObjectiveText"),
            Localize(c.rows == 1 ? "Label Main Objective" : "Label Main Objectives"));
        EXPECT_EQ(Sandbox::IsShown("WarningArea"), c.warns);
        EXPECT_EQ(Sandbox::IsShown("HazardFillArea"), c.countsDown);
    }
}

TEST(ObjectivesDialog, CountsDownToTheNextWaveAndKeepsLockedObjectivesSecret) {
    Sandbox game;
    TerrainManager::Instance().Info.HazardType = HazardTypes::HeatWave;
    game.Driver.Tap("ObjectivesButton");
    // The space before the digit keeps a time such as "19:" from matching.
    EXPECT_NE(Sandbox::TextOf("HazardFillText").find(" 9:"), std::string::npos);
    // The window stays open while 120 seconds pass, so the label has to go from 9 minutes to 7
    // without being built anew.
    game.Driver.Advance(120);
    game.Driver.Frames(2);
    EXPECT_NE(Sandbox::TextOf("HazardFillText").find(" 7:"), std::string::npos);

    game.Driver.Tap("CampaignTab");
    EXPECT_FALSE(Sandbox::IsShown("HazardArea"));
    EXPECT_EQ(Sandbox::TextOf("Condition: 8/Title"), Localize("Label Unknown"));
    EXPECT_FALSE(Sandbox::IsShown("Condition: 8/InfoArea"));

    VictoryConditionItem& row = *Inspector::Find("Condition: 8")->Get<VictoryConditionItem>();
    // Progress beyond the goal is written as it is, but the bar stops at full: 12 of 10 would
    // otherwise fill it to 1.2.
    row.SetStatus({.Title = "Explorer", .Progress = 12, .ProgressMax = 10, .Completed = true});
    EXPECT_EQ(Sandbox::TextOf("Condition: 8/ProgressText"), "12/10");
    EXPECT_EQ(row.ProgressImage->FillAmount, 1);
    // The same row is used again with no progress and not completed, so it has to hide what the
    // status before it had shown.
    row.SetStatus({.Title = "Builder"});
    EXPECT_FALSE(Sandbox::IsShown("Condition: 8/ProgressArea") || Sandbox::IsShown("Condition: 8/CompletedMark"));
}

// The flood island of the campaign's first round, as the server builds it for a player who arrives there.
TEST(ObjectivesDialog, CountsDownToEachFloodUntilTheLastTileHasGoneUnder) {
    Sandbox game;
    game.SailTo(5);
    ASSERT_EQ(TerrainManager::Instance().Info.HazardType, HazardTypes::Flood);
    const auto water = [] {
        // Counts afresh at each call. The projection reads the terrain type through the pointers
        // that the collection holds.
        return std::ranges::count(
            TerrainManager::Instance().GetTerrainCollection(), TerrainTypes::Water, &TerrainEntity::TerrainType);
    };

    game.Driver.Tap("ObjectivesButton");
    int64_t before = water();
    // Ten minutes a step for 2 * 24 * 6 = 288 steps makes 48 hours, a bound that ends the loop
    // even if the countdown never does.
    for (int step = 0; step < 2 * 24 * 6 && Sandbox::IsShown("HazardFillArea"); ++step) {
        EXPECT_NE(Sandbox::TextOf("HazardFillText").find(Localize("Label Challenge Next Flood")), std::string::npos);
        // Taken before the clock moves, so after the loop it holds the count from just before the
        // last step.
        before = water();
        game.Driver.Advance(10 * 60);
    }
    EXPECT_FALSE(Sandbox::IsShown("HazardFillArea"));
    EXPECT_EQ(Sandbox::TextOf("HazardInfo"), Localize("Label Challenge Flooding Over"));
    EXPECT_EQ(water(), before + 1) << "the countdown ends with the step that takes the last tile";
    game.Driver.Advance(24 * 60 * 60);
    EXPECT_EQ(water(), before + 1);

    // Opening the window again builds its state from the model, which must agree with what the
    // open window had come to show.
    game.ReturnToHud();
    game.Driver.Tap("ObjectivesButton");
    EXPECT_TRUE(Sandbox::IsShown("HazardArea"));
    EXPECT_FALSE(Sandbox::IsShown("HazardFillArea"));
    EXPECT_EQ(Sandbox::TextOf("HazardInfo"), Localize("Label Challenge Flooding Over"));
}

// A heat wave that has dried all it can reach waits, and counts down again as soon as the land gives it more.
TEST(ObjectivesDialog, AHeatWaveCountsDownAgainOnceATileCanBeStruck) {
    Sandbox game;
    TerrainManager& terrain = TerrainManager::Instance();
    terrain.Info.HazardType = HazardTypes::HeatWave;
    using enum TerrainTypes;
    TerrainEntity* last = nullptr;
    for (TerrainEntity* tile : terrain.GetTerrainCollection()) {
        // Tiles in use are left as they are; the assertion on HasNothingLeftToStrike below
        // confirms that turning the others is enough.
        if (std::set{Grass, Forest, FertileGrass, DeadForest}.contains(tile->TerrainType) && !tile->InUse()) {
            tile->TerrainType = Mountain;
            last = tile;
        }
    }
    // Without a single tile turned, the pointer would be null when it is used further down.
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(terrain.HasNothingLeftToStrike());
    game.Driver.Tap("ObjectivesButton");
    EXPECT_FALSE(Sandbox::IsShown("HazardFillArea"));
    EXPECT_EQ(Sandbox::TextOf("HazardInfo"), Localize("Label Challenge Heat Wave Info"));

    // One tile is enough to bring the countdown back, and the window is still open from before.
    last->TerrainType = Forest;
    ASSERT_FALSE(terrain.HasNothingLeftToStrike());
    game.Driver.Advance(1);
    game.Driver.Frames(2);
    EXPECT_TRUE(Sandbox::IsShown("HazardFillArea"));
    EXPECT_NE(Sandbox::TextOf("HazardFillText").find(Localize("Label Challenge Next Heat Wave")), std::string::npos);
}

// Starts each test in a fresh game with the tutorial running at its first part. The helpers look
// objects up by name and use the result at once, so what they ask for must exist.
class TutorialOverlay : public testing::Test {
protected:
    // Gives the id and the part in one string, such as "Welcome-2", so that a failed check names
    // both.
    static std::string part() {
        const auto& current = TutorialManagerView::Instance->CurrentTutorial;
        return Text::Format("{0}-{1}", current->Id, current->Part);
    }
    static bool isTicked(int index) {
        return Sandbox::IsShown(Text::Format("Requirement: {0}/ConditionMetMarker", index));
    }
    static Rect rectOf(std::string_view name) { return Inspector::Find(name)->Get<Element>()->ScreenRect(); }
    // Compares heights only, and edges that touch count as clear: a thing from 100 to 150 is clear
    // of a message that begins at 150.
    static bool isClearOfMessage(std::string_view name) {
        const Rect thing = rectOf(name), message = rectOf("TutorialMessage");
        return thing.Y + thing.Height <= message.Y || thing.Y >= message.Y + message.Height;
    }
    void gather(const char* resourceId) {
        Sandbox::Hold(resourceId, 45);
        // Gives the tutorial time to react before a test reads its part or its ticks.
        game.Driver.Frames(20);
    }

    Sandbox game{Sandbox::Tutorial::Running};
};

TEST_F(TutorialOverlay, ATapAnywhereGoesOnAndTicksSurviveARestart) {
    EXPECT_EQ(part(), "Welcome-1");
    // The first part blocks input, so the driver cannot reach the button and throws.
    EXPECT_THROW(game.Driver.Tap("BuildButton"), std::runtime_error);
    game.Driver.TapAt({60, 900});
    EXPECT_EQ(part(), "Welcome-2");
    EXPECT_FALSE(Sandbox::IsShown("InputBlocker"));
    EXPECT_FALSE(Sandbox::IsShown("BuildMenu"));

    // A requirement met early is ticked without moving the tutorial on, and its own part is then skipped.
    gather("Grass");
    game.Restart();
    EXPECT_EQ(part(), "Welcome-2");
    EXPECT_FALSE(isTicked(0));
    EXPECT_TRUE(isTicked(1));
    // Wood completes Welcome-2, and with Grass already held the tutorial lands on Welcome-4
    // without stopping at Welcome-3.
    gather("Wood");
    EXPECT_EQ(part(), "Welcome-4");
    EXPECT_TRUE(isTicked(0));

    game.Driver.Tap("TutorialProgressView/ToggleButton");
    EXPECT_FALSE(Sandbox::IsShown("Requirement: 0"));
}

// The guide points at a row below the fold: the list brings it into view, and the arrow hides none of its words.
TEST_F(TutorialOverlay, AHighlightedRowIsScrolledIntoViewAndKeepsItsWordsClear) {
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
    };
    game.Driver.Tap("InputBlocker");
    Sandbox::Research("Quarry1");
    // Started before the menu opens, so that the list has a highlighted row to scroll to as it
    // appears.
    TutorialManager::Instance().StartTutorial(*TutorialDatabase::Instance().GetDefinitionByIdAndPart("Defence", 4));
    game.Driver.Tap("BuildButton");
    const SceneObject& row = *Inspector::Find("Build: Quarry1");
    const Rect shown = row.Get<Element>()->ScreenRect();
    const Rect view = Inspector::Find("BuildMenu")->GetAllInChildren<ScrollView>().front()->ScreenRect();
    EXPECT_GE(shown.Y, view.Y);
    // Half a unit of slack allows for rounding in the scrolled position.
    EXPECT_LE(shown.Bottom(), view.Bottom() + 0.5f);
    const Rect arrow = rectOf("Build: Quarry1/BouncingArrow");
    for (const Label* label : row.GetAllInChildren<Label>()) {
        // A label that is hidden or empty has no words to cover.
        if (label->IsActive() && !label->Text().empty()) {
            EXPECT_FALSE(overlaps(arrow, label->ScreenRect())) << label->Object().Path();
        }
    }
}

TEST_F(TutorialOverlay, TheMessageNeverCoversWhatItAsksFor) {
    game.Driver.Tap("InputBlocker");
    gather("Wood");
    gather("Grass");
    EXPECT_TRUE(isClearOfMessage("BuildBouncingArrow"));

    game.Driver.Tap("BuildButton");
    // With the menu open the arrow points at the row to tap, no longer at the button alone.
    EXPECT_TRUE(Sandbox::IsShown("Build: House1/BouncingArrow"));
    EXPECT_TRUE(isClearOfMessage("BuildMenu"));
    EXPECT_FALSE(Sandbox::IsShown("TutorialProgressView"));

    game.Driver.Tap("Build: House1");
    EXPECT_FALSE(Sandbox::IsShown("TutorialMessage"));
    game.Tap(Sandbox::FreeCell());
    game.Driver.Tap("DeployMenu/ConfirmButton");
    EXPECT_EQ(part(), "Workers-1");
    EXPECT_TRUE(isClearOfMessage("BuildBouncingArrow"));
    // The new tutorial has its own checklist, so no tick may carry over from the last one.
    EXPECT_FALSE(isTicked(0));
}

} // namespace
} // namespace Game
