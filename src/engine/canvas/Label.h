#pragma once

#include "engine/canvas/Element.h"
#include "engine/canvas/RichText.h"

#include <string>

namespace Engine {

struct TextStyle {
    Engine::Font Font = Font::Text;
    float Size = 24;
    Engine::Color Color = Color::Black;
    Engine::Align Align = Align::Start;
    // Without wrapping, a text that is too long gets smaller instead.
    bool Wraps = false;
    bool Bold = false;
    float Outline = 0;
    Engine::Color OutlineColor = Color::Black;
};

// A text on the canvas, with the markup of RichText.
class Label : public Element {
public:
    explicit Label(const TextStyle& style = {}, std::string text = {});

    // Starts as the style's colour. Its alpha also fades coloured markup and the outline.
    Engine::Color Color;

    const std::string& Text() const { return text; }
    // The same text again changes nothing.
    void SetText(std::string newText);
    void SetBold(bool isBold);
    const TextStyle& Style() const { return style; }
    TextStyle& EditStyle();

    // After the last layout: whether the text overflows even at its smallest, and where on the screen it is.
    bool IsClipped() const { return clipped; }
    Rect TextScreenRect() const;

protected:
    Extent contentWidth() override;
    Extent contentHeight(float width) override;
    void arrangeContent(const Rect& area) override;
    void paintContent(Painter& painter) override;

private:
    const RichText& richText();
    float unbreakableWidth();
    float sizeForWidth(float width);
    std::vector<RichText::Line> linesAt(float fontSize, float width);
    float startOf(float lineWidth) const;

    TextStyle style;
    std::string text;
    std::optional<RichText> parsed;
    std::vector<RichText::Line> lines;
    Rect textArea;
    float fittedSize = 0;
    bool clipped = false;
};

} // namespace Engine
