/*
 * Casts points of the view onto the flat plane of the land, and moves the camera so that a given
 * ground point lies at CameraOffset from it.
 */
#include "view/world/camera/WorldCoords.h"

#include "view/world/mesh/HexMetrics.h"

namespace Game::WorldCoords {
namespace {

// A level ray never meets the plane, so its origin is returned instead of dividing by zero. From
// height 100 to ground at 10 with a direction y of -0.5, the distance factor is 180.
glm::vec3 groundPoint(const Ray& ray) {
    constexpr float GroundHeight = HexMetrics::LandElevation * HexMetrics::ElevationStep;
    return ray.Direction.y == 0 ? ray.Origin : ray.PointAt((GroundHeight - ray.Origin.y) / ray.Direction.y);
}

} // namespace

glm::vec3 GetWorldPositionFromScreenPoint(glm::vec2 screenPosition) {
    return groundPoint(Camera::Main()->ScreenPointToRay(screenPosition));
}

glm::vec3 GetWorldPositionFromViewportPoint(glm::vec2 viewportPosition) {
    return groundPoint(Camera::Main()->ViewportPointToRay(viewportPosition));
}

// CameraOffset must be set beforehand; while it is zero, the camera stops straight above the
// point.
void CenterCameraLookingAtWorldPoint(Camera& camera, glm::vec3 worldPosition) {
    camera.Position.x = worldPosition.x - CameraOffset.x;
    camera.Position.z = worldPosition.z - CameraOffset.z;
}

void CenterCameraOnTile(int x, int y) {
    CenterCameraLookingAtWorldPoint(*Camera::Main(), HexMetrics::ToPosition(x, y));
}

} // namespace Game::WorldCoords
