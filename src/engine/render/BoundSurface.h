#pragma once

#include <array>

namespace Engine {

// The bound surface's viewport: its left, bottom, width and height in pixels.
std::array<int, 4> BoundViewport();

// Ends the set-up of a framebuffer that keeps a picture for the surface: binds that surface again for drawing, and
// tells whether the driver could make the framebuffer as it was set up.
bool FinishKeptFramebuffer(int surface);

} // namespace Engine
