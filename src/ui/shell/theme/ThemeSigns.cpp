/*
 * Builds icons, badges, drawn marks and moving ornaments. The tick, caret and arrow are strokes
 * whose points are shares of the node's square, so they scale with its size. Whatever turns or
 * bounces goes through looping, which adds an Animator that poses the element directly. The pose
 * functions refer to the element and not to the local Node, since the Node is moved away and gone
 * before the first pose.
 */
#include "ui/shell/theme/Theme.h"

#include "engine/canvas/Strokes.h"
#include "engine/scene/Animator.h"

#include <cmath>
#include <numbers>

namespace Game::Theme {
namespace {

constexpr float Round = 1000;

Node looping(Node node, float seconds, std::function<void(float)> pose) {
    Animator& animator = node.Object().Add<Animator>();
    // The state names itself as the next one, so it repeats without end. The pose gets the
    // progress through one round, which lasts the given seconds.
    animator.AddState({.Name = "Loop", .Seconds = seconds, .Pose = std::move(pose), .Next = "Loop"});
    animator.DefaultState = "Loop";
    return node;
}

} // namespace

Node Icon(const Art& art, float size) {
    return art.ToPicture().Size(size);
}

Node Portrait(const Art& art, float size, Color ground) {
    return Stack(art.ToPicture())
        .Size(size)
        .Padding(size * 0.05f)
        .Background({.Fill = ground,
            .Radius = size * 0.12f,
            .Border = 2,
            .BorderColor = Color::Lerp(ground, Palette::Ink, 0.16f),
            .Shading = 0.1f});
}

Node IconAndValue(const Art& art, const Caption& caption) {
    return Row(Icon(art), Value(caption)).Gap(SmallGap);
}

Node Badge(const Caption& caption, Color color) {
    // Red plus green serves as a measure of brightness. Gold gives about 0.95 + 0.71 = 1.66 and
    // gets dark text, while Danger gives about 0.85 + 0.28 = 1.13 and gets white.
    const bool isLight = color.R + color.G > 1.4f;
    return Stack(Heading(caption).FontSize(20).Centered().Tint(isLight ? Palette::Ink : Color::White))
        .Padding({14, 3})
        .Anchor(Align::Center, Align::Center)
        .Background({.Fill = color, .Radius = Round, .Shading = 0.08f})
        .IgnoresTouches();
}

Node AlertBadge(const Caption& caption) {
    // The least width equals the height, so a single character sits on a disc and a longer caption
    // widens it into a pill. The offset draws the badge 12 in from the parent's corner and 8 down.
    return Stack(Heading(caption).FontSize(22).Centered().Tint(Color::White))
        .Padding({8, 0})
        .MinWidth(34)
        .Height(34)
        .Pin(1, 0)
        .Offset(-12, 8)
        .Background({.Fill = Palette::Danger, .Radius = Round, .Border = 2, .BorderColor = Palette::Paper, .Shadow = 3})
        .IgnoresTouches();
}

Node Tick(float size) {
    // Both strokes share the point (0.44, 0.68), which closes the corner of the tick.
    return StrokesNode({{{0.28f, 0.52f}, {0.44f, 0.68f}}, {{0.44f, 0.68f}, {0.73f, 0.35f}}}, 0.13f)
        .Size(size)
        .Background({.Fill = Palette::Go, .Radius = Round, .Shading = 0.12f})
        .IgnoresTouches();
}

Node TickBox(const Binding& tick, float size) {
    // The binding is on the tick alone, so hiding it leaves the empty disc in place, and showing
    // it plays the pop again.
    return Stack(PopIn(Tick(size)).As(tick))
        .Size(size)
        .Background({.Fill = Palette::RowEdge, .Radius = Round, .Border = 2, .BorderColor = Color::Hex(0xBFA472)});
}

Node Caret(float size, Color color) {
    return StrokesNode({{{0.2f, 0.36f}, {0.5f, 0.66f}}, {{0.5f, 0.66f}, {0.8f, 0.36f}}}, 0.16f).Size(size).Tint(color);
}

Node Divider() {
    return Node().Height(2).Background({.Fill = Palette::Frame.WithAlpha(0.22f), .Radius = 1});
}

Node Spinner(float size) {
    constexpr int Dots = 8;
    Node ring = Stack().Size(size);
    for (int dot = 0; dot < Dots; ++dot) {
        // Runs from 1/8 to 1, so the dots grow and become more opaque around the ring. At size 96
        // they go from about 11 to 20 across, and from 0.34 to full opacity.
        const float share = static_cast<float>(dot + 1) / Dots;
        const float angle = 2 * std::numbers::pi_v<float> * share;
        ring.Add(Node()
                     .Size(size * (0.1f + 0.11f * share))
                     .Pin(0.5f + 0.39f * std::cos(angle), 0.5f + 0.39f * std::sin(angle))
                     .Background({.Fill = Palette::Gold.WithAlpha(0.25f + 0.75f * share), .Radius = Round}));
    }
    // Taken before the ring is moved. The ring turns in eight steps of 45 degrees, 0.1 seconds
    // each: a progress of 0.3 gives floor(2.4) = 2, so 90 degrees. Each step puts every dot where
    // its neighbour was.
    Element& element = ring.Get();
    // Whole steps look deliberate even at the lowest frame rate.
    return looping(std::move(ring), 0.8f,
        [&element](float progress) { element.Rotation = 360 * std::floor(progress * Dots) / Dots; });
}

Node Celebrated(const Art& art, float size) {
    Node rays = Icon("Art/UI/Rays.png", size * 1.7f).Tint(Palette::Gold).Pin(0.5f, 0.5f);
    Element& element = rays.Get();
    // Only the rays are looped, one turn in 30 seconds, so the prize in front stays upright.
    return Stack(looping(std::move(rays), 30, [&element](float progress) { element.Rotation = 360 * progress; }),
        PopIn(Icon(art, size)))
        .AlignX(Align::Center)
        .Margin({0, size * 0.14f});
}

Node BouncingArrow(Pointing direction) {
    constexpr float Size = 64;
    constexpr float Leap = 18;
    constexpr glm::vec2 Tip{0.5f, 0.86f};
    // Indexed by Pointing, so the order must stay Down, Left, Up, Right. Each entry is the side of
    // the parent where the arrow stands: Left is 1, which pins it to the right edge and turns it
    // by 90 degrees.
    constexpr glm::vec2 Sides[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    const auto quarterTurns = static_cast<size_t>(direction);

    Node arrow = StrokesNode({{{0.5f, 0.12f}, Tip}, {{0.2f, 0.54f}, Tip}, {{0.8f, 0.54f}, Tip}}, 0.24f, 4, Palette::Ink)
                     .Tint(Palette::Gold);
    Element& element = arrow.Get();
    // The inner arrow moves only along its own vertical axis, and the stack around it is rotated,
    // so one motion serves all four directions. The offset is -32 when Bounce gives 0 and -32 - 18
    // = -50 when it gives 1.
    return Stack(looping(std::move(arrow), 0.7f,
                     [&element](float progress) { element.Offset.y = -Size / 2 - Leap * Ease::Bounce(progress); }))
        .Named("BouncingArrow")
        .Size(Size)
        .Pin(Sides[quarterTurns].x, Sides[quarterTurns].y)
        .Rotation(90 * static_cast<float>(quarterTurns));
}

} // namespace Game::Theme
