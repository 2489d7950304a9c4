#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>

// The world is left-handed: x runs to the right, y up and z away from a camera that has not been turned.
namespace Engine {

// A half-line. Direction has length 1.
struct Ray {
    glm::vec3 Origin{};
    glm::vec3 Direction{0, 0, 1};

    glm::vec3 PointAt(float distance) const { return Origin + Direction * distance; }
    // How far along the ray it meets the triangle, from either side.
    std::optional<float> DistanceToTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) const;
};

// A box along the world's axes.
struct Bounds {
    glm::vec3 Min{};
    glm::vec3 Max{};

    bool IsHitBy(const Ray& ray) const;
};

// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // May also say yes to a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<glm::vec4, 6> planes;
};

} // namespace Engine
