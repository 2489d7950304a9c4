/*
 * Paints a list of lines, given as shares of the element's content area, so that they stretch with
 * it.
 */
#include "engine/canvas/Strokes.h"

#include "engine/canvas/Painter.h"

namespace Engine {
namespace {

class Strokes : public Element {
public:
    Strokes(std::vector<Stroke> strokes, float pen, float outline, Color outlineColor)
        : strokes(std::move(strokes)), pen(pen), outline(outline), outlineColor(outlineColor) {}

protected:
    void paintContent(Painter& painter) override {
        // The outlines of all strokes go down before any stroke, so none cuts across another where
        // they meet.
        if (outline > 0) {
            paintStrokes(painter, outline, outlineColor);
        }
        paintStrokes(painter, 0, Tint);
    }

private:
    void paintStrokes(Painter& painter, float thickening, Color color) const {
        const Rect area = contentArea();
        for (const Stroke& stroke : strokes) {
            // A pen of 0.1 in an area 40 wide is 4 across; an outline of 2 adds that on both sides
            // and makes it 8.
            painter.DrawLine(area.Position() + stroke.From * area.Size(), area.Position() + stroke.To * area.Size(),
                pen * area.Width + 2 * thickening, color);
        }
    }

    std::vector<Stroke> strokes;
    float pen;
    float outline;
    Color outlineColor;
};

} // namespace

Node StrokesNode(std::vector<Stroke> strokes, float pen, float outline, Color outlineColor) {
    return Node(std::make_unique<Strokes>(std::move(strokes), pen, outline, outlineColor));
}

} // namespace Engine
