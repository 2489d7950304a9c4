/*
 * Composes the buttons, sliders, switches and progress bars from plain nodes. Every button goes
 * through Pressable, and the captioned ones reach it by way of captionedButton and ColoredButton.
 * The slider and the switch give their engine component a show function that moves the drawn
 * parts, while onChange carries the new value to the caller. The show functions hold references to
 * elements whose nodes are then moved into a parent, so an element has to stay in place when its
 * Node is moved.
 */
#include "ui/shell/theme/Theme.h"

#include "engine/canvas/Strokes.h"

namespace Game::Theme {
namespace {

// Larger than any control here, so that ends come out fully round whatever the size.
constexpr float Round = 1000;
constexpr float ButtonLip = 6;
constexpr Color GrooveColor = Color::Hex(0xD3BB8C);
constexpr Surface Groove{.Fill = GrooveColor, .Radius = Round, .Border = 2, .BorderColor = Color::Hex(0xBFA472)};

// A darkness of 0 keeps the colour and 1 gives black. Edges use 0.14 and outlines 0.62.
Color shadeOf(Color color, float darkness) {
    return Color::Lerp(color, Color::Black, darkness);
}

// The lip takes up the bottom of the button, so whoever uses this surface adds ButtonLip to the
// bottom padding to keep the content centred on the face.
Surface raised(Color color, float radius) {
    return {.Fill = color,
        .Radius = radius,
        .Border = 1.5f,
        .BorderColor = shadeOf(color, 0.14f),
        .Shading = 0.08f,
        .Lip = ButtonLip,
        .Gloss = 0.26f};
}

Node captionedButton(Color color, const Caption& caption, Action onTap, ButtonSize size) {
    Node text = ButtonText(caption, size);
    // Replaces the outline that ButtonText has set with a dark shade of the button's own colour.
    // This needs the label to be on the text node itself, and must come before the node is moved.
    text.Get<Label>().EditStyle().OutlineColor = shadeOf(color, 0.62f);
    return ColoredButton(color, std::move(text), std::move(onTap), size);
}

Node knob(float size) {
    return Node().Size(size).Background({.Fill = Color::White,
        .Radius = Round,
        .Border = 3,
        .BorderColor = Palette::Frame,
        .Shading = 0.12f,
        .Shadow = 3});
}

Node filling(Color color) {
    return Node().Background({.Fill = color, .Radius = Round, .Shading = 0.12f, .Gloss = 0.25f});
}

} // namespace

Node Pressable(Node node, Action onTap) {
    // A name given beforehand is kept, which is how CloseButton keeps its own.
    if (node.Object().Name.empty()) {
        node.Named("Button");
    }
    return node.Tappable(std::move(onTap)).With<JuicyButton>();
}

Node ColoredButton(Color color, Node content, Action onTap, ButtonSize size) {
    const bool isLarge = size == ButtonSize::Large;
    const float sides = isLarge ? 22 : 14;
    // A small button is at least 56 + 2 = 58 high, just above the smallest touch target. The
    // bottom padding is 6 + 6 = 12 against 6 at the top, and the difference is the lip.
    return Pressable(Stack(content.Anchor(Align::Center, Align::Center)), std::move(onTap))
        .PreferredWidth(isLarge ? 290 : 130)
        .MinHeight(isLarge ? 76 : SmallestTouchTarget + 2)
        .Padding({sides, 6, sides, 6 + ButtonLip})
        .Anchor(Align::Center, Align::Center)
        .Background(raised(color, isLarge ? 18 : 14));
}

Node ButtonText(const Caption& caption, ButtonSize size) {
    return OutlinedText(caption, size == ButtonSize::Large ? 32 : 25);
}

Node PrimaryButton(const Caption& caption, Action onTap, ButtonSize size) {
    return captionedButton(Palette::Go, caption, std::move(onTap), size);
}

Node SecondaryButton(const Caption& caption, Action onTap, ButtonSize size) {
    return captionedButton(Palette::Sea, caption, std::move(onTap), size);
}

Node DangerButton(const Caption& caption, Action onTap, ButtonSize size) {
    return captionedButton(Palette::Danger, caption, std::move(onTap), size);
}

Node GoldButton(const Caption& caption, Action onTap, ButtonSize size) {
    return captionedButton(Palette::Gold, caption, std::move(onTap), size);
}

Node PriceButton(const Art& currency, const Caption& price, Action onTap, ButtonSize size) {
    return ColoredButton(Palette::Gold,
        Row(Icon(currency, size == ButtonSize::Large ? 40 : 32), ButtonText(price, size)).Gap(SmallGap),
        std::move(onTap), size);
}

Node IconButton(const Art& art, Action onTap, float size) {
    // The padding grows with the size, so the picture keeps its proportion: about 12 on each side
    // of a 76 button.
    return Pressable(Stack(art.ToPicture()), std::move(onTap))
        .Size(size)
        .Padding(size * 0.16f)
        .Background(Surfaces::Plate);
}

Node TileButton(const Art& art, const Caption& caption, Action onTap) {
    return Pressable(Column(Icon(art, 56), Value(caption).FontSize(22).Centered()), std::move(onTap))
        .Padding({4, 9, 4, 10})
        .Gap(2)
        .Background({.Fill = Palette::Paper, .Radius = 18, .Shading = 0.04f, .Lip = 5});
}

Node CloseButton(Action onTap) {
    // The points are shares of the node's square, so the two strokes run from corner to corner.
    Node cross = StrokesNode({{{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}}, 0.36f, 2, shadeOf(Palette::Danger, 0.62f)).Size(18);
    return Pressable(Stack(std::move(cross)).Named("CloseButton"), std::move(onTap))
        .Size(62, 64)
        .Padding({0, 0, 0, ButtonLip})
        .Background(raised(Palette::Danger, 16));
}

Node SliderBar(float min, float max, std::function<void(float)> onChange) {
    constexpr float KnobSize = 44;
    Node fill = filling(Palette::Go);
    Node handle = knob(KnobSize).Pin(0, 0.5f);
    // The share runs from 0 to 1 and places both the end of the filling and the knob, which keeps
    // them together. The handle must already have its Pin, as this writes into it.
    const auto show = [&filled = fill.Get(), &held = handle.Get()](float share) {
        filled.FillAmount = share;
        held.EditLayout().Pin->x = share;
    };
    Node track = Stack(std::move(fill), std::move(handle)).Height(20).Background(Groove);
    Element& trackElement = track.Get();

    // The track is only 20 high, but the node around it gives the finger the full 56. The side
    // padding of 44 / 2 = 22 leaves room for half the knob at either end.
    Node slider = Stack(std::move(track))
                      .Named("Slider")
                      .Height(SmallestTouchTarget)
                      .PreferredWidth(260)
                      .Padding({KnobSize / 2, 0})
                      .BlocksTouches();
    // OnChange is set once the Slider exists, so nothing that happens while it is constructed
    // reaches the caller.
    slider.Object().Add<Slider>(trackElement, min, max, show).OnChange = std::move(onChange);
    return slider;
}

Node Switch(std::function<void(bool)> onChange) {
    // The knob's 40 and the padding of 4 above and below fill the track's height of 48.
    Node handle = knob(40);
    Element& held = handle.Get();
    Node track = Stack(std::move(handle)).Size(92, 48).Padding(4).Background(Groove);
    // The groove is this track's own copy of the surface, so recolouring it leaves other switches
    // alone. It can be taken only after Background has been set.
    const auto show = [&held, &groove = *track.Get().Background](bool isOn) {
        held.EditLayout().AlignX = isOn ? Align::End : Align::Start;
        groove.Fill = isOn ? Palette::Go : GrooveColor;
        // Derived from the fill just set, so the order of these two lines matters.
        groove.BorderColor = shadeOf(groove.Fill, 0.14f);
    };

    // Adds height around the 48 track to reach the smallest touch target.
    Node toggle = Stack(std::move(track)).Named("Toggle").Size(92, SmallestTouchTarget).BlocksTouches();
    toggle.Object().Add<Toggle>(show).OnChange = std::move(onChange);
    return toggle.With<JuicyButton>();
}

Node ProgressBar(const Binding& fill, const Caption& caption, Color color) {
    // The padding of 3 keeps the filling clear of the groove's border of 2. The caller sets the
    // progress through the bound element.
    return Stack(filling(color).As(fill), OutlinedText(caption, 21).Margin({10, 0}))
        .MinHeight(34)
        .PreferredWidth(200)
        .Padding(3)
        .Background(Groove);
}

} // namespace Game::Theme
