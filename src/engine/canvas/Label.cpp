/*
 * Measures, breaks, shrinks and paints a text. The parsed text is measured in shares of the font
 * size, so one parse serves all sizes. The content methods report the room wanted, arrangeContent
 * then settles fittedSize, lines and textArea, and paintContent only reads these. Any edit drops
 * the parse and the lines, so a new layout must come before the next painting.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/Painter.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float SmallestShare = 0.6f;
constexpr float ShrinkStep = 0.94f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
// Forgives rounding, so that a text which just fits is neither shrunk nor called clipped.
constexpr float Slack = 0.5f;

// Two lines at size 24 take 2 * 24 * 1.25 = 60.
float heightOf(size_t lineCount, float fontSize) {
    return static_cast<float>(lineCount) * fontSize * Fonts::LineHeight;
}

} // namespace

// Color is a copy: painting uses it and not the style's colour, so later edits of that colour do
// not show.
Label::Label(const TextStyle& style, std::string text) : Color(style.Color), style(style), text(std::move(text)) {}

void Label::SetText(std::string newText) {
    if (text != newText) {
        text = std::move(newText);
        EditStyle();
    }
}

void Label::SetBold(bool isBold) {
    if (style.Bold != isBold) {
        EditStyle().Bold = isBold;
    }
}

// Write through the reference at once. A change made after the next layout would neither drop the
// parse nor ask for a new layout.
TextStyle& Label::EditStyle() {
    lines.clear();
    parsed.reset();
    invalidateLayout();
    return style;
}

Rect Label::TextScreenRect() const {
    const Rect whole = ScreenRect();
    // An element without width gives a scale of zero instead of a division by zero.
    const float scale = Size().x > 0 ? whole.Width / Size().x : 0;
    return Transform{{scale, 0}, whole.Position()}.Apply(textArea);
}

// An unwrapped text 400 wide at full size reports 240 and 400. A wrapping one reports 0.6 of its
// widest unbreakable piece and the width of its longest line when nothing wraps.
Extent Label::contentWidth() {
    const float unbreakable = unbreakableWidth() * style.Size;
    return {unbreakable * SmallestShare, style.Wraps ? richText().WidestLine(Unlimited) * style.Size : unbreakable};
}

Extent Label::contentHeight(float width) {
    const size_t lineCount = linesAt(sizeForWidth(width), width).size();
    // A single line keeps its height while it is empty or shrunk, so that its neighbours hold still.
    const float height = heightOf(style.Wraps ? lineCount : std::max<size_t>(lineCount, 1), style.Size);
    return {height, height};
}

void Label::arrangeContent(const Rect& area) {
    Element::arrangeContent(area);
    const auto isTooTall = [&] { return heightOf(lines.size(), fittedSize) > area.Height + Slack; };
    fittedSize = sizeForWidth(area.Width);
    lines = linesAt(fittedSize, area.Width);
    // Lines are broken anew at each step, as smaller letters let more fit on a line. From size 24
    // the steps go 22.56, 21.2 and so on, and end before falling below 14.4.
    while (isTooTall() && fittedSize * ShrinkStep >= style.Size * SmallestShare) {
        fittedSize *= ShrinkStep;
        lines = linesAt(fittedSize, area.Width);
    }

    float width = 0;
    for (const RichText::Line& line : lines) {
        width = std::max(width, line.Width * fittedSize);
    }
    const float height = heightOf(lines.size(), fittedSize);
    textArea = {startOf(width), area.Y + (area.Height - height) / 2, width, height};
    clipped = isTooTall() || width > area.Width + Slack;
}

void Label::paintContent(Painter& painter) {
    // At an alpha of 0.5 letters keep 0.5 and the outline 0.125.
    const Engine::Color fade = Color::White.WithAlpha(Color.A);
    // The outline shows through faded letters, so it has to fade much faster.
    const Engine::Color outlineColor = style.OutlineColor * fade * fade * fade;
    const auto paintLines = [&](float outline) {
        float baseline = textArea.Y + Fonts::Baseline * fittedSize;
        for (const RichText::Line& line : lines) {
            glm::vec2 pen{startOf(line.Width * fittedSize), baseline};
            for (const RichText::Character& character : line.Characters) {
                const Engine::Color color = outline > 0       ? outlineColor
                                            : character.Color ? Color::From(*character.Color) * fade
                                                              : Color;
                // Bold letters are a band along the edge with the plain glyph on top. The outline
                // pass adds its own width to that band, so it shows outside bold letters too.
                const float thickening = outline + (character.Bold ? RichText::BoldWeight * fittedSize : 0);
                if (thickening > 0) {
                    painter.DrawGlyph(style.Font, character.Code, fittedSize, thickening, pen, color);
                }
                if (outline == 0) {
                    painter.DrawGlyph(style.Font, character.Code, fittedSize, 0, pen, color);
                }
                pen.x += character.Advance * fittedSize;
            }
            baseline += heightOf(1, fittedSize);
        }
    };
    // All outlines go first, or one would cover the letter before it.
    if (style.Outline > 0) {
        paintLines(style.Outline);
    }
    paintLines(0);
}

const RichText& Label::richText() {
    if (!parsed) {
        parsed.emplace(text, style.Font, style.Bold);
    }
    return *parsed;
}

float Label::unbreakableWidth() {
    return richText().WidestLine(style.Wraps ? 0 : Unlimited);
}

// A piece 10 times the font size needs 240 at size 24. A width of 200 gives size 20; a width of
// 100 would give 10 but stops at 14.4.
float Label::sizeForWidth(float width) {
    const float unbreakable = unbreakableWidth();
    return unbreakable * style.Size <= width + Slack ? style.Size
                                                     : std::max(width / unbreakable, style.Size * SmallestShare);
}

std::vector<RichText::Line> Label::linesAt(float fontSize, float width) {
    return richText().Break(style.Wraps ? width / fontSize : Unlimited);
}

// A line wider than the area has negative spare room: it sticks out on the left with End, and on
// both sides when centred.
float Label::startOf(float lineWidth) const {
    const Rect area = contentArea();
    const float spare = area.Width - lineWidth;
    return area.X + (style.Align == Align::Start ? 0 : style.Align == Align::End ? spare : spare / 2);
}

} // namespace Engine
