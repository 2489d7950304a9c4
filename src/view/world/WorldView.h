#pragma once

namespace Game::WorldView {

// Adds the island's part of the game scene: the camera, the touch manager and the terrain view.
void Create();

} // namespace Game::WorldView
