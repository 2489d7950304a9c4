/*
 * Turns captions into labels with one fixed look per role, so that screens choose a role instead
 * of repeating sizes and colours. Where a function names no font, alignment or wrapping, the label
 * style's own default stands. OutlinedText leaves the size and outline colour to its caller, and
 * Banner builds on Heading.
 */
#include "ui/shell/theme/Theme.h"

namespace Game::Theme {

Node Heading(const Caption& caption) {
    return caption.ToLabel({.Font = Font::Title, .Size = 32, .Color = Palette::Ink});
}

Node SectionTitle(const Caption& caption) {
    return caption.ToLabel({.Font = Font::Title, .Size = 30, .Color = Palette::Header, .Align = Align::Center});
}

Node Body(const Caption& caption) {
    return caption.ToLabel({.Size = 23, .Color = Palette::SoftInk, .Wraps = true});
}

Node Value(const Caption& caption) {
    return caption.ToLabel({.Size = 24, .Color = Palette::Ink});
}

Node Figure(const Caption& caption) {
    return caption.ToLabel({.Font = Font::Title, .Size = 38, .Color = Palette::Ink});
}

Node Note(const Caption& caption) {
    return caption.ToLabel({.Size = 20, .Color = Palette::SoftInk, .Wraps = true});
}

Node LightText(const Caption& caption) {
    return caption.ToLabel({.Size = 22, .Color = Color::White});
}

Node OutlinedText(const Caption& caption, float size, Color outline) {
    // The outline grows with the text, so its weight looks the same at any size: text of size 40
    // gets an outline of 3.
    constexpr float OutlineShare = 0.075f;
    return caption.ToLabel({.Font = Font::Title,
        .Size = size,
        .Color = Color::White,
        .Align = Align::Center,
        .Outline = size * OutlineShare,
        .OutlineColor = outline});
}

Node Banner(const Caption& caption) {
    // FontSize replaces the 32 that Heading sets.
    return Stack(Heading(caption).FontSize(28).Centered())
        .Padding({16, 5, 16, 8})
        .Background({.Fill = Palette::Gold, .Radius = 14, .Shading = 0.06f, .Lip = 3});
}

} // namespace Game::Theme
