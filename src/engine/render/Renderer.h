#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

class Camera;
class Material;
class Shader;

// Something that cameras draw while it is enabled. Its place is in world units, whatever its object's parent is.
class Renderer : public Component {
public:
    glm::vec3 Position{};
    glm::vec3 Scale{1};
    int Layer = 0;

    // Clears the bound surface and draws what the camera sees, outside the hidden areas (in pixels from the top left).
    // Returns how many renderers were in view.
    static int DrawAll(const Camera& camera, float aspect, std::span<const Rect> hidden = {});

protected:
    Renderer() : Component(Unstepped{}) {}

    void OnEnable() override;
    void OnDisable() override;

    // Null when there is nothing to draw.
    virtual Material* CurrentMaterial() = 0;
    virtual Bounds WorldBounds() = 0;
    // The material has been applied.
    virtual void Draw(Shader& shader, const Camera& camera) = 0;
};

} // namespace Engine
