/*
 * Measures and draws single glyphs with SDL_ttf. Each Face opens its file on first use, once for
 * measuring at a fixed large size and once for drawing, which Rasterise resizes and outlines on
 * each call. Advance and Kerning work out their values through shapedWidth, as fractions of the
 * font size, and cache them in the Face. SetFile replaces the whole Face, caches and open fonts
 * included, and must have given a path before anything is measured or drawn.
 */
#include "engine/canvas/Fonts.h"

#include "core/util/DataError.h"
#include "core/util/ProcessState.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <unordered_map>

namespace Engine::Fonts {
namespace {

// Large enough that whole pixels measure finely.
constexpr int MeasuringSize = 512;
// The text measured is made of 16-bit units, so characters above this are all measured as this
// one.
constexpr char32_t LastBasicCharacter = 0xFFFF;

using OpenFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The two open fonts are separate so that the size and outline set for drawing never disturb the
// measuring.
struct Face {
    std::string Path;
    OpenFont Measuring{nullptr, TTF_CloseFont};
    OpenFont Drawing{nullptr, TTF_CloseFont};
    // The width of the two bars alone, in pixels at MeasuringSize; 0 until measured.
    int BarsWidth = 0;
    std::unordered_map<char32_t, float> Advances;
    std::unordered_map<uint64_t, float> Kernings;
};

std::array<Face, 2> faces;
const ProcessState::Resetter reset([] { faces = {}; });

Face& faceOf(Font font) {
    return faces[static_cast<size_t>(font)];
}

TTF_Font* opened(OpenFont& font, const std::string& path) {
    if (!font) {
        if (!TTF_WasInit()) {
            TTF_Init();
        }
        font.reset(TTF_OpenFont(path.c_str(), MeasuringSize));
        // The handle stays empty on failure, so the next use tries again and throws again.
        if (!font) {
            throw DataError("Cannot open the font \"" + path + "\": " + TTF_GetError());
        }
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }
    return font.get();
}

// The shaper knows the kerning but only tells the width of a whole text's ink, hence a bar at either end.
float shapedWidth(Face& face, std::initializer_list<char32_t> characters) {
    const auto between = [&face](std::span<const char32_t> middle) {
        std::vector<Uint16> text{'|'};
        for (const char32_t character : middle) {
            text.push_back(static_cast<Uint16>(std::min(character, LastBasicCharacter)));
        }
        // The zero ends the text for TTF_SizeUNICODE.
        text.insert(text.end(), {'|', 0});
        int width = 0;
        TTF_SizeUNICODE(opened(face.Measuring, face.Path), text.data(), &width, nullptr);
        return width;
    };
    if (face.BarsWidth == 0) {
        face.BarsWidth = between({});
    }
    // If the bars alone take 100 pixels and the bars around a letter 420, the letter's advance is
    // 320 / 512 = 0.625.
    return static_cast<float>(between(characters) - face.BarsWidth) / MeasuringSize;
}

GlyphBitmap cutToInk(const SDL_Surface& surface) {
    const auto alphaAt = [&surface](int x, int y) {
        // The pitch is in bytes, four to a pixel, and alpha is the top byte of each.
        return static_cast<uint8_t>(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    // Without any ink, as for a space, right - left is negative; the clamp makes the size 0 and
    // the loops below add nothing.
    GlyphBitmap ink{left, top, std::max(0, right - left), std::max(0, bottom - top), {}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            ink.Coverage.push_back(alphaAt(x, y));
        }
    }
    return ink;
}

} // namespace

void SetFolder(const std::string& folder) {
    SetFile(Font::Text, folder + "/TextBold.ttf");
    SetFile(Font::Title, folder + "/Title.otf");
}

void SetFile(Font font, std::string path) {
    faceOf(font) = Face();
    faceOf(font).Path = std::move(path);
}

float Advance(Font font, char32_t character) {
    Face& face = faceOf(font);
    const auto known = face.Advances.find(character);
    return known != face.Advances.end()
               ? known->second
               : face.Advances.emplace(character, shapedWidth(face, {character})).first->second;
}

float Kerning(Font font, char32_t left, char32_t right) {
    Face& face = faceOf(font);
    // The left character fills the upper half, so the same two characters in the other order have
    // their own entry.
    const uint64_t pair = uint64_t{left} << 32 | right;
    if (const auto known = face.Kernings.find(pair); known != face.Kernings.end()) {
        return known->second;
    }
    // What the pair's width differs by from its parts: 1.10 together against 0.60 and 0.55 gives
    // -0.05, drawing them closer.
    return face.Kernings[pair] = shapedWidth(face, {left, right}) - Advance(font, left) - Advance(font, right);
}

GlyphBitmap Rasterise(Font font, char32_t character, int pixelSize, int outlinePixels) {
    TTF_Font* drawing = opened(faceOf(font).Drawing, faceOf(font).Path);
    // The metrics are read without an outline, which is then added once to each pen offset; an
    // outline left from the last call must go first.
    TTF_SetFontOutline(drawing, 0);
    TTF_SetFontSize(drawing, pixelSize);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(drawing, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The rendered surface grows to hold ink left of the pen and above the ascent.
    const int penX = std::max(0, -minX) + outlinePixels;
    const int penY = std::max(TTF_FontAscent(drawing), maxY) + outlinePixels;

    TTF_SetFontOutline(drawing, outlinePixels);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    GlyphBitmap glyph = cutToInk(*surface);
    // From here Left and Top count from the pen on the baseline: with an ascent of 40 and an
    // outline of 2, ink that starts in row 12 gets a Top of 12 - 42 = -30.
    glyph.Left -= penX;
    glyph.Top -= penY;
    return glyph;
}

} // namespace Engine::Fonts
