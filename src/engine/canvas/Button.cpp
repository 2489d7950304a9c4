#include "engine/canvas/Button.h"

#include "engine/canvas/Element.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

// The longer side shortens by this many units, so that a wide row moves no more than a small button.
constexpr float Travel = 12;
constexpr float SmallestScale = 0.9f;
constexpr float SecondsToSpringBack = 0.12f;

} // namespace

void Button::OnPress(glm::vec2) {
    held = true;
    setDepth(1);
    if (OnPointerDown) {
        OnPointerDown();
    }
}

void Button::OnRelease(bool isTap, glm::vec2 point) {
    held = false;
    if (isTap && OnTap) {
        lastTapPoint = point;
        // The action may give this button another one.
        const Action action = OnTap;
        action();
    }
}

void Button::OnDisable() {
    held = false;
    if (depth > 0) {
        setDepth(0);
    }
}

void Button::OnFrame() {
    if (!held && depth > 0) {
        setDepth(std::max(0.0f, depth - FrameTime::UnscaledDelta / SecondsToSpringBack));
    }
}

void Button::setDepth(float newDepth) {
    if (GivesWay) {
        Element& element = *Object().Get<Element>();
        const float length = std::max({element.Size().x, element.Size().y, Travel});
        depth = newDepth;
        element.Scale = 1 - depth * std::min(Travel / length, 1 - SmallestScale);
        Scene::Instance().RequestSmoothFrame();
    }
}

} // namespace Engine
