#pragma once

#include "engine/canvas/Node.h"

namespace Engine {

// The ends run from (0, 0) to (1, 1) across the element.
struct Stroke {
    glm::vec2 From, To;
};

// A sign drawn with a round pen in the element's tint, such as a cross or a tick. The pen's width is a share of the
// element's; the outline is in canvas units.
Node StrokesNode(std::vector<Stroke> strokes, float pen, float outline = 0, Color outlineColor = Color::Black);

} // namespace Engine
