#pragma once

#include "engine/canvas/Control.h"

namespace Engine {

class Element;

// A value chosen by dragging along a track. The look is whatever the given function makes of the share from 0 to 1.
class Slider : public Control {
public:
    Slider(Element& track, float min, float max, std::function<void(float)> show);

    // Only for the player's changes.
    std::function<void(float)> OnChange;
    bool WholeNumbers = false;

    float Value() const { return value; }
    // Both keep the value within the range.
    void SetValue(float newValue);
    void SetRange(float newMin, float newMax);

protected:
    void OnPress(glm::vec2 point) override { OnDrag(point); }
    void OnDrag(glm::vec2 point) override;
    bool keepsDrags() const override { return true; }

private:
    Element& track;
    std::function<void(float)> show;
    float min = 0;
    float max = 1;
    float value = 0;
};

} // namespace Engine
