/*
 * Runs each finger through a small state machine every frame, then applies the wheel and any
 * glide. A finger starts as a tap, turns into a drag once it has moved far enough, and two can
 * join in a zoom. The finger named by dragFingerId pans the camera, and its recent steps become
 * the glide when it lifts. Listeners hear of touches that did not begin on the interface.
 */
#include "view/world/camera/WorldTouchManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameTime.h"
#include "model/world/TerrainManager.h"
#include "view/world/camera/WorldCoords.h"
#include "view/world/mesh/HexMetrics.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

using enum GestureStates;

// Multiplied by the screen's density and cut to whole pixels: 96 dots an inch give 9 pixels.
constexpr float DragThresholdInches = 0.1f;
// A factor for each notch: from a level of 40, one notch forward gives 36 and one back about 44.4.
constexpr float ZoomPerWheelNotch = 0.9f;
// Only the finger's motion in this last part of a second sets the glide, so a finger that rested leaves none.
constexpr double GlideMemory = 0.1;
// The glide slows as (1 - t/T) to this power; it covers 1/(power + 1) of the way it would at the starting speed.
constexpr float GlideFalloff = 4;
// The camera hangs about this many rows south of what it looks at.
constexpr int CameraRowLag = 4;

// A listener must not add to or remove from the list it is called from, as the loop is still
// walking it.
void notify(const auto& listeners, const auto&... arguments) {
    for (const auto& listener : listeners)
        listener(arguments...);
}

} // namespace

void TouchInfo::PositionInfo::Update(glm::vec2 position) {
    // After a refresh all three points are equal, so the first update carries no motion. A refresh
    // at 100 followed by 110 gives a step of 10.
    if (std::exchange(NeedsRefresh, false))
        StartingScreenPoint = CurrentScreenPoint = position;
    PreviousScreenPoint = std::exchange(CurrentScreenPoint, position);
}

bool WorldTouchManager::IsTouchOverUIObject(glm::vec2 screenPosition) {
    return Canvas::Instance().Blocks(screenPosition);
}

void WorldTouchManager::OnDestroy() {
    // A newer manager may have taken Instance over already, and must keep it.
    if (Instance == this)
        Instance = nullptr;
}

void WorldTouchManager::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        TouchInfo& finger = loadFinger(touch);
        switch (touch.Phase) {
        case TouchPhase::Began: touchBegin(finger); break;
        case TouchPhase::Moved: touchMove(finger); break;
        // Nothing to do, but loadFinger has already made the previous point equal the current one,
        // so a resting finger adds no motion to a pinch.
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: touchEnd(finger); break;
        }
    }
    if (Input::Wheel().Notches != 0)
        turnWheel(Input::Wheel());
    // After the touches, so a released drag glides in the same frame and a panning finger stops
    // the glide before it moves the camera.
    if (hasDragInertia)
        glide();
}

// The fingers live in a std::list, so the reference returned stays good while others are added or
// removed.
TouchInfo& WorldTouchManager::loadFinger(const Touch& touch) {
    auto finger = std::ranges::find(fingers, touch.FingerId, &TouchInfo::FingerId);
    if (finger == fingers.end()) {
        // A finger that was down before this scene began is no tap on it.
        finger = fingers.insert(fingers.end(),
            {.FingerId = touch.FingerId, .GestureState = touch.Phase == TouchPhase::Began ? Tap : Invalid});
    }
    finger->Position = touch.Position;
    finger->Phase = touch.Phase;
    finger->Positions.Update(touch.Position);
    return *finger;
}

TouchInfo* WorldTouchManager::firstFinger(GestureStates state, const TouchInfo* except) {
    const auto found = std::ranges::find_if(
        fingers, [&](const TouchInfo& finger) { return finger.GestureState == state && &finger != except; });
    return found == fingers.end() ? nullptr : &*found;
}

void WorldTouchManager::touchBegin(TouchInfo& finger) {
    notify(OnIdleTouchEnded);
    const Canvas& canvas = Canvas::Instance();
    // The finger stays invalid until it lifts, even if it slides onto the map.
    if (IsTouchOverUIObject(finger.Position) || canvas.Claims(finger.FingerId)) {
        finger.GestureState = Invalid;
        return;
    }
    finger.IsHeld = canvas.Holds(finger.FingerId);
    // Only a dragging finger is a partner here; two resting fingers wait until one of them moves.
    tryStartZoom(finger, Drag);
    notify(OnTouchBegin, finger);
}

