#include "engine/canvas/Strokes.h"

#include "engine/canvas/Painter.h"

namespace Engine {

void Strokes::paintContent(Painter& painter) {
    const Rect area = contentArea();
    const auto paintLines = [&](float width, Color color) {
        for (const Line& line : lines) {
            painter.DrawLine(
                area.Position() + line.From * area.Size(), area.Position() + line.To * area.Size(), width, color);
        }
    };
    if (Outline > 0) {
        paintLines(pen * area.Width + 2 * Outline, OutlineColor);
    }
    paintLines(pen * area.Width, Tint);
}

} // namespace Engine
