/*
 * Holds reports in a queue and lets BeginFrame apply them in order to the state that the getters
 * show. A report that would hide something from the current frame is refused by apply, and it and
 * all behind it stay queued for the next one. BeginFrame therefore has to run once a frame, before
 * anything reads the touches.
 */
#include "engine/input/Input.h"

#include "core/util/ProcessState.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace Engine::Input {

namespace {

enum class Action { Press, Move, Release, Cancel, Wheel, Back };

struct Report {
    Action Kind;
    int FingerId = 0;
    glm::vec2 Position{};
    float Notches = 0;
};

std::deque<Report> pending;
std::vector<Touch> touches;
WheelTurn wheel;
bool backKeyDown = false;

const ProcessState::Resetter reset([] {
    pending.clear();
    touches.clear();
    wheel = {};
    backKeyDown = false;
});

// Adds to the delta because several moves may share a frame: from x 10 to 13 and then 15 gives 5.
void moveTo(Touch& touch, glm::vec2 position, TouchPhase phase) {
    touch.Delta += position - touch.Position;
    touch.Position = position;
    touch.Phase = phase;
}

// BeginFrame sets this phase, so it means that no report has changed the touch in this frame.
bool isResting(const Touch& touch) {
    return touch.Phase == TouchPhase::Stationary;
}

// Returns false when the report has to wait for the next frame.
bool apply(const Report& report) {
    const auto touch = std::ranges::find(touches, report.FingerId, &Touch::FingerId);
    const bool known = touch != touches.end();
    switch (report.Kind) {
    case Action::Press:
        if (!known)
            touches.push_back({.FingerId = report.FingerId, .Position = report.Position});
        // A new finger must be tested first, since push_back may have left the iterator dangling.
        // A second press of a finger still down is dropped; one that ended in this frame waits
        // until BeginFrame has removed the old touch.
        return !known || !touch->IsOver();
    case Action::Move:
        if (!known || touch->IsOver() || touch->Position == report.Position)
            return true;
        // The first frame has to show the finger where it was pressed.
        if (touch->Phase == TouchPhase::Began)
            return false;
        moveTo(*touch, report.Position, TouchPhase::Moved);
        return true;
    case Action::Release:
        if (!known || touch->IsOver())
            return true;
        // A press, a move elsewhere and a release queued together thus take three frames: Began,
        // Moved, Ended.
        if (!isResting(*touch))
            return false;
        moveTo(*touch, report.Position, TouchPhase::Ended);
        return true;
    case Action::Cancel:
        // Waits until no touch has news of its own to show. With no touches it passes at once and
        // does nothing.
        if (!std::ranges::all_of(touches, isResting))
            return false;
        for (Touch& each : touches)
            each.Phase = TouchPhase::Canceled;
        return true;
    // Turns within a frame add up, and the latest position wins.
    case Action::Wheel: wheel = {wheel.Notches + report.Notches, report.Position}; return true;
    // A second press in the same frame finds the flag already up and waits, so each press gets its
    // own frame.
    case Action::Back: return !std::exchange(backKeyDown, true);
    }
    return true;
}

} // namespace

const std::vector<Touch>& Touches() {
    return touches;
}

WheelTurn Wheel() {
    return wheel;
}

bool IsBackKeyDown() {
    return backKeyDown;
}

void Press(int fingerId, glm::vec2 position) {
    pending.push_back({Action::Press, fingerId, position});
}

void Move(int fingerId, glm::vec2 position) {
    pending.push_back({Action::Move, fingerId, position});
}

void Release(int fingerId, glm::vec2 position) {
    pending.push_back({Action::Release, fingerId, position});
}

void CancelTouches() {
    pending.push_back({Action::Cancel});
}

void TurnWheel(float notches, glm::vec2 position) {
    pending.push_back({.Kind = Action::Wheel, .Position = position, .Notches = notches});
}

void PressBackKey() {
    pending.push_back({Action::Back});
}

bool HasPending() {
    return !pending.empty();
}

void BeginFrame() {
    // Touches that ended have now been shown for one frame. They must go before the loop below, or
    // their phase would be overwritten with Stationary.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    wheel = {};
    backKeyDown = false;

    while (!pending.empty() && apply(pending.front()))
        pending.pop_front();
}

void Reset() {
    pending.clear();
    touches.clear();
    // With both lists empty, this only clears the wheel and the back key.
    BeginFrame();
}

} // namespace Engine::Input
