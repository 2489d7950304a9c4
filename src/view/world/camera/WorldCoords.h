#pragma once

#include "core/services/GameNamespace.h"
#include "engine/render/Camera.h"

// Between the main camera's view and the plane that the land lies in.
namespace Game::WorldCoords {

// From the camera to the ground under the middle of its view.
inline glm::vec3 CameraOffset{};

glm::vec3 GetWorldPositionFromScreenPoint(glm::vec2 screenPosition);
glm::vec3 GetWorldPositionFromViewportPoint(glm::vec2 viewportPosition);

// Keeps the camera's height, and may leave it outside the map.
void CenterCameraLookingAtWorldPoint(Camera& camera, glm::vec3 worldPosition);
// The same, for the main camera and a tile.
void CenterCameraOnTile(int x, int y);

} // namespace Game::WorldCoords
