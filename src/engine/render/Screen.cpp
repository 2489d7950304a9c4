/*
 * Keeps the drawing surface's size and dpi in two variables of this file, which SetMetrics writes
 * and the other functions read.
 */
#include "engine/render/Screen.h"

#include "core/util/ProcessState.h"

#include <algorithm>

namespace Engine::Screen {

namespace {

constexpr glm::ivec2 DefaultPixels{640, 1136};

glm::ivec2 pixels = DefaultPixels;
float dotsPerInch = DefaultDpi;

const ProcessState::Resetter reset([] {
    pixels = DefaultPixels;
    dotsPerInch = DefaultDpi;
});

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
    // Never below 1: a report of (0, 720) is kept as (1, 720).
    pixels = {std::max(width, 1), std::max(height, 1)};
    dotsPerInch = dpi;
}

} // namespace Engine::Screen