void WorldTouchManager::touchMove(TouchInfo& finger) {
    notify(OnIdleTouchEnded);
    if (finger.GestureState == Invalid)
        return;

    const float dragThreshold = std::trunc(Screen::Dpi() * DragThresholdInches);
    if (finger.GestureState == Tap &&
        glm::distance(finger.Positions.StartingScreenPoint, finger.Position) >= dragThreshold) {
        // The drag starts from where the threshold was crossed, so the map does not jump by that
        // distance.
        finger.Positions = {};
        finger.Positions.Update(finger.Position);
        finger.GestureState = Drag;
        if (!firstFinger(Drag, &finger)) {
            isDragging = true;
            dragFingerId = finger.FingerId;
        }
    }
    if (finger.GestureState == Drag) {
        // If the first call starts a zoom, the second does nothing, and isDragging is off, so this
        // same move goes to pinch and not to pan.
        tryStartZoom(finger, Tap);
        tryStartZoom(finger, Drag);
        if (isDragging && finger.FingerId == dragFingerId)
            pan(finger.Positions);
    }
    if (finger.GestureState == Zoom)
        pinch();
    notify(OnTouchMoved, finger);
}

void WorldTouchManager::touchEnd(TouchInfo& finger) {
    // A held tap is dropped here without a word to the listeners of OnTouchEnd.
    if (finger.GestureState == Tap && finger.IsHeld)
        finger.GestureState = Invalid;
    if (finger.GestureState == Invalid)
        return removeFinger(finger.FingerId);
    // A cancelled finger still goes through the rest, so OnTouchEnd listeners hear of it too and
    // must check the phase themselves.
    if (finger.Phase == TouchPhase::Canceled)
        notify(OnTouchCancelled, finger);

    if (finger.GestureState == Drag && isDragging && finger.FingerId == dragFingerId) {
        isDragging = false;
        startGlide();
    } else if (finger.GestureState == Zoom) {
        // Marked before returnFromZoom, which would otherwise make the lifted finger a drag again.
        finger.GestureState = Invalid;
        returnFromZoom();
        isZooming = false;
    }
    notify(OnTouchEnd, finger);
    removeFinger(finger.FingerId);

    // When one finger of a pinch lifts, the other takes over the pan from where it is next seen.
    if (TouchInfo* heir = firstFinger(Drag); heir && !isDragging && !isZooming) {
        isDragging = true;
        dragFingerId = heir->FingerId;
        heir->Positions.NeedsRefresh = true;
        hasDragInertia = false;
    }
}

void WorldTouchManager::removeFinger(int fingerId) {
    fingers.remove_if([&](const TouchInfo& finger) { return finger.FingerId == fingerId; });
}

// Does nothing without a partner or while a zoom is under way, so a third finger never joins.
// Clearing recentPan keeps motion from before the pinch out of a later glide.
void WorldTouchManager::tryStartZoom(TouchInfo& finger, GestureStates partnerState) {
    TouchInfo* partner = firstFinger(partnerState, &finger);
    if (!partner || firstFinger(Zoom))
        return;
    finger.GestureState = partner->GestureState = Zoom;
    isZooming = true;
    isDragging = false;
    recentPan.clear();
}

void WorldTouchManager::returnFromZoom() {
    // Ends because each pass takes one finger out of the zoom state.
    while (TouchInfo* finger = firstFinger(Zoom)) {
        finger->GestureState = Drag;
        finger->Positions.NeedsRefresh = true;
    }
}

void WorldTouchManager::pinch() {
    const TouchInfo* first = firstFinger(Zoom);
    const TouchInfo* second = firstFinger(Zoom, first);
    if (!second)
        return returnFromZoom();
    const TouchInfo::PositionInfo &a = first->Positions, &b = second->Positions;
    // Fingers that go from 200 to 180 pixels apart give 20, which at a speed of 0.06 widens the
    // field of view by 1.2 degrees.
    const float closedBy = glm::distance(a.PreviousScreenPoint, b.PreviousScreenPoint) -
                           glm::distance(a.CurrentScreenPoint, b.CurrentScreenPoint);
    setZoomLevel(zoomLevel() + closedBy * (WorldCamera.Orthographic ? OrthoZoomSpeed : PerspectiveZoomSpeed));
}

