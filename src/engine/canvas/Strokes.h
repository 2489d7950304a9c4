#pragma once

#include "engine/canvas/Element.h"

namespace Engine {

// A sign drawn with a round pen in the element's tint, such as a cross or a tick.
class Strokes : public Element {
public:
    // The ends run from (0, 0) to (1, 1) across the element.
    struct Line {
        glm::vec2 From, To;
    };

    // The pen's width is a share of the element's width.
    Strokes(std::vector<Line> lines, float pen) : lines(std::move(lines)), pen(pen) {}

    float Outline = 0;
    Color OutlineColor = Color::Black;

protected:
    void paintContent(Painter& painter) override;

private:
    std::vector<Line> lines;
    float pen;
};

} // namespace Engine
