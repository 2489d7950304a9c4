/*
 * Tracks the enabled colliders in a shared list and casts a ray against each one's mesh, keeping
 * the nearest hit.
 */
#include "engine/render/MeshCollider.h"

#include "engine/render/EnabledList.h"
#include "engine/render/Mesh.h"

namespace Engine {

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray) {
    std::optional<RaycastHit> nearest;
    for (MeshCollider* collider : EnabledList<MeshCollider>()) {
        const auto distance = collider->Mesh ? collider->Mesh->Raycast(ray) : std::nullopt;
        // The strict comparison lets the collider enabled earlier win a tie. A collider without a
        // mesh counts as a miss.
        if (distance && (!nearest || *distance < nearest->Distance))
            nearest = {ray.PointAt(*distance), *distance, collider};
    }
    return nearest;
}

void MeshCollider::OnEnable() {
    EnabledList<MeshCollider>().push_back(this);
}

void MeshCollider::OnDisable() {
    std::erase(EnabledList<MeshCollider>(), this);
}

} // namespace Engine
