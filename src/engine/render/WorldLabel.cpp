/*
 * Draws a line of text into a texture of its own and shows it as the label's sprite.
 * CurrentMaterial has letter redo the picture when the text or font changed; letter traces the
 * glyphs twice, outlines first and white fill over them.
 */
#include "engine/render/WorldLabel.h"

#include "engine/canvas/RichText.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr int FontPixels = 64;
constexpr int OutlinePixels = 5;
constexpr Color OutlineColor = Color::Hex(0x20160C);

int toPixels(float fontUnits) {
    return static_cast<int>(std::lround(fontUnits * FontPixels));
}

// Calls paint(pixel, coverage) wherever the line's glyphs, or their outlines, have ink.
void trace(Bitmap& picture, const RichText::Line& line, Font font, int outline, auto paint) {
    float pen = 0;
    for (const RichText::Character& character : line.Characters) {
        const GlyphBitmap glyph = Fonts::Rasterise(font, character.Code, FontPixels, outline);
        // Both passes start from the same margin, so the fill lines up with its outline.
        const glm::ivec2 corner{OutlinePixels + toPixels(pen) + glyph.Left, toPixels(Fonts::Baseline) + glyph.Top};
        // Ink outside the picture is skipped: a corner at y = -3 starts from the glyph's row 3.
        for (int y = std::max(0, -corner.y); y < std::min(glyph.Height, picture.Height - corner.y); ++y) {
            for (int x = std::max(0, -corner.x); x < std::min(glyph.Width, picture.Width - corner.x); ++x)
                paint(picture.At(corner.x + x, corner.y + y), glyph.Coverage[y * glyph.Width + x]);
        }
        pen += character.Advance;
    }
}

Sprite letter(const std::string& text, Font font) {
    const RichText shaped(text, font, /*bold=*/false);
    const auto lines = shaped.Break(std::numeric_limits<float>::max());
    if (lines.empty())
        return {};

    Bitmap picture(
        toPixels(lines[0].Width) + 2 * OutlinePixels, toPixels(Fonts::LineHeight), OutlineColor.WithAlpha(0).ToBytes());
    // The colour is already the outline's, so only alpha grows. The maximum keeps a letter's faint
    // edge from thinning its neighbour's outline where they overlap.
    trace(picture, lines[0], font, OutlinePixels,
        [](Color32& pixel, uint8_t coverage) { pixel.A = std::max(pixel.A, coverage); });
    trace(picture, lines[0], font, 0, [](Color32& pixel, uint8_t coverage) {
        pixel = Color::Lerp(Color::From(pixel), Color::White, coverage / 255.0f).ToBytes();
    });
    return Sprite::Whole(std::make_shared<Texture>(std::move(picture), TextureFilter::Mipmapped));
}

} // namespace

Material* WorldLabel::CurrentMaterial() {
    if (Text != shownText || Font != shownFont) {
        shownText = Text;
        shownFont = Font;
        Sprite = letter(Text, Font);
    }
    // Set on each call, as letter returns a sprite with the default pivot and Pivot can change
    // without the text.
    Sprite.Pivot = Pivot;
    return WorldSprite::CurrentMaterial();
}

} // namespace Engine
