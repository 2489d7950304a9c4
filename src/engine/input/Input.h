#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame, in screen pixels. A finger is always seen to begin in one frame and end in a later one.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    glm::vec2 Position{};
    // The movement since the frame before.
    glm::vec2 Delta{};

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

// The mouse wheel's turn in one frame.
struct WheelTurn {
    // Positive away from the player (scroll up, zoom in); zero when the wheel rests.
    float Notches = 0;
    glm::vec2 Position{};
};

// What the player does, frame by frame.
namespace Input {

// The mouse, with its left button down, is this finger.
inline constexpr int MouseFinger = 0;

const std::vector<Touch>& Touches();
WheelTurn Wheel();
// True for exactly one frame a press.
bool IsBackKeyDown();

// The window, the driver and tests report here. Reports show from the next frame on, in order; those that would hide
// an earlier one, such as a release straight after its press, wait for a frame of their own.
void Press(int fingerId, glm::vec2 position);
void Move(int fingerId, glm::vec2 position);
void Release(int fingerId, glm::vec2 position);
void CancelTouches();
void TurnWheel(float notches, glm::vec2 position);
void PressBackKey();

// Whether reports are waiting for a frame.
bool HasPending();
void BeginFrame();
// Forgets every finger and every waiting report.
void Reset();

} // namespace Input

} // namespace Engine
