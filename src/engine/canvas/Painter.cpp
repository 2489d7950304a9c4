/*
 * Turns surfaces, lines, textures and glyphs into quads of four corners and hands them to one
 * batch. Begin must come first: it sets the canvas scale and resets Current to full opacity and
 * the whole screen as clip. Each quad then takes its transform, opacity and clip from Current at
 * the moment it is drawn, so later changes to Current leave it alone. End finishes the batch and
 * returns its count of draw calls.
 */
#include "engine/canvas/Painter.h"

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr Color ShadowColor{0, 0, 0, 0.4f};
constexpr float LipDarkness = 0.32f;
// In screen pixels.
constexpr float EdgeSoftness = 1.3f;

// Glyphs are rasterised at about twice their size on screen, so they stay crisp between pixels. Sizes are rounded to
// a few steps, or every shrunk label would fill the cache with a size of its own.
constexpr float Oversampling = 2;
// Must stay above zero, as it is also the smallest glyph size and so keeps the division by the
// pixel size valid.
constexpr int GlyphSizeStep = 4;
constexpr int LargestGlyphSize = 192;

Color darker(Color color, float amount) {
    // Shade is warm, so that pale colours do not turn grey.
    return Color::Lerp(color, {0.2f * color.R, 0.08f * color.G, 0, color.A}, amount);
}

Rect grown(const Rect& rect, float by) {
    return {rect.X - by, rect.Y - by, rect.Width + 2 * by, rect.Height + 2 * by};
}

} // namespace

void Painter::Begin(float pixelsPerUnit, const QuadBatch::Options& options) {
    canvasScale = pixelsPerUnit;
    Current = {{{pixelsPerUnit, 0}}, 1, {0, 0, Screen::Size().x, Screen::Size().y}};
    batch.Begin(options);
    glyphs.Bind();
}

void Painter::Prepare(QuadBatch::Kind kind, bool skipCovered, Texture* texture) {
    glyphs.Bind();
    batch.Prepare(kind, skipCovered, texture);
}

int Painter::End() {
    batch.End();
    return batch.DrawCalls();
}

bool Painter::Shows(const Rect& rect) const {
    return !Current.Transform.Apply(rect).Intersection(Current.Clip).IsEmpty();
}

// Painted back to front: shadow, lip, face, gloss. The first radius is for the top corners, the
// second for the bottom ones.
void Painter::DrawSurface(const Rect& rect, const Surface& surface) {
    const glm::vec2 radii{surface.SquareTop ? 0 : surface.Radius, surface.SquareBottom ? 0 : surface.Radius};
    if (surface.Shadow > 0) {
        const Rect below{rect.X, rect.Y + surface.Shadow / 3, rect.Width, rect.Height};
        drawBox({.Area = below, .Top = ShadowColor, .Bottom = ShadowColor, .Radii = radii, .Blur = 2 * surface.Shadow});
    }
    // With a height of 60 and a lip of 6, the lip box spans 6 to 60 and the face 0 to 54, so 6
    // units of lip show below the face.
    if (surface.Lip > 0) {
        const Color lip = darker(surface.Border > 0 ? surface.BorderColor : surface.Fill, LipDarkness);
        drawBox({{rect.X, rect.Y + surface.Lip, rect.Width, rect.Height - surface.Lip}, lip, lip, radii});
    }
    const Rect face{rect.X, rect.Y, rect.Width, rect.Height - surface.Lip};
    drawBox({face, surface.Fill, darker(surface.Fill, surface.Shading), radii, surface.Border, surface.BorderColor});
    if (surface.Gloss > 0) {
        // The gloss keeps clear of the border by up to 4 units, less on low faces: 2 on a face 16
        // high. Its radius shrinks by the same edge to follow the face's corners.
        const float edge = surface.Border + std::min(4.0f, face.Height / 8);
        const Color shine = Color::White.WithAlpha(surface.Gloss * surface.Fill.A);
        Rect upper = grown(face, -edge);
        upper.Height *= 0.46f;
        drawBox({upper, shine, shine.WithAlpha(shine.A * 0.4f), glm::vec2(std::max(0.0f, surface.Radius - edge))});
    }
}

void Painter::DrawLine(glm::vec2 from, glm::vec2 to, float width, Color color) {
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const Transform outer = Current.Transform;
    // The x axis now runs along the line, so a plain box will do. A length of 10 and a width of 4
    // give a box of 14 by 4 with round ends; a length of zero gives a dot.
    Current.Transform = outer * Transform{length > 0 ? (to - from) / length : glm::vec2(1, 0), from};
    drawBox({grown({0, 0, length, 0}, width / 2), color, color, glm::vec2(width / 2)});
    Current.Transform = outer;
}

