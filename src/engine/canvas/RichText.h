#pragma once

#include "engine/canvas/Fonts.h"
#include "engine/render/Color.h"

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

// UTF-8 text, measured and ready to be broken into lines. It understands <b>, <i> (ignored) and <color=#RRGGBB> or
// <color=red> with their closing tags; anything else in angle brackets is ordinary text.
// All lengths are in units of the font size.
class RichText {
public:
    struct Character {
        char32_t Code = 0;
        float Advance = 0;
        std::optional<Color32> Color;
        bool Bold = false;
    };
    struct Line {
        std::span<const Character> Characters;
        float Width = 0;
    };

    // Bold letters are the plain ones, thickened by this much on every side.
    static constexpr float BoldWeight = 0.025f;

    RichText() = default;
    RichText(std::string_view markup, Font font, bool bold);

    // Breaks at line feeds, and at spaces to stay within the width. A word is never split.
    std::vector<Line> Break(float width) const;
    float WidestLine(float width) const;

private:
    std::vector<Character> characters;
};

} // namespace Engine
