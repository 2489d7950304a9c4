#include "core/data/LocalizationDatabase.h"
#include "core/util/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Inspector.h"
#include "engine/canvas/ScrollView.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "model/economy/loot/Loot.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/goals/TutorialDatabase.h"
#include "model/goals/TutorialManager.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "net/commands/PlayerSessionData.h"
#include "support/game/Sandbox.h"
#include "ui/dialogs/results/LootResultsDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/BuildMenu.h"
#include "ui/shell/tutorial/TutorialManagerView.h"
#include "view/world/TerrainCell.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"
#include "view/world/camera/WorldTouchManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game {
namespace {

constexpr int FramesPerSecond = Drive::Driver::FramesPerSecond;
// Longer than any gap within a burst.
constexpr double Pause = Canvas::BurstGapSeconds + 0.1;

int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * FramesPerSecond));
}

// Bursts of taps through the real input path, as a player taps who taps again before looking.
class TapBursts : public testing::Test {
protected:
    explicit TapBursts(Sandbox::Tutorial tutorial = Sandbox::Tutorial::Skipped) : game(tutorial) {
        WorldTouchManager::Instance->OnTouchEnd.push_back([this](const TouchInfo& touch) {
            if (touch.GestureState == GestureStates::Tap)
                ++mapTaps;
        });
    }

    // After a look at the screen, as the driver would not wait: each touch lasts a frame, and the next one begins the
    // given time after it began.
    void burst(glm::vec2 point, int taps, double secondsApart = Pause) {
        game.Driver.Frames(framesIn(Pause));
        for (int tap = 0; tap < taps; ++tap) {
            Input::Press(Input::MouseFinger, point);
            Input::Release(Input::MouseFinger, point);
            game.Driver.Frames(framesIn(secondsApart));
        }
    }

    static glm::vec2 pointOf(std::string_view name) {
        SceneObject* object = Inspector::Find(name);
        if (!object)
            throw std::runtime_error(std::string(name) + " is not visible");
        return Inspector::TouchPoint(*object);
    }

    // Moves the camera so that the tile lies under that point of the screen.
    static void bringUnder(const TerrainCell& cell, glm::vec2 point) {
        const glm::vec3 under = WorldCoords::GetWorldPositionFromScreenPoint(point);
        Camera::Main()->Position += glm::vec3(cell.Position.x - under.x, 0, cell.Position.z - under.z);
    }

    // What a tap at the point would press, with whatever lies over it now gone.
    static const Control* controlAt(glm::vec2 point) {
        const Element* hit = Canvas::Instance().HitTest(point);
        return hit ? Canvas::ControlOf(hit->Object()) : nullptr;
    }

    // After a look at the screen, taps each object where it is when its turn comes.
    void tapInTurn(std::initializer_list<std::string_view> names, double secondsApart) {
        game.Driver.Frames(framesIn(Pause));
        game.Driver.Pace(secondsApart);
        for (const std::string_view name : names)
            game.Driver.Tap(name);
        game.Driver.Pace({});
    }

    static std::string part() {
        const auto& current = TutorialManagerView::Instance->CurrentTutorial;
        return current ? Text::Format("{0}-{1}", current->Id, current->Part) : "";
    }

    static glm::vec3 camera() { return Camera::Main()->Position; }

    Sandbox game;
    UIManager& ui = *UIManager::Instance;
    int mapTaps = 0;
};

class GuidedTapBursts : public TapBursts {
protected:
    GuidedTapBursts() : TapBursts(Sandbox::Tutorial::Running) {}
};

TEST_F(TapBursts, OnTheLootOfAPurchaseBuyNothingMore) {
    game.EditRecord([](PlayerSessionData& record) { record.GemCount = 500; });
    game.Driver.Tap("StoreButton");
    game.Driver.Tap("StoreMenu/BoostsTab");
    const std::string chest = "StoreItem: Chest1/SingleCostButton";
    const int64_t price = std::stoll(Sandbox::TextOf(chest + "Text"));
    game.Driver.Tap(chest);
    const glm::vec2 okay = pointOf("LootResultsDialog/OkayButton");

    burst(okay, 5, 0.15);
    EXPECT_FALSE(Sandbox::IsShown("LootResultsDialog"));
    EXPECT_EQ(game.Wire.TimesSent("PurchaseStoreItemWithGems"), 1);
    EXPECT_EQ(Sandbox::Held("Gem"), 500 - price);
    const Control* beneath = controlAt(okay);
    ASSERT_NE(beneath, nullptr);
    EXPECT_EQ(beneath->Object().Name, "MultiCostButton") << "the taps went on over " << beneath->Object().Path();

    // What lies beneath is bought the moment the player taps it on purpose.
    burst(okay, 1);
    EXPECT_EQ(game.Wire.TimesSent("PurchaseStoreItemWithGems"), 2);
    EXPECT_TRUE(Sandbox::IsShown("LootResultsDialog"));
}

