/*
 * Derives the camera's axes from pitch and yaw, and from them both the matrix for drawing and the
 * conversions between world, viewport and screen points. The screen versions only scale the
 * viewport ones, which share halfExtentAt. Enabled cameras stand in a shared list, where Main
 * looks for its own.
 */
#include "engine/render/Camera.h"

#include "engine/render/EnabledList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Engine {

Camera* Camera::Main() {
    for (Camera* camera : EnabledList<Camera>()) {
        if (camera->Layer == MainLayer)
            return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    EnabledList<Camera>().push_back(this);
}

void Camera::OnDisable() {
    // The list holds bare pointers, so a camera must leave it before it is destroyed.
    std::erase(EnabledList<Camera>(), this);
}

// Ignores pitch, so the view never rolls and this axis stays level even when looking straight
// down.
glm::vec3 Camera::Right() const {
    const float yaw = glm::radians(Yaw);
    return {std::cos(yaw), 0, -std::sin(yaw)};
}

glm::vec3 Camera::Up() const {
    // Needs no normalizing, as both axes are unit length and perpendicular. Looking straight down
    // at yaw 0, up is +z.
    return glm::cross(Forward(), Right());
}

glm::vec3 Camera::Forward() const {
    const float pitch = glm::radians(Pitch);
    const float yaw = glm::radians(Yaw);
    return {std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

glm::mat4 Camera::ViewProjection(float aspect) const {
    // The axes are orthonormal, so the transpose is the inverse and turns world directions into
    // camera ones.
    const glm::mat3 turn = glm::transpose(glm::mat3(Right(), Up(), Forward()));
    glm::mat4 view(turn);
    // The position has to be turned too, because the translation applies after the rotation.
    view[3] = glm::vec4(turn * -Position, 1);
    if (!Orthographic)
        return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, NearClip, FarClip) * view;
    const float halfWidth = OrthographicSize * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip) * view;
}

glm::vec2 Camera::halfExtentAt(float depth) const {
    // At depth 10 and 60 degrees, this is 10 * tan(30°), about 5.77. An orthographic view has the
    // same extent at any depth.
    const float halfHeight = Orthographic ? OrthographicSize : depth * std::tan(glm::radians(FieldOfView) / 2);
    // Takes the screen's shape, so point conversions match the screen and not a Render of other
    // proportions.
    return {halfHeight * Screen::Size().x / Screen::Size().y, halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 offset = world - Position;
    const float depth = glm::dot(offset, Forward());
    const glm::vec2 half = halfExtentAt(depth);
    // A perspective view has no extent at the camera itself.
    if (half.y == 0)
        return {0.5f, 0.5f, depth};
    // Up is subtracted because viewport y grows downward. A negative depth means that the point is
    // behind the camera.
    return {0.5f + glm::dot(offset, Right()) / (2 * half.x), 0.5f - glm::dot(offset, Up()) / (2 * half.y), depth};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    // The factor 1 leaves the depth in world units.
    return WorldToViewportPoint(world) * glm::vec3(Screen::Size(), 1);
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    // Undoes WorldToViewportPoint: x 0.75 becomes half of the half width to the right.
    const glm::vec2 half = halfExtentAt(viewport.z);
    return Position + Forward() * viewport.z + Right() * ((2 * viewport.x - 1) * half.x) +
           Up() * ((1 - 2 * viewport.y) * half.y);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(screen / glm::vec3(Screen::Size(), 1));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    // Going through two points serves both projections: perspective rays spread out, orthographic
    // ones run parallel.
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, NearClip});
    const glm::vec3 farPoint = ViewportToWorldPoint({viewport, FarClip});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ViewportPointToRay(screen / Screen::Size());
}

Bitmap Camera::Render(int width, int height) const {
    RenderTarget target(width, height);
    target.Bind();
    // Uses the picture's own aspect, not the screen's. The target has to be bound first, and read
    // before it goes out of scope.
    Renderer::DrawAll(*this, static_cast<float>(width) / static_cast<float>(height));
    return target.ReadPixels();
}

} // namespace Engine
