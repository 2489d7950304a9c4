#pragma once

#include "engine/canvas/Fonts.h"
#include "engine/render/Rect.h"

#include <unordered_map>

namespace Engine {

class QuadBatch;

// One texture that holds every glyph drawn so far, at the sizes it was drawn in. When it is full it starts afresh.
class GlyphCache {
public:
    struct Glyph {
        // In the glyph's own pixels, relative to the pen.
        Rect Ink;
        Rect Uv;
    };

    // The batch is flushed before glyphs that it may refer to are overwritten.
    explicit GlyphCache(QuadBatch& batch) : batch(batch) {}

    void Bind();
    const Glyph& Get(Font font, char32_t character, int pixelSize, int outlinePixels);

private:
    Glyph store(const GlyphBitmap& bitmap);

    QuadBatch& batch;
    std::unordered_map<uint64_t, Glyph> glyphs;
    unsigned texture = 0;
    // Glyphs are stored left to right on shelves.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

} // namespace Engine
