#pragma once

#include "engine/canvas/GlyphCache.h"
#include "engine/canvas/QuadBatch.h"
#include "engine/canvas/Surface.h"
#include "engine/canvas/Transform.h"

namespace Engine {

// What elements draw with. Lengths are in canvas units, relative to the element being drawn.
class Painter {
public:
    struct State {
        Engine::Transform Transform;
        float Opacity = 1;
        // In screen pixels.
        Rect Clip;
    };
    State Current;

    void Begin(float pixelsPerUnit, const QuadBatch::Options& options = {});
    // Returns the number of draw calls made.
    int End();
    // See QuadBatch::Prepare.
    void Prepare(QuadBatch::Kind kind, bool skipCovered, Texture* texture);
    // See QuadBatch::CoveredArea.
    float CoveredArea() const { return batch.CoveredArea(); }
    int ProgramsUsed() const { return batch.ProgramsUsed(); }
    int LaidInArea() const { return batch.LaidInArea(); }
    const CoverPicture& KeptCovers() const { return batch.KeptCovers(); }

    bool Shows(const Rect& rect) const;
    void DrawSurface(const Rect& rect, const Surface& surface);
    void DrawLine(glm::vec2 from, glm::vec2 to, float width, Color color);
    void DrawTexture(const Rect& rect, Texture& texture, const Rect& pixels, Color tint);
    // The pen is on the baseline.
    void DrawGlyph(Font font, char32_t character, float size, float outline, glm::vec2 pen, Color color);

private:
    struct RoundedBox {
        Rect Area;
        Color Top, Bottom;
        glm::vec2 Radii{};
        float Border = 0;
        Color BorderColor = Color::Clear;
        float Blur = 0;
    };

    void drawBox(const RoundedBox& box);
    QuadBatch::Quad quadOver(const Rect& rect, const Rect& coordinates, Color color, QuadBatch::Kind kind) const;
    Color32 faded(Color color) const;

    QuadBatch batch;
    GlyphCache glyphs{batch};
    float canvasScale = 1;
};

} // namespace Engine
