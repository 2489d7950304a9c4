#include "core/data/LocalizationDatabase.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Inspector.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "model/economy/loot/Loot.h"
#include "model/goals/TutorialDatabase.h"
#include "net/commands/PlayerSessionData.h"
#include "support/game/Sandbox.h"
#include "ui/dialogs/results/LootResultsDialog.h"
#include "ui/shell/UIManager.h"
#include "view/world/TerrainCell.h"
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
    TapBursts() {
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

    Sandbox game;
    UIManager& ui = *UIManager::Instance;
    int mapTaps = 0;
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

} // namespace
} // namespace Game
