#pragma once

#include <glm/vec2.hpp>

// The size of what the game draws on. Screen points are pixels from the top left corner.
namespace Engine::Screen {

inline constexpr float DefaultDpi = 96;

int Width();
int Height();
glm::vec2 Size();
float Dpi();

// The window reports its size here. Without a window any size can be set at any time.
void SetMetrics(int width, int height, float dpi = DefaultDpi);

} // namespace Engine::Screen
