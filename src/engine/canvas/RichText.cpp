/*
 * Turns marked-up text into a flat list of characters that each carry an advance, a colour and a
 * weight, and breaks that list into lines on request. The constructor does all the parsing and
 * measuring, so Break and WidestLine only add up stored advances and can be tried at many widths
 * cheaply. The lines are spans into the object's own characters and must not outlive it.
 */
#include "engine/canvas/RichText.h"

#include "core/util/Utf8.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t Unreadable = U'?';
// Keeps rounding errors from breaking a line that was measured to fit.
constexpr float Slack = 0.005f;

// Names match in lower case only. The hex digits must run to the very end of the text, so
// "#12345G" gives no colour and its tag stays ordinary text.
std::optional<Color32> parseColor(std::string_view text) {
    constexpr std::pair<std::string_view, uint32_t> Named[] = {{"black", 0x000000}, {"blue", 0x0000FF},
        {"green", 0x008000}, {"grey", 0x808080}, {"red", 0xFF0000}, {"white", 0xFFFFFF}, {"yellow", 0xFFFF00}};
    for (const auto& [name, rgb] : Named) {
        if (text == name) {
            return Color::Hex(rgb).ToBytes();
        }
    }
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    uint32_t value = 0;
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size()) ||
        std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // For "#FF000080" the shift leaves 0xFF0000 as the colour, and the low byte 0x80 gives an
    // alpha of 128 / 255.
    return (hasAlpha ? Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255) : Color::Hex(value)).ToBytes();
}

// The tags that are open at some point of a text.
struct Markup {
    int BoldDepth = 0;
    std::vector<Color32> Colors;

    // Takes a tag off the front of the text, if there is one.
    bool Take(std::string_view& text) {
        // The text must not be empty here. When the tag is not understood the text is left
        // untouched, so its '<' is then read as a plain character.
        const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !apply(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool apply(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        if (tag == "b" || tag == "/b") {
            // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
            BoldDepth = std::max(0, BoldDepth + (tag == "b" ? 1 : -1));
        } else if (tag == "/color" && !Colors.empty()) {
            Colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(ColorTag) ? parseColor(tag.substr(ColorTag.size())) : std::nullopt) {
            Colors.push_back(*color);
        } else {
            return tag == "i" || tag == "/i";
        }
        return true;
    }
};

} // namespace

RichText::RichText(std::string_view markup, Font font, bool bold) {
    characters.reserve(markup.size());
    Markup open;
    while (!markup.empty()) {
        if (open.Take(markup)) {
            continue;
        }
        Character next{Utf8::TakeCodePoint(markup, Unreadable), 0, std::nullopt, bold || open.BoldDepth > 0};
        if (!open.Colors.empty()) {
            next.Color = open.Colors.back();
        }
        if (next.Code >= U' ') {
            next.Advance = Fonts::Advance(font, next.Code) + (next.Bold ? BoldWeight : 0);
            // Kerning goes into the advance of the earlier character of a pair, and is left out
            // beside spaces and control characters.
            if (!characters.empty() && characters.back().Code > U' ' && next.Code > U' ') {
                characters.back().Advance += Fonts::Kerning(font, characters.back().Code, next.Code);
            }
        }
        characters.push_back(next);
    }
}

// With every advance 0.5 and a width of 1.2, "ab cd" first yields "ab" of width 1; "cd" would end
// at 2.5 and starts the next line. The space between them belongs to neither. Empty text gives no
// lines.
std::vector<RichText::Line> RichText::Break(float width) const {
    std::vector<Line> lines;
    std::span<const Character> rest = characters;
    while (!rest.empty()) {
        // The line as far as its last whole word, and where the one after it would begin.
        Line line;
        size_t next = 0;
        float pen = 0;
        while (next < rest.size()) {
            if (rest[next].Code == U'\n') {
                ++next;
                break;
            }
            if (rest[next].Code == U' ') {
                pen += rest[next++].Advance;
                continue;
            }
            size_t end = next;
            for (; end < rest.size() && rest[end].Code != U' ' && rest[end].Code != U'\n'; ++end) {
                pen += rest[end].Advance;
            }
            // The first word of a line is taken even when it is too wide, which also makes sure
            // that each round uses up some text.
            if (pen > width + Slack && !line.Characters.empty()) {
                break;
            }
            line = {rest.first(end), pen};
            next = end;
        }
        lines.push_back(line);
        rest = rest.subspan(next);
    }
    return lines;
}

float RichText::WidestLine(float width) const {
    float widest = 0;
    for (const Line& line : Break(width)) {
        widest = std::max(widest, line.Width);
    }
    return widest;
}

} // namespace Engine
