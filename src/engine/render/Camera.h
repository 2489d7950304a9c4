#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Engine {

// A view of the world. Screen points are pixels and viewport points run from 0 to 1, both from the top left corner;
// their z is the distance in front of the camera.
class Camera : public Component {
public:
    // The layer that the screen shows.
    static constexpr int MainLayer = 0;

    glm::vec3 Position{};
    // Degrees below the horizon: 0 looks along +z and 90 straight down.
    float Pitch = 0;
    // Degrees to the right.
    float Yaw = 0;
    bool Orthographic = false;
    // Half the height of an orthographic view, in world units.
    float OrthographicSize = 5;
    // The height of a perspective view, in degrees.
    float FieldOfView = 60;
    float NearClip = 1;
    float FarClip = 1000;
    Color Background = Color::Black;
    // The camera sees only the renderers of this layer.
    int Layer = MainLayer;

    // The first enabled camera of the main layer, or null.
    static Camera* Main();

    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;
    // For a view that is `aspect` times as wide as it is high.
    glm::mat4 ViewProjection(float aspect) const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // Draws the view off screen.
    Bitmap Render(int width, int height) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 halfExtentAt(float depth) const;
};

} // namespace Engine
