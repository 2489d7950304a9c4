/*
 * Holds a number within a range and hands its share of that range to the show function each time
 * it is set. Only OnDrag calls OnChange, and only when the value has really changed.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Element.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Slider::Slider(Element& track, float min, float max, std::function<void(float)> show)
    : track(track), show(std::move(show)) {
    // This already calls show, with the value in the range nearest to 0.
    SetRange(min, max);
}

void Slider::SetValue(float newValue) {
    value = std::clamp(WholeNumbers ? std::round(newValue) : newValue, min, max);
    show(max > min ? (value - min) / (max - min) : 0);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = std::max(newMin, newMax);
    SetValue(value);
}

void Slider::OnDrag(glm::vec2 point) {
    const float before = value;
    SetValue(std::lerp(min, max, track.ToLocal(point).x / std::max(track.Size().x, 1.0f)));
    if (value != before && OnChange) {
        OnChange(value);
    }
}

} // namespace Engine
