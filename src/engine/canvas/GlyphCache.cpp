/*
 * Packs rasterised glyphs into one texture and remembers where each lies, so text can be drawn
 * from a single binding. Get looks a glyph up by key and, on a miss, has it rasterised and stored
 * on the current shelf. When no shelf is left, the batch is flushed and both the map and the
 * shelves start over.
 */
#include "engine/canvas/GlyphCache.h"

#include "engine/canvas/QuadBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr int TextureSize = 2048;
// The clear edge around each glyph. All but its outermost pixel is drawn, which lets the ink fade out smoothly.
constexpr int Gutter = 3;

Rect toRect(int x, int y, int width, int height, float unit = 1) {
    return {static_cast<float>(x) * unit, static_cast<float>(y) * unit, static_cast<float>(width) * unit,
        static_cast<float>(height) * unit};
}

} // namespace

void GlyphCache::Bind() {
    glActiveTexture(GL_TEXTURE0 + QuadBatch::GlyphUnit);
    if (texture != 0) {
        glBindTexture(GL_TEXTURE_2D, texture);
        return;
    }
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, TextureSize, TextureSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

// The key keeps 32 bits for the character and 12 each for pixel size and outline, so both must
// stay below 4096. The reference holds only until a later miss, which may clear the map.
const GlyphCache::Glyph& GlyphCache::Get(Font font, char32_t character, int pixelSize, int outlinePixels) {
    const uint64_t key = static_cast<uint64_t>(font) << 56 | static_cast<uint64_t>(outlinePixels) << 44 |
                         static_cast<uint64_t>(pixelSize) << 32 | character;
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        return known->second;
    }
    // Storing comes before the insertion, as it may empty the map.
    const Glyph glyph = store(Fonts::Rasterise(font, character, pixelSize, outlinePixels));
    return glyphs[key] = glyph;
}

GlyphCache::Glyph GlyphCache::store(const GlyphBitmap& bitmap) {
    const int width = bitmap.Width + 2 * Gutter;
    const int height = bitmap.Height + 2 * Gutter;
    if (bitmap.Coverage.empty() || std::max(width, height) > TextureSize) {
        return {};
    }
    if (shelfX + width > TextureSize) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    // Quads still waiting in the batch point at the old texels, so they must be drawn before
    // anything is overwritten.
    if (shelfY + height > TextureSize) {
        batch.Flush();
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
    }

    // The zeroed border also wipes what an earlier glyph left there.
    std::vector<uint8_t> padded(static_cast<size_t>(width * height));
    for (int y = 0; y < bitmap.Height; ++y) {
        std::copy_n(
            bitmap.Coverage.begin() + y * bitmap.Width, bitmap.Width, padded.begin() + (y + Gutter) * width + Gutter);
    }
    Bind();
    // Rows are packed bytes; the default alignment of 4 would skew widths such as 17.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, width, height, GL_RED, GL_UNSIGNED_BYTE, padded.data());

    // Ink 10 pixels wide fills a cell of 16, of which 14 are drawn.
    const Glyph glyph{toRect(bitmap.Left - Gutter + 1, bitmap.Top - Gutter + 1, width - 2, height - 2),
        toRect(shelfX + 1, shelfY + 1, width - 2, height - 2, 1.0f / TextureSize)};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return glyph;
}

} // namespace Engine
