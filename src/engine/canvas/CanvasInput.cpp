#include "engine/canvas/Canvas.h"

#include "engine/canvas/Control.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Scene.h"

#include <algorithm>

#include <cmath>

namespace Engine {
namespace {

constexpr float DragThresholdUnits = 12;

// The innermost view around the element that has somewhere to go, along the axis if one is given.
ScrollView* scrollViewAround(Element* element, std::optional<Axis> axis = std::nullopt) {
    for (; element; element = element->ParentElement()) {
        auto* view = dynamic_cast<ScrollView*>(element);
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

Control* Canvas::ControlOf(const SceneObject& object) {
    Control* own = object.Get<Control>();
    if (own && own->IsRunning()) {
        return own;
    }
    return object.Parent() ? ControlOf(*object.Parent()) : nullptr;
}

void Canvas::NoticeScreenChange() {
    ++screen;
    screenShownAt = FrameTime::UnscaledNow;
}

int64_t Canvas::burstScreenNow() const {
    const double now = FrameTime::UnscaledNow;
    if (now - lastTouchAt < BurstGapSeconds) {
        return burstScreen;
    }
    // No one aims at a screen that quickly: the touch was meant for the one before, whatever comes up after it.
    return now - screenShownAt < BurstGapSeconds ? screen - 1 : screen;
}

bool Canvas::IsHoldingTaps() const {
    return burstScreenNow() != screen;
}

bool Canvas::Claims(int pointerId) const {
    return heldPointers.contains(pointerId) || pointers.contains(pointerId);
}

bool Canvas::PointerDown(int pointerId, glm::vec2 point) {
    PointerCancel(pointerId);
    if (WatchScreen) {
        WatchScreen();
    }
    burstScreen = burstScreenNow();
    lastTouchAt = FrameTime::UnscaledNow;
    if (burstScreen != screen) {
        heldPointers.insert(pointerId);
        return true;
    }
    Element* touched = HitTest(point);
    if (!touched) {
        return false;
    }
    Pointer& pointer = pointers[pointerId] = {point, point, touched, {}, {}};

    ScrollView* view = scrollViewAround(touched);
    Control* control = ControlOf(touched->Object());
    const bool catchesList = view && view->isGlidingFast();
    if (view) {
        view->StopMovement();
    }
    if (control && control->IsInteractable() && !catchesList) {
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
    PointerMove(pointerId, point);
    endPointer(pointerId, point);
    lastTouchAt = FrameTime::UnscaledNow;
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
    heldPointers.erase(pointerId);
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