void WorldTouchManager::turnWheel(WheelTurn turn) {
    notify(OnIdleTouchEnded);
    if (!IsTouchOverUIObject(turn.Position))
        setZoomLevel(zoomLevel() * std::pow(ZoomPerWheelNotch, turn.Notches));
}

float& WorldTouchManager::zoomLevel() {
    return WorldCamera.Orthographic ? WorldCamera.OrthographicSize : WorldCamera.FieldOfView;
}

void WorldTouchManager::setZoomLevel(float level) {
    // std::clamp needs MinZoomLevel to be no greater than MaxZoomLevel.
    zoomLevel() = std::clamp(level, MinZoomLevel, MaxZoomLevel);
}

// The ground under the finger stays under the finger.
void WorldTouchManager::pan(const TouchInfo::PositionInfo& positions) {
    const auto underFinger = [this](glm::vec2 point) {
        return WorldCamera.Orthographic ? WorldCamera.ScreenToWorldPoint({point, 0})
                                        : WorldCoords::GetWorldPositionFromScreenPoint(point);
    };
    // Both points are cast from the camera's old place, and the difference is subtracted: if the
    // ground point moves from x 10 to x 12, the camera goes 2 the other way.
    const glm::vec3 before = WorldCamera.Position;
    WorldCamera.Position =
        clampToMap(before - (underFinger(positions.CurrentScreenPoint) - underFinger(positions.PreviousScreenPoint)));
    // A finger that takes hold of a gliding map stops it.
    hasDragInertia = false;
    // The step is measured after clamping, so pushing against the map's edge builds up no glide.
    recentPan.push_back({FrameTime::UnscaledNow, WorldCamera.Position - before});
    // The step just added is never old enough to go, so the deque cannot run empty here.
    while (recentPan.front().Time <= FrameTime::UnscaledNow - GlideMemory)
        recentPan.pop_front();
}

// The glide sets out at the finger's average speed over its last moments, frames without motion included.
void WorldTouchManager::startGlide() {
    const double since = FrameTime::UnscaledNow - GlideMemory;
    glm::vec3 moved{};
    for (const PanStep& step : recentPan)
        if (step.Time > since)
            moved += step.Step;
    recentPan.clear();
    // Divided by the whole period, not by the number of steps: 5 units in the last 0.1 seconds
    // give 50 a second.
    dragVelocity = moved / static_cast<float>(GlideMemory);
    inertiaTime = 0;
    // A smoothing time of zero turns the glide off, and would otherwise be a divisor in glide.
    hasDragInertia = InertiaSmoothingTime > 0 && moved != glm::vec3{};
}

// Each frame covers the glide's way from its time to the next, so the glide is the same at any frame rate.
void WorldTouchManager::glide() {
    // The way still to go, as seconds at the starting speed. With a smoothing time of 0.5 it is
    // 0.1 at the start and about 0.003 halfway, so a start at 50 units a second covers 5 in all.
    const auto wayLeft = [this](float time) {
        return InertiaSmoothingTime / (GlideFalloff + 1) *
               std::pow(1 - std::min(time / InertiaSmoothingTime, 1.0f), GlideFalloff + 1);
    };
    const float next = inertiaTime + FrameTime::UnscaledDelta;
    WorldCamera.Position = clampToMap(WorldCamera.Position + dragVelocity * (wayLeft(inertiaTime) - wayLeft(next)));
    inertiaTime = next;
    if (inertiaTime >= InertiaSmoothingTime) {
        hasDragInertia = false;
        inertiaTime = 0;
    }
}

// The limits are for the camera, not for what it looks at: a map of 20 rows lets it go from row -4
// to row 16. Height passes through unchanged.
glm::vec3 WorldTouchManager::clampToMap(glm::vec3 position) {
    const TerrainManager& terrain = TerrainManager::Instance();
    const glm::vec3 least = HexMetrics::ToPosition(0, -CameraRowLag);
    const glm::vec3 most = HexMetrics::ToPosition(terrain.MapWidth - 1, terrain.MapHeight - CameraRowLag);
    // Without an island the rectangle is inside out, which std::clamp does not allow.
    return {
        std::max(least.x, std::min(position.x, most.x)), position.y, std::max(least.z, std::min(position.z, most.z))};
}

} // namespace Game
