#include "ui/shell/theme/Theme.h"

#include "engine/scene/Animator.h"

#include <cmath>

namespace Game::Theme {
namespace {

constexpr float FrameRadius = 30;
constexpr float FrameWidth = 7;
constexpr float WidestFrame = 612;
constexpr float BodyPadding = 16;
constexpr float HeaderHeight = 84;
// The close button and its margin, and a gap, so that a long title that shrinks to its room stays clear of them.
constexpr float CornerRoom = 96;

Node header(const Caption& title, Corner corner) {
    return Stack(OutlinedText(title, 42, Color::Lerp(Palette::Header, Color::Black, 0.4f)).Margin({CornerRoom, 0}),
        corner.Content.Anchor(Align::End, Align::Center).Margin({0, 0, 12, 0}),
        Node().Height(3).Overlay(Align::Stretch, Align::End).Background({.Fill = Palette::Gold}))
        .Height(HeaderHeight)
        .Padding({0, 0, 0, 3})
        .Background({.Fill = Color::Lerp(Palette::Header, Palette::Sea, 0.45f),
            .Radius = FrameRadius - FrameWidth,
            .Shading = 0.2f,
            .SquareBottom = true});
}

} // namespace

Node ScrollArea(Node content) {
    // It reaches into the window's padding, so that its scroll bar covers nothing.
    // A list opens at its top, not where it was left the last time.
    return Scroll(std::move(content))
        .Margin({-BodyPadding, 0})
        .Padding({BodyPadding, 0})
        .Grow()
        .Edit<ScrollView>([](ScrollView& view) { view.RewindsWhenShown = true; });
}

Node Backdrop() {
    // It runs on below its window, behind the tutorial's message.
    constexpr float Overhang = 500;
    return Node().Overlay().Background({.Fill = Color::Hex(0x0A1216, 0.66f)}).Margin({-2, -2, -2, -Overhang});
}

Node PopIn(Node node) {
    constexpr float StartScale = 0.86f;
    Animator& animator = node.Object().Add<Animator>();
    animator.AddState({.Name = "PopIn", .Seconds = 0.2f, .Pose = [&element = node.Get()](float progress) {
                           element.Scale = std::lerp(StartScale, 1.0f, Ease::OutBack(progress));
                       }});
    animator.DefaultState = "PopIn";
    return node;
}

Node CornerStud() {
    return Node().Size(16).Margin({23, 0}).Background({.Fill = Palette::Gold, .Radius = 8, .Shading = 0.25f});
}

Node WindowFrame(WindowHeight height, const Caption& title, Corner corner, Node body) {
    Node scroll = Scroll(body.Gap(Gap).Padding({BodyPadding, BodyPadding - 4}))
                      .Margin({0, 4})
                      .Grow()
                      .Edit<ScrollView>([](ScrollView& view) { view.RewindsWhenShown = true; });
    Node frame = Column(header(title, std::move(corner)), std::move(scroll))
                     .MaxWidth(WidestFrame)
                     .Margin({14, 18})
                     .Padding(FrameWidth)
                     .AlignY(height == WindowHeight::FullScreen ? Align::Stretch : Align::Center)
                     .Background({.Fill = Palette::Paper,
                         .Radius = FrameRadius,
                         .Border = FrameWidth + 0.5f,
                         .BorderColor = Palette::Frame,
                         .Shadow = 14});
    return Stack(Backdrop(), PopIn(std::move(frame)));
}

} // namespace Game::Theme
