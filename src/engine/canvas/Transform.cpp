/*
 * Holds the inverse, the bounding box and the scale of a transform.
 */
#include "engine/canvas/Transform.h"

#include <cmath>

namespace Engine {

glm::vec2 Transform::Undo(glm::vec2 point) const {
    // The inverse turns back and divides by the scale: an axis of (0, 2) becomes (0, -0.5). The
    // axis must not be zero.
    const float squaredScale = Axis.x * Axis.x + Axis.y * Axis.y;
    return Transform{{Axis.x / squaredScale, -Axis.y / squaredScale}}.Turn(point - Origin);
}

Rect Transform::Apply(const Rect& rect) const {
    const glm::vec2 center = Apply(rect.Center());
    const float width = std::abs(Axis.x) * rect.Width + std::abs(Axis.y) * rect.Height;
    const float height = std::abs(Axis.y) * rect.Width + std::abs(Axis.x) * rect.Height;
    return {center.x - width / 2, center.y - height / 2, width, height};
}

float Transform::Scale() const {
    return std::hypot(Axis.x, Axis.y);
}

} // namespace Engine
