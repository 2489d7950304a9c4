/*
 * Turns pointer events into presses, drags, taps and scrolling. PointerDown hit-tests the point
 * and stores an entry in pointers; PointerMove feeds that entry's pressed control or hands the
 * finger over to a scroll view; PointerUp and PointerCancel both end in endPointer, which removes
 * the entry and releases what it held. Alongside, burstScreenAt weighs the time and place of the
 * last touch against the screen counter, and a touch whose burst belongs to an earlier screen is
 * marked Held and presses nothing.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Control.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Scene.h"

#include <algorithm>

#include <cmath>

namespace Engine {
namespace {

constexpr float DragThresholdUnits = 12;
constexpr float BurstReachUnits = 48;

// The innermost view around the element that has somewhere to go, along the axis if one is given.
ScrollView* scrollViewAround(Element* element, std::optional<Axis> axis = std::nullopt) {
    for (; element; element = element->ParentElement()) {
        auto* view = dynamic_cast<ScrollView*>(element);
        // Without an axis the view's direction is compared with itself, so a view of either
        // direction will do.
        if (view && view->IsRunning() && view->Range() > 0 && axis.value_or(view->Direction) == view->Direction) {
            return view;
        }
    }
    return nullptr;
}

} // namespace

float Canvas::DragThreshold() {
    return DragThresholdUnits * Scale();
}

float Canvas::BurstReach() {
    return BurstReachUnits * Scale();
}

Control* Canvas::ControlOf(const SceneObject& object) {
    Control* own = object.Get<Control>();
    if (own && own->IsRunning()) {
        return own;
    }
    return object.Parent() ? ControlOf(*object.Parent()) : nullptr;
}

void Canvas::NoticeScreenChange() {
    // This alone holds a burst in progress: burstScreen keeps the lower number and no longer
    // equals screen.
    ++screen;
    screenShownAt = FrameTime::UnscaledNow;
}

int64_t Canvas::burstScreenAt(glm::vec2 point) const {
    const double now = FrameTime::UnscaledNow;
    // A finger that goes on at one spot goes on with its burst; one that moved on aims at what is there now.
    if (const glm::vec2 way = point - lastTouchPoint;
        now - lastTouchAt < BurstGapSeconds && std::hypot(way.x, way.y) <= BurstReach()) {
        return burstScreen;
    }
    // No one aims at a screen that quickly, even one that the last touch brought up: the touch was meant for the one
    // before. One that came up by itself takes longer to see.
    const bool cameByItself = screenShownAt > lastTouchAt;
    // For a screen that came up by itself at 10.0 s, a touch at 10.3 s gets screen - 1 and is
    // held, as 0.3 < 0.4. If a touch elsewhere had ended at 10.1 s, AimSeconds would count
    // instead, and 10.3 s would be late enough.
    return now - screenShownAt < (cameByItself ? BurstGapSeconds : AimSeconds) ? screen - 1 : screen;
}

bool Canvas::IsHoldingTaps() const {
    return IsHoldingTapAt(lastTouchPoint);
}

bool Canvas::IsHoldingTapAt(glm::vec2 point) const {
    return burstScreenAt(point) != screen;
}

bool Canvas::Claims(int pointerId) const {
    const auto found = pointers.find(pointerId);
    return found != pointers.end() && found->second.Touched;
}

bool Canvas::Holds(int pointerId) const {
    const auto found = pointers.find(pointerId);
    return found != pointers.end() && found->second.Held;
}

void Canvas::noticeTouch(glm::vec2 point) {
    lastTouchAt = FrameTime::UnscaledNow;
    lastTouchPoint = point;
}

bool Canvas::PointerDown(int pointerId, glm::vec2 point) {
    PointerCancel(pointerId);
    if (WatchScreen) {
        WatchScreen();
    }
    // Must come before noticeTouch, which overwrites the time and place compared here; the other
    // way round, each touch would seem to continue the last burst.
    burstScreen = burstScreenAt(point);
    noticeTouch(point);
    const bool held = burstScreen != screen;
    Element* touched = HitTest(point);
    // A held touch on nothing still gets an entry, so that Holds answers true for it while Claims
    // answers false.
    if (!touched && !held) {
        return false;
    }
    Pointer& pointer = pointers[pointerId] = {point, point, touched, {}, {}, held};
    if (!touched) {
        return false;
    }

    ScrollView* view = scrollViewAround(touched);
    Control* control = ControlOf(touched->Object());
    // Read before StopMovement, to tell how the list moved when the finger landed. Such a touch
    // only catches the list and presses nothing.
    const bool catchesList = view && view->isGlidingFast();
    if (view) {
        view->StopMovement();
    }
    if (control && control->IsInteractable() && !catchesList && !held) {
        pointer.Pressed = control;
        control->OnPress(point);
    }
    return true;
}

void Canvas::PointerMove(int pointerId, glm::vec2 point) {
    const auto found = pointers.find(pointerId);
    if (found == pointers.end()) {
        return;
    }
    Pointer& pointer = found->second;
    const glm::vec2 step = point - std::exchange(pointer.Last, point);
    const glm::vec2 way = point - pointer.Start;

    if (pointer.Pressed && pointer.Pressed->keepsDrags()) {
        if (pointer.Pressed->IsRunning()) {
            pointer.Pressed->OnDrag(point);
        }
        return;
    }
    // At a scale of 1, a way of (5, -14) is about 14.9 long, past the threshold of 12, and looks
    // for a vertical view. If there is none, the control stays pressed and later moves look again.
    if (!pointer.Scrolled && std::hypot(way.x, way.y) > DragThreshold()) {
        const Axis axis = std::abs(way.x) > std::abs(way.y) ? Axis::Horizontal : Axis::Vertical;
        pointer.Scrolled = scrollViewAround(pointer.Touched.Get(), axis);
        if (pointer.Scrolled && pointer.Pressed) {
            std::exchange(pointer.Pressed, {})->OnRelease(false, point);
        }
    }
    if (pointer.Scrolled && pointer.Scrolled->IsRunning()) {
        pointer.Scrolled->drag(step);
    }
}

void Canvas::PointerUp(int pointerId, glm::vec2 point) {
    // A lift far from the last move can still become a scroll here, which releases the control
    // without a tap.
    PointerMove(pointerId, point);
    endPointer(pointerId, point);
    noticeTouch(point);
}

void Canvas::PointerCancel(int pointerId) {
    endPointer(pointerId, std::nullopt);
}

bool Canvas::Wheel(glm::vec2 point, float notches) {
    Element* touched = HitTest(point);
    if (ScrollView* view = scrollViewAround(touched)) {
        view->wheel(notches);
    }
    return touched != nullptr;
}

void Canvas::endPointer(int pointerId, std::optional<glm::vec2> liftedAt) {
    // Taken out before the callbacks run, so that Claims and Holds already find the pointer gone,
    // while the node keeps its data alive until the end.
    const auto entry = pointers.extract(pointerId);
    if (!entry) {
        return;
    }
    const Pointer& pointer = entry.mapped();
    if (pointer.Scrolled) {
        pointer.Scrolled->release();
    }
    if (Control* control = pointer.Pressed.Get()) {
        // A pressed button has shrunk, but a finger on its former edge still means it.
        Element& element = *control->Object().Get<Element>();
        const float pressedScale = std::exchange(element.Scale, 1.0f);
        const Element* under = liftedAt ? HitTest(*liftedAt) : nullptr;
        element.Scale = pressedScale;
        control->OnRelease(under && ControlOf(under->Object()) == control && control->IsInteractable(), pointer.Last);
    }
}

} // namespace Engine
