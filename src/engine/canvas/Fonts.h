#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class Font { Text, Title };

// One glyph's coverage, cut to its ink. Left and Top lead from the pen on the baseline to the top left corner.
struct GlyphBitmap {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::vector<uint8_t> Coverage;
};

// The two typefaces. Measures are fractions of the font size, so text is laid out alike on every screen.
// A font file that cannot be opened throws DataError at its first use.
namespace Fonts {

inline constexpr float LineHeight = 1.25f;
// From the top of a line; it puts capitals and digits in the line's middle.
inline constexpr float Baseline = 0.97f;

// The folder that holds TextBold.ttf and Title.otf.
void SetFolder(const std::string& folder);
void SetFile(Font font, std::string path);

float Advance(Font font, char32_t character);
float Kerning(Font font, char32_t left, char32_t right);
// With an outline, the result is a band of that half-width along the glyph's edge.
GlyphBitmap Rasterise(Font font, char32_t character, int pixelSize, int outlinePixels);

} // namespace Fonts

} // namespace Engine