TEST_F(TapBursts, OnARewardOverTheMapGatherNothingFromTheLandBeneath) {
    // As a tutorial's reward comes, which the player must take.
    const auto reward = TutorialDatabase::Instance().GetDefinitionByIdAndPart("Workers", 4);
    ui.ShowLootResultsDialog({{.LootType = LootTypes::Supply, .Id = "Wood", .Value = 100}}, /*isPopup=*/true,
        reward->GetTutorialTitle(), reward->GetTutorialText(), [this] { ui.LootResultsDialog->SetActive(false); });
    game.Driver.Wait("LootResultsDialog");
    const glm::vec2 okay = pointOf("LootResultsDialog/OkayButton");
    bringUnder(Sandbox::FreeCell(), okay);

    burst(okay, 5, 0.15);
    EXPECT_FALSE(Sandbox::IsShown("LootResultsDialog"));
    EXPECT_EQ(mapTaps, 0);

    burst(okay, 1);
    EXPECT_EQ(mapTaps, 1);
}

TEST_F(TapBursts, OnANoticeOpenNothingOnTheTileBeneathHoweverLongTheyGoOn) {
    for (const int taps : {2, 12}) {
        SCOPED_TRACE(taps);
        ui.ShowPopupDialog("Notice", "Something happened", Localize("Button Okay"), [] {});
        game.Driver.Wait("GenericDialog");
        const glm::vec2 okay = pointOf("GenericDialog/ConfirmButton");
        bringUnder(Sandbox::PlaceEnemy("Wolf", 10), okay);
        mapTaps = 0;

        burst(okay, taps, 0.07);
        EXPECT_FALSE(Sandbox::IsShown("GenericDialog"));
        EXPECT_FALSE(Sandbox::IsShown("EnemyInfoDialog"));
        EXPECT_EQ(mapTaps, 0);

        burst(okay, 1);
        EXPECT_TRUE(Sandbox::IsShown("EnemyInfoDialog"));
        game.ReturnToHud();
    }
}

// A quick player taps what a tap brought up as soon as he sees it, and the guide's own pointing most of all.
TEST_F(GuidedTapBursts, AQuickPlayerIsAnsweredAtOnceOnWhatHisTapBroughtUp) {
    game.Driver.Tap("InputBlocker");
    Sandbox::Hold("Wood", 45);
    Sandbox::Hold("Grass", 45);
    game.Driver.Frames(20);
    ASSERT_EQ(part(), "Welcome-4");
    tapInTurn({"BuildButton", "Build: House1"}, 0.3);
    EXPECT_TRUE(Sandbox::IsShown("DeployMenu"));
    ASSERT_NE(TerrainViewManager::Instance->StructureToAttach, nullptr);
    EXPECT_EQ(TerrainViewManager::Instance->StructureToAttach->Id, "House1");
    game.Tap(Sandbox::FreeCell());
    game.Driver.Tap("DeployMenu/ConfirmButton");
    game.Driver.Frames(20);

    for (const char* workplace : {"LumberCamp1", "Thatcher1"}) {
        SCOPED_TRACE(workplace);
        game.ReturnToHud();
        tapInTurn({"BuildButton", Text::Format("Build: {0}", workplace)}, 0.3);
        ASSERT_NE(TerrainViewManager::Instance->StructureToAttach, nullptr);
        EXPECT_EQ(TerrainViewManager::Instance->StructureToAttach->Id, workplace);
    }
}

