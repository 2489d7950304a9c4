#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine::Screen {

namespace {

glm::ivec2 pixels{640, 1136};
float dotsPerInch = DefaultDpi;

} // namespace

int Width() {
    return pixels.x;
}

int Height() {
    return pixels.y;
}

glm::vec2 Size() {
    return pixels;
}

float Dpi() {
    return dotsPerInch;
}

void SetMetrics(int width, int height, float dpi) {
    pixels = {std::max(width, 1), std::max(height, 1)};
    dotsPerInch = dpi;
}

} // namespace Engine::Screen
