#pragma once

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Mesh;
class MeshCollider;

struct RaycastHit {
    glm::vec3 Point{};
    float Distance = 0;
    MeshCollider* Collider = nullptr;
};

// While enabled, lets rays hit a mesh whose vertices are in world units. It follows changes to the mesh.
class MeshCollider : public Component {
public:
    std::shared_ptr<const Engine::Mesh> Mesh;

    MeshCollider() : Component(Unstepped{}) {}

    // The nearest hit among all enabled colliders.
    static std::optional<RaycastHit> Raycast(const Ray& ray);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