void Painter::DrawTexture(const Rect& rect, Texture& texture, const Rect& pixels, Color tint) {
    const glm::vec2 size(texture.Width(), texture.Height());
    const Rect uv{pixels.X / size.x, pixels.Y / size.y, pixels.Width / size.x, pixels.Height / size.y};
    batch.Add(quadOver(rect, uv, tint, QuadBatch::Kind::Sprite), Current.Clip, &texture);
}

void Painter::DrawGlyph(Font font, char32_t character, float size, float outline, glm::vec2 pen, Color color) {
    if (character <= U' ') {
        return;
    }
    // Size 24 at a canvas scale of 1.5 gives 18 steps, or 72 pixels, so one glyph pixel is a third
    // of a unit. Current's own scale is left out, so a label that is being scaled keeps its cached
    // glyphs.
    const int steps = static_cast<int>(std::lround(size * canvasScale * Oversampling / GlyphSizeStep));
    const int pixelSize = std::clamp(steps * GlyphSizeStep, GlyphSizeStep, LargestGlyphSize);
    const float unit = size / static_cast<float>(pixelSize);
    // An outline never rounds down to 0, which would ask for the filled glyph instead of the band.
    const int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / unit))) : 0;
    const GlyphCache::Glyph& glyph = glyphs.Get(font, character, pixelSize, outlinePixels);

    QuadBatch::Quad quad =
        quadOver(Transform{{unit, 0}, pen}.Apply(glyph.Ink), glyph.Uv, color, QuadBatch::Kind::Glyph);
    // Upright text at plain canvas scale has its baseline moved to a whole screen pixel, such as
    // 100.4 to 100. Turned or scaled text is left as it is, since rounding would make it jump
    // while it moves.
    if (Current.Transform.Axis == glm::vec2(canvasScale, 0)) {
        const float baseline = Current.Transform.Apply(pen).y;
        for (QuadBatch::Vertex& corner : quad) {
            corner.Position.y += std::round(baseline) - baseline;
        }
    }
    batch.Add(quad, Current.Clip);
}

void Painter::drawBox(const RoundedBox& box) {
    const float scale = Current.Transform.Scale();
    // A scale of zero has to stop here, as the growth below divides by it.
    if (box.Area.IsEmpty() || scale <= 0 || (box.Top.A <= 0 && box.Border <= 0)) {
        return;
    }
    // From here on sizes are in screen pixels. The quad is grown by half the softness on each
    // side, or the fading edge would be cut off. A box of 100 by 40 at scale 2 without blur has a
    // half size of 100 by 40 and a reach of 100.65 by 40.65.
    const float softness = std::max(EdgeSoftness, box.Blur * scale);
    const Rect drawn = grown(box.Area, softness / 2 / scale);
    const glm::vec2 reach = drawn.Size() * scale / 2.0f;
    const glm::vec2 halfSize = box.Area.Size() * scale / 2.0f;
    const float roundest = std::min(halfSize.x, halfSize.y);

    QuadBatch::Quad quad =
        quadOver(drawn, {-reach.x, -reach.y, 2 * reach.x, 2 * reach.y}, box.Top, QuadBatch::Kind::Box);
    // The last two corners are the bottom ones, which makes the gradient run from top to bottom.
    quad[2].Color = quad[3].Color = faded(box.Bottom);
    for (QuadBatch::Vertex& corner : quad) {
        corner.HalfSize = halfSize;
        // A radius beyond half the shorter side is cut to it: 50 on a box of 100 by 40 pixels
        // becomes 20, a pill.
        corner.Radii = {std::min(box.Radii.x * scale, roundest), std::min(box.Radii.y * scale, roundest)};
        corner.Border = box.Border * scale;
        corner.Softness = softness;
        corner.BorderColor = faded(box.BorderColor);
    }
    batch.Add(quad, Current.Clip);
}

QuadBatch::Quad Painter::quadOver(const Rect& rect, const Rect& coordinates, Color color, QuadBatch::Kind kind) const {
    const Color32 bytes = faded(color);
    const auto corner = [&](glm::vec2 share) {
        return QuadBatch::Vertex{.Position = Current.Transform.Apply(rect.Position() + rect.Size() * share),
            .Coordinate = coordinates.Position() + coordinates.Size() * share,
            .Color = bytes,
            .Kind = kind};
    };
    // Top left, top right, bottom left, bottom right; drawBox relies on this order.
    return {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
}

Color32 Painter::faded(Color color) const {
    // Opacity has to go into the alpha before the colour is multiplied by it, or faded colours
    // would come out too bright.
    return color.WithAlpha(color.A * Current.Opacity).Premultiplied().ToBytes();
}

} // namespace Engine
