/*
 * Drives the map by touch, wheel and taps, and checks where the camera ends up, what a tap sets
 * off and which dialogs open. Raw Input reports need a frame after them to take effect, which the
 * touch helper adds, while the game's driver plays whole gestures. Most checks on dragging follow
 * a point of the ground: it is looked up under the finger and must still be there, or a known
 * distance away, later on.
 */
#include "core/state/GameEvents.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "model/world/EntityManager.h"
#include "support/EventLog.h"
#include "support/game/Sandbox.h"
#include "ui/shell/UIManager.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"
#include "view/world/camera/WorldTouchManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Game {
namespace {

class MapTouch : public testing::Test {
protected:
    void touch(void (*report)(int, glm::vec2), int finger, glm::vec2 point) {
        // One report to a frame, so the map handles every step of the gesture by itself.
        report(finger, point);
        game.Driver.Frames(1);
    }

    Sandbox game;
    Camera& camera = *Camera::Main();
    // A tap on free land spawns loot, so a count that stays at zero shows that a gesture was not
    // taken for a tap.
    EventLog<TerrainLootSpawnEvent> loot;
};

TEST_F(MapTouch, TheGroundFollowsAFingerThenGlidesAndStopsAtTheEdge) {
    touch(Input::Press, 0, {250, 500});
    touch(Input::Move, 0, {250, 480});
    // Looked up after the first move, not at the press, because the map takes hold of the ground
    // once the finger has passed the drag threshold.
    const glm::vec3 grabbed = WorldCoords::GetWorldPositionFromScreenPoint({250, 480});
    touch(Input::Move, 0, {245, 470});
    EXPECT_LT(glm::distance(WorldCoords::GetWorldPositionFromScreenPoint({245, 470}), grabbed), 0.01f);

    const glm::vec3 released = camera.Position;
    touch(Input::Release, 0, {245, 470});
    game.Driver.Frames(40);
    const glm::vec3 rested = camera.Position;
    // Five more frames without a change prove that the glide had ended, not merely slowed down.
    game.Driver.Frames(5);
    EXPECT_LT(rested.z, released.z);
    EXPECT_EQ(camera.Position, rested);

    // Eight long drags the same way are meant to run into the limit, where the camera must stand
    // exactly and not just near it.
    for (int i = 0; i < 8; ++i)
        game.Driver.Drag({60, 700}, {400, 200});
    EXPECT_EQ(glm::vec2(camera.Position.x, camera.Position.z), glm::vec2(0, -60));
    EXPECT_EQ(loot.Count(), 0U);
}

// How far, in pixels, the ground goes past the finger after a drag of 5 pixels a frame that rests for a while before
// the finger lifts.
TEST_F(MapTouch, TheGlideFollowsTheFingersLastMotion) {
    struct Case {
        double restSeconds;
        float leastGlide, mostGlide;
    };
    // The map takes hold of the ground where the finger has gone past the drag threshold.
    constexpr float Step = 5;
    // Rounds the threshold up to whole steps, with one step at least. At 160 dpi it is 16 pixels,
    // so the map takes hold after 4 steps, at 700 - 20 = 680.
    const float held = 700 - Step * std::max(std::ceil(std::trunc(Screen::Dpi() * 0.1f) / Step), 1.0f);
    for (const Case& release : {Case{0, 20, 40}, Case{0.05, 5, 25}, Case{0.5, 0, 0}}) {
        SCOPED_TRACE(release.restSeconds);
        // Each case starts from the same view, since the drag before it has moved the camera.
        WorldCoords::CenterCameraOnTile(10, 12);
        const glm::vec3 ground = WorldCoords::GetWorldPositionFromScreenPoint({270, held});
        game.Driver.Drag({270, 700}, {270, 400}, 1, release.restSeconds);
        game.Driver.Frames(60);
        // Without a glide the held ground would end right under the finger at (270, 400), so its
        // distance from there is the glide.
        const float glide = glm::distance(glm::vec2(camera.WorldToScreenPoint(ground)), glm::vec2(270, 400));
        EXPECT_GE(glide, release.leastGlide);
        EXPECT_LE(glide, release.mostGlide + 0.01f);
    }
}

TEST_F(MapTouch, ABriskDragGlidesALittleAndAFingerCatchesTheGlide) {
    WorldCoords::CenterCameraOnTile(10, 12);
    const glm::vec3 from = WorldCoords::GetWorldPositionFromScreenPoint({270, 700});
    const glm::vec3 to = WorldCoords::GetWorldPositionFromScreenPoint({270, 400});
    const glm::vec3 start = camera.Position;
    game.Driver.Drag({270, 700}, {270, 400});
    game.Driver.Frames(60);
    // A ratio of 1 would mean that the camera went just as far as the ground between the two
    // points; the glide may add between a tenth and a half. Both points are looked up before the
    // drag, while the camera is still at the start.
    const float ratio = glm::distance(camera.Position, start) / glm::distance(from, to);
    EXPECT_GT(ratio, 1.1f);
    EXPECT_LT(ratio, 1.5f);

    // The glide stops where the finger takes hold, without moving the ground away from under it.
    game.Driver.Drag({270, 700}, {270, 400});
    touch(Input::Press, 0, {270, 500});
    touch(Input::Move, 0, {270, 520});
    const glm::vec3 grabbed = WorldCoords::GetWorldPositionFromScreenPoint({270, 520});
    touch(Input::Move, 0, {270, 530});
    EXPECT_LT(glm::distance(WorldCoords::GetWorldPositionFromScreenPoint({270, 530}), grabbed), 0.01f);
}

TEST_F(MapTouch, PinchAndWheelZoomWithinLimitsAndNeverTap) {
    const float start = camera.FieldOfView;
    game.Driver.Pinch(1.5f);
    EXPECT_LT(camera.FieldOfView, start);
    // The turn is large enough to pass the limit, so the field of view must stop exactly at
    // MaxZoomLevel.
    Input::TurnWheel(-40, {270, 480});
    game.Driver.Frames(1);
    EXPECT_EQ(camera.FieldOfView, WorldTouchManager::Instance->MaxZoomLevel);
    EXPECT_EQ(loot.Count(), 0U);
    EXPECT_TRUE(Sandbox::IsShown("ActionMenu"));
}

TEST_F(MapTouch, ADragThatBeginsOnAButtonLeavesTheMapAlone) {
    const glm::vec3 start = camera.Position;
    game.Driver.Drag({60, 910}, {270, 400});
    EXPECT_EQ(camera.Position, start);
}

TEST_F(MapTouch, ATapGathersOnFreeLandAndFindsNothingInTheFog) {
    game.Tap(Sandbox::FreeCell());
    EXPECT_EQ(loot.Count(), 1U);

    TerrainCell& wolf = Sandbox::PlaceEnemy("Wolf", 10);
    game.Driver.Frames(1);
    wolf.TerrainEntity->SetVisibleState(VisibleStates::UndiscoveredBorder);
    game.Tap(wolf);
    EXPECT_TRUE(Sandbox::IsShown("ActionMenu"));
    // The same tap on the same tile now opens the dialog, which shows that sight, and not a missed
    // tile, stopped the first one.
    wolf.TerrainEntity->SetVisibleState(VisibleStates::Discovered);
    game.Tap(wolf);
    EXPECT_TRUE(Sandbox::IsShown("ScoutingDialog"));
}

TEST_F(MapTouch, TheLastBasesCannotBeDemolishedTogether) {
    const auto firstBase = EntityManager::Instance().TryGetOldestOwnedBaseLocation()->Structure;
    const auto secondBase = Sandbox::Place("TownHall1").TerrainEntity->Structure;
    std::string outcome;
    // Exactly one of the callbacks is expected per call. The outcome still reads "cancelled" when
    // the second call begins, so "done" can come from that call alone.
    const auto demolish = [&](const StructureList& bases) {
        TerrainViewManager::Instance->DemolishStructuresInList(
            bases, false, false, [&](bool) { outcome = "done"; }, [&] { outcome = "cancelled"; });
    };

    demolish({firstBase, secondBase});
    EXPECT_EQ(outcome, "cancelled");
    game.Driver.Tap("DomainRequiredDialog/OkayButton");

    demolish({secondBase});
    // Confirms however many questions come up one after another.
    while (Sandbox::IsShown("GenericDialog"))
        game.Driver.Tap("GenericDialog/ConfirmButton");
    EXPECT_EQ(outcome, "done");
    EXPECT_EQ(EntityManager::Instance().GetDomainBuildingsOwnedCount(), 1);
}

TEST_F(MapTouch, TheWorldMapMovesTheCameraAndKeepsItsSwitch) {
    WorldCoords::CenterCameraOnTile(0, 0);
    game.Driver.Tap("ActionMenu/MapButton");
    game.Driver.Tap("WorldMapDialog/MapImage");
    EXPECT_GT(camera.Position.x, 5 * HexMetrics::InnerRadius);
    game.Driver.Tap("WorldMapDialog/ShowDomainToggle");
    // The fallback is 1, so reading 0 proves that the switch was stored.
    EXPECT_EQ(Preferences::GetInt("ShowMapDomain", 1), 0);
    game.Driver.Back();
    EXPECT_TRUE(Sandbox::IsShown("ActionMenu"));
}

} // namespace
} // namespace Game
