#pragma once

#include "core/services/GameNamespace.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "view/world/camera/GestureStates.h"

#include <deque>
#include <functional>
#include <list>
#include <vector>

namespace Game {

// One finger on the screen, in screen pixels.
class TouchInfo {
public:
    struct PositionInfo {
        glm::vec2 StartingScreenPoint{};
        glm::vec2 PreviousScreenPoint{};
        glm::vec2 CurrentScreenPoint{};
        // The finger starts afresh where it is next seen, so that the camera does not jump.
        bool NeedsRefresh = true;

        void Update(glm::vec2 position);
    };

    int FingerId = 0;
    glm::vec2 Position{};
    TouchPhase Phase = TouchPhase::Began;
    GestureStates GestureState = GestureStates::Tap;
    PositionInfo Positions;
    // Part of a burst of taps meant for a window since gone: it may drag or pinch, but it is no tap.
    bool IsHeld = false;
};

// Turns touches into gestures on the map: one finger pans the camera and lets it glide, two zoom it, and taps are left
// to the listeners.
class WorldTouchManager : public Component {
public:
    // A listener that may not outlive the manager wraps itself in Guard.
    using TouchDelegate = std::vector<std::function<void(const TouchInfo&)>>;

    static inline WorldTouchManager* Instance = nullptr;

    Camera& WorldCamera;
    // Per pixel of pinch: world units of an orthographic size, or degrees of a field of view.
    float OrthoZoomSpeed = 0.5f;
    float PerspectiveZoomSpeed = 0.5f;
    float MinZoomLevel = 1;
    float MaxZoomLevel = 10;
    // How many seconds a released drag glides. It carries the map a fifth of that time at the finger's last speed.
    float InertiaSmoothingTime = 0.5f;

    TouchDelegate OnTouchBegin, OnTouchMoved, OnTouchEnd, OnTouchCancelled;
    // Any new or moving touch, and any turn of the wheel, also over the interface.
    std::vector<std::function<void()>> OnIdleTouchEnded;

    explicit WorldTouchManager(Camera& worldCamera) : WorldCamera(worldCamera) {}

    static bool IsTouchOverUIObject(glm::vec2 screenPosition);

protected:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    void OnDestroy() override;

private:
    TouchInfo& loadFinger(const Touch& touch);
    TouchInfo* firstFinger(GestureStates state, const TouchInfo* except = nullptr);
    void touchBegin(TouchInfo& finger);
    void touchMove(TouchInfo& finger);
    void touchEnd(TouchInfo& finger);
    void removeFinger(int fingerId);

    void tryStartZoom(TouchInfo& finger, GestureStates partnerState);
    void returnFromZoom();
    void pinch();
    void turnWheel(WheelTurn turn);
    float& zoomLevel();
    void setZoomLevel(float level);

    void pan(const TouchInfo::PositionInfo& positions);
    void startGlide();
    void glide();
    static glm::vec3 clampToMap(glm::vec3 position);

    // In the order they landed.
    std::list<TouchInfo> fingers;
    bool isDragging = false;
    int dragFingerId = 0;
    bool isZooming = false;
    bool hasDragInertia = false;
    struct PanStep {
        double Time;
        glm::vec3 Step;
    };
    // The camera's steps of the last moments of a drag, oldest first.
    std::deque<PanStep> recentPan;
    // The speed at which the glide set out, in world units a second.
    glm::vec3 dragVelocity{};
    float inertiaTime = 0;
};

} // namespace Game
