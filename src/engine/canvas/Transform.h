#pragma once

#include "engine/render/Rect.h"

namespace Engine {

// A move, a turn and an even scaling of the plane.
struct Transform {
    // Where the x axis points; its length is the scale.
    glm::vec2 Axis{1, 0};
    glm::vec2 Origin{0, 0};

    glm::vec2 Turn(glm::vec2 v) const { return {Axis.x * v.x - Axis.y * v.y, Axis.y * v.x + Axis.x * v.y}; }
    glm::vec2 Apply(glm::vec2 point) const { return Origin + Turn(point); }
    glm::vec2 Undo(glm::vec2 point) const;
    // The upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const;
    float Scale() const;

    // The inner transform first, then this one.
    Transform operator*(const Transform& inner) const { return {Turn(inner.Axis), Apply(inner.Origin)}; }
};

} // namespace Engine
