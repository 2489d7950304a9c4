#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <functional>

namespace Engine {

using Action = std::function<void()>;

// Something on the canvas that answers touches on its element or on anything inside it.
// One that is not interactable swallows them; one that is disabled (SetEnabled) leaves them to the control around it.
class Control : public Component {
public:
    bool IsInteractable() const { return interactable; }
    // Also greys the element's background.
    void SetInteractable(bool isInteractable);

protected:
    // Points are in screen pixels.
    virtual void OnPress(glm::vec2 /*point*/) {}
    virtual void OnDrag(glm::vec2 /*point*/) {}
    // It is a tap when the finger lifts over the control without having scrolled anything.
    virtual void OnRelease(bool /*isTap*/, glm::vec2 /*point*/) {}
    // Whether a moving finger stays with this control instead of scrolling the list around it.
    virtual bool keepsDrags() const { return false; }

private:
    friend class Canvas;

    bool interactable = true;
};

} // namespace Engine