// Each new question is a new screen, whichever object asks it, and a double tap answers only the first.
TEST_F(TapBursts, ADoubleTapAnswersOnlyTheQuestionOnTheScreen) {
    // A chain of confirmations in one dialog, filled again by the answer to the first.
    Sandbox::Place("TownHall1");
    TerrainCell& hall = Sandbox::Place("TownHall1");
    TerrainCell& house = Sandbox::Place("House1");
    Sandbox::Hold("Citizen", 0);
    int demolished = 0;
    TerrainViewManager::Instance->DemolishStructuresInList(
        {hall.TerrainEntity->Structure, house.TerrainEntity->Structure}, false, false, [&](bool) { ++demolished; },
        [] {});
    game.Driver.Wait("GenericDialog");
    const std::string landQuestion = Sandbox::TextOf("GenericDialog/Title");
    burst(pointOf("GenericDialog/ConfirmButton"), 2, 0.15);
    EXPECT_TRUE(Sandbox::IsShown("GenericDialog"));
    EXPECT_NE(Sandbox::TextOf("GenericDialog/Title"), landQuestion);
    EXPECT_EQ(demolished, 0);
    burst(pointOf("GenericDialog/ConfirmButton"), 1);
    EXPECT_EQ(demolished, 1);

    // A reward that the next one fills anew within the same tap.
    const std::vector<Loot> wood{{.LootType = LootTypes::Supply, .Id = "Wood", .Value = 100}};
    int rewardsTaken = 0;
    ui.ShowLootResultsDialog(wood, true, "First", "", [&] {
        ui.ShowLootResultsDialog(wood, true, "Second", "", [&] {
            ++rewardsTaken;
            ui.LootResultsDialog->SetActive(false);
        });
    });
    game.Driver.Wait("LootResultsDialog");
    burst(pointOf("LootResultsDialog/OkayButton"), 2, 0.15);
    EXPECT_TRUE(Sandbox::IsShown("LootResultsDialog"));
    EXPECT_EQ(rewardsTaken, 0);
    burst(pointOf("LootResultsDialog/OkayButton"), 1);
    EXPECT_EQ(rewardsTaken, 1);

    // A notice that the next one fills anew, the same.
    int noticesRead = 0;
    ui.ShowPopupDialog(
        "First", "", Localize("Button Okay"),
        [&] {
            ui.ShowPopupDialog(
                "Second", "", Localize("Button Okay"),
                [&] {
                    ++noticesRead;
                    ui.HidePopupDialog();
                },
                [] {});
        },
        [] {});
    game.Driver.Wait("GenericDialog");
    burst(pointOf("GenericDialog/ConfirmButton"), 2, 0.15);
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/Title"), "Second");
    EXPECT_EQ(noticesRead, 0);
    burst(pointOf("GenericDialog/ConfirmButton"), 1);
    EXPECT_EQ(noticesRead, 1);

    // Any window hidden and shown again inside one handler, as a tap's would do it.
    game.ReturnToHud();
    ui.ShowBuildMenu();
    game.Driver.Wait("BuildMenu");
    const glm::vec2 title = pointOf("BuildMenu/Title");
    burst(title, 1, 0.05);
    EXPECT_FALSE(Canvas::Instance().IsHoldingTapAt(title));
    ui.BuildMenu->SetActive(false);
    ui.BuildMenu->SetActive(true);
    Canvas::Instance().Layout();
    EXPECT_TRUE(Canvas::Instance().IsHoldingTapAt(title));

    // The guide's words that wait for a tap, one after another.
    game.ReturnToHud();
    TutorialManager::Instance().StartTutorial(
        *TutorialDatabase::Instance().GetDefinitionByIdAndPart(std::string(TutorialManager::FinalTutorialId), 1));
    game.Driver.Wait("InputBlocker");
    burst(pointOf("InputBlocker"), 2, 0.15);
    EXPECT_EQ(part(), std::string(TutorialManager::FinalTutorialId) + "-2");
}

// A building's dialog asks for the next level once a level is bought: a double tap buys one, a tap on purpose the next.
TEST_F(TapBursts, ADoubleTapOnAnUpgradeBuysOneLevel) {
    for (const Def<UpgradeDefinition>& research : UpgradeDatabase::Instance().GetAllDefinitions())
        Sandbox::Research(research->Id);
    Sandbox::HoldPlenty(1'000'000);
    TerrainCell& house = Sandbox::Place("House1");
    const auto level = [&house] { return house.TerrainEntity->Structure->Definition->Id; };
    ui.ShowBuildingMenu(house);
    game.Driver.Wait("BuildingInfoDialog");

    burst(pointOf("BuildingInfoDialog/UpgradeButton"), 2, 0.15);
    EXPECT_EQ(level(), "House2");
    burst(pointOf("BuildingInfoDialog/UpgradeButton"), 1);
    EXPECT_EQ(level(), "House3");
}

// Only a press is held: a finger that moves pans, pinches or scrolls at once, however soon after a tap it comes.
TEST_F(TapBursts, AMovingFingerIsNeverHeld) {
    const glm::vec2 middle = Screen::Size() / 2.0f;
    ui.ShowPopupDialog("Notice", "Something happened", Localize("Button Okay"), [] {});
    game.Driver.Wait("GenericDialog");
    const glm::vec3 before = camera();
    game.Driver.Frames(framesIn(Pause));
    game.Driver.Pace(0.1);
    game.Driver.TapAt(pointOf("GenericDialog/ConfirmButton"));
    game.Driver.Drag(middle, middle + glm::vec2(0, -200));
    game.Driver.Pace({});
    EXPECT_FALSE(Sandbox::IsShown("GenericDialog"));
    EXPECT_GT(glm::distance(camera(), before), 10.0f);

    // Enough to build that the list scrolls.
    for (const Def<UpgradeDefinition>& research : UpgradeDatabase::Instance().GetAllDefinitions())
        if (research->Level < 3)
            Sandbox::Research(research->Id);
    const float zoom = Camera::Main()->FieldOfView + Camera::Main()->OrthographicSize;
    game.Driver.Frames(framesIn(Pause));
    game.Driver.Pace(0.1);
    game.Driver.Tap("BuildButton");
    game.Driver.Frames(framesIn(0.1));
    const glm::vec2 row = pointOf("Build: House1");
    game.Driver.Drag(row, row + glm::vec2(0, -300));
    float scrolled = 0;
    for (const ScrollView* list : Inspector::Find("BuildMenu")->GetAllInChildren<ScrollView>())
        scrolled += list->Position();
    game.Driver.Tap("BuildMenu/CloseButton");
    game.Driver.Pace(0.1);
    game.Driver.Pinch(2);
    game.Driver.Pace({});
    EXPECT_GT(scrolled, 50.0f);
    EXPECT_NE(Camera::Main()->FieldOfView + Camera::Main()->OrthographicSize, zoom);
    EXPECT_EQ(mapTaps, 0);
}

} // namespace
} // namespace Game
