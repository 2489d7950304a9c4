/*
 * Feeds finger, wheel and back key reports to Input and checks how they are dealt out over frames.
 * Reports wait until BeginFrame takes them in, after which Touches, Wheel and IsBackKeyDown
 * describe that frame.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// The phases that one finger goes through until no report is waiting.
std::vector<TouchPhase> phasesOf(int fingerId) {
    std::vector<TouchPhase> phases;
    while (Input::HasPending()) {
        Input::BeginFrame();
        for (const Touch& touch : Input::Touches()) {
            if (touch.FingerId == fingerId)
                phases.push_back(touch.Phase);
        }
    }
    return phases;
}

TEST(Input, GesturesShorterThanAFrameAreSpreadOverFrames) {
    // All four reports come before the first frame, and each still needs a frame of its own.
    for (int click = 0; click < 2; ++click) {
        Input::Press(0, {5, 5});
        Input::Release(0, {5, 5});
    }
    EXPECT_THAT(phasesOf(0), ElementsAre(Began, Ended, Began, Ended));

    Input::Press(1, {0, 0});
    // Both moves wait for the same frame and merge into one Moved.
    Input::Move(1, {40, 0});
    Input::Move(1, {90, 0});
    Input::Release(1, {90, 0});
    EXPECT_THAT(phasesOf(1), ElementsAre(Began, Moved, Ended));
}

TEST(Input, FingersMoveTogetherRestAndAreCancelledTogether) {
    Input::Press(1, {10, 10});
    Input::Press(2, {50, 50});
    // Finger 7 was never pressed, so its move adds no touch.
    Input::Move(7, {1, 1});
    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 2);

    Input::Move(1, {12, 10});
    Input::Move(1, {15, 14});
    Input::BeginFrame();
    // Delta spans both moves since the last frame: (15, 14) - (10, 10) = (5, 4).
    EXPECT_EQ(Input::Touches()[0].Delta, glm::vec2(5, 4));
    EXPECT_EQ(Input::Touches()[1].Phase, Stationary);

    Input::CancelTouches();
    // After the cancel, this release must not add an Ended.
    Input::Release(2, {50, 50});
    EXPECT_THAT(phasesOf(2), ElementsAre(Canceled));
    Input::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, TheBackKeyAndTheWheelLastOneFrame) {
    // Turns within a frame add up, 1 + 2 = 3, whereas the two key presses take a frame each.
    Input::TurnWheel(1, {3, 4});
    Input::TurnWheel(2, {3, 4});
    Input::PressBackKey();
    Input::PressBackKey();

    std::vector<std::pair<bool, float>> frames;
    for (int i = 0; i < 3; ++i) {
        Input::BeginFrame();
        frames.emplace_back(Input::IsBackKeyDown(), Input::Wheel().Notches);
    }
    EXPECT_THAT(frames, ElementsAre(std::pair(true, 3), std::pair(true, 0), std::pair(false, 0)));
}

} // namespace
} // namespace Engine
