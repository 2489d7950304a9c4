/*
 * Finds where a ray meets a triangle, and tells whether a ray or a camera's view may touch a box.
 * The box tests give only yes or no and lean towards yes, so they suit sorting out what needs a
 * closer look. Nothing here keeps state between calls except the planes, which a Frustum derives
 * once from its matrix.
 */
#include "engine/render/Geometry.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// A ray through the edge between two triangles must not slip past both.
constexpr float EdgeTolerance = 1e-4f;
constexpr float BoxTolerance = 1e-2f;

} // namespace

// Solves Origin + Direction * distance = a + weightB * toB + weightC * toC by Cramer's rule.
std::optional<float> Ray::DistanceToTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) const {
    const glm::vec3 toB = b - a;
    const glm::vec3 toC = c - a;
    const glm::vec3 across = glm::cross(Direction, toC);
    const float determinant = glm::dot(toB, across);
    // Zero means that the ray runs parallel to the triangle or that the triangle has no area.
    // Either sign is accepted, which lets both sides be hit.
    if (determinant == 0)
        return std::nullopt;

    const glm::vec3 toOrigin = Origin - a;
    const glm::vec3 along = glm::cross(toOrigin, toB);
    const float weightB = glm::dot(toOrigin, across) / determinant;
    const float weightC = glm::dot(Direction, along) / determinant;
    const float distance = glm::dot(toC, along) / determinant;
    const bool inside =
        weightB >= -EdgeTolerance && weightC >= -EdgeTolerance && weightB + weightC <= 1 + EdgeTolerance;
    return inside && distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::IsHitBy(const Ray& ray) const {
    // Starting at 0 rules out boxes behind the origin and accepts an origin inside the box.
    float entry = 0;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min[axis] - BoxTolerance - ray.Origin[axis];
        const float toMax = Max[axis] + BoxTolerance - ray.Origin[axis];
        const float speed = ray.Direction[axis];
        // Dividing here could give 0 / 0. A ray parallel to these two faces misses unless it
        // starts between them.
        if (speed == 0) {
            if (toMin > 0 || toMax < 0)
                return false;
            continue;
        }
        entry = std::max(entry, std::min(toMin / speed, toMax / speed));
        exit = std::min(exit, std::max(toMin / speed, toMax / speed));
    }
    // The ray must be between all three pairs of faces at once. If x allows 1 to 3 and y allows 4
    // to 6, entry is 4 and exit 3: a miss.
    return entry <= exit;
}

Frustum::Frustum(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    // A point is in view while -w <= x <= w, and likewise for y and z. So w + x >= 0 gives the
    // plane rows[3] + rows[0]. The planes are not normalised, as Touches needs only the sign.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2],
        rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    for (const glm::vec4& plane : planes) {
        // The corner that lies farthest on the plane's inner side.
        const float x = plane.x > 0 ? bounds.Max.x : bounds.Min.x;
        const float y = plane.y > 0 ? bounds.Max.y : bounds.Min.y;
        const float z = plane.z > 0 ? bounds.Max.z : bounds.Min.z;
        if (plane.x * x + plane.y * y + plane.z * z + plane.w < 0)
            return false;
    }
    return true;
}

} // namespace Engine
