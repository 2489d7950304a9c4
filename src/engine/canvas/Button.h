#pragma once

#include "engine/canvas/Control.h"

namespace Engine {

// A control that gives way under the finger and acts when tapped.
class Button : public Control {
public:
    explicit Button(Action onTap = {}) : OnTap(std::move(onTap)) {}

    Action OnTap;
    Action OnPointerDown;
    // Off for backdrops and maps, which should hold still.
    bool GivesWay = true;

    // Where the finger lifted, in screen pixels.
    glm::vec2 LastTapPoint() const { return lastTapPoint; }

protected:
    void OnPress(glm::vec2 point) override;
    void OnRelease(bool isTap, glm::vec2 point) override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void setDepth(float newDepth);

    glm::vec2 lastTapPoint{};
    // From 0 at rest to 1 when pressed right down.
    float depth = 0;
    bool held = false;
};

} // namespace Engine
