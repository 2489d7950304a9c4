#pragma once

#include "engine/canvas/PooledList.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "ui/shell/theme/Content.h"
#include "ui/shell/theme/Palette.h"
#include "ui/shell/widgets/JuicyButton.h"

// The pieces from which every window is composed; docs/windows.md shows how. Each is a Node, so it can be adjusted
// further. "parts" are children and bindings, as for Row and Column.
namespace Game::Theme {

inline constexpr float Gap = 12;
inline constexpr float SmallGap = 6;
inline constexpr float SmallestTouchTarget = 56;

// Texts. Those that do not wrap get smaller to fit.

// The name of a thing.
Node Heading(const Caption& caption);
// The centred title of a card.
Node SectionTitle(const Caption& caption);
// Wraps.
Node Body(const Caption& caption);
// An amount or a short label.
Node Value(const Caption& caption);
// An amount that matters most.
Node Figure(const Caption& caption);
// Small print; wraps.
Node Note(const Caption& caption);
// White, for dark plates.
Node LightText(const Caption& caption);
// White with an outline, which reads on any colour and over the map.
Node OutlinedText(const Caption& caption, float size = 28, Color outline = Palette::Ink);
// Dark text on a gold ribbon.
Node Banner(const Caption& caption);

// Pictures and signs

Node Icon(const Art& art, float size = 36);
// A picture on a rounded square.
Node Portrait(const Art& art, float size = 128, Color ground = Palette::Meadow);
// A prize before slowly turning rays.
Node Celebrated(const Art& art, float size = 150);
Node IconAndValue(const Art& art, const Caption& caption);
// A gold pill, as for "NEW".
Node Badge(const Caption& caption, Color color = Palette::Gold);
// A red dot on the top right corner of its parent.
Node AlertBadge(const Caption& caption = "!");
// A white tick on a green disc.
Node Tick(float size = 32);
// An empty disc with a tick to show on it.
Node TickBox(const Binding& tick, float size);
// Points down.
Node Caret(float size = 28, Color color = Palette::Ink);
Node Divider();
Node Spinner(float size = 96);

enum class Pointing { Down, Left, Up, Right };
// Floats beside its parent and points at it: Down stands above it. Pin it elsewhere to keep it inside a list.
Node BouncingArrow(Pointing direction = Pointing::Down);

// Controls

enum class ButtonSize { Large, Small };

// Makes a button, with its sound, of any node. Bind it to a JuicyButton* to switch it off.
Node Pressable(Node node, Action onTap);
// A raised button around any content, such as ButtonText and an Icon in a Row.
Node ColoredButton(Color color, Node content, Action onTap, ButtonSize size = ButtonSize::Large);
Node ButtonText(const Caption& caption, ButtonSize size = ButtonSize::Large);
Node PrimaryButton(const Caption& caption, Action onTap, ButtonSize size = ButtonSize::Large);
Node SecondaryButton(const Caption& caption, Action onTap, ButtonSize size = ButtonSize::Large);
Node DangerButton(const Caption& caption, Action onTap, ButtonSize size = ButtonSize::Large);
Node GoldButton(const Caption& caption, Action onTap, ButtonSize size = ButtonSize::Large);
// A gold button that shows a currency and a price.
Node PriceButton(const Art& currency, const Caption& price, Action onTap, ButtonSize size = ButtonSize::Large);
// A dark square over the map.
Node IconButton(const Art& art, Action onTap, float size = 76);
// A paper tile with a caption under its icon, as on the action bar.
Node TileButton(const Art& art, const Caption& caption, Action onTap);
// Named "CloseButton".
Node CloseButton(Action onTap);

// Bind these to a Slider* and a Toggle*.
Node SliderBar(float min, float max, std::function<void(float)> onChange);
Node Switch(std::function<void(bool)> onChange);
// The binding is for an Element*, whose FillAmount is the progress.
Node ProgressBar(const Binding& fill, const Caption& caption = {}, Color color = Palette::Go);

// Grounds

namespace Surfaces {

inline constexpr Surface Card{.Fill = Palette::Row, .Radius = 18, .Border = 1.5f, .BorderColor = Palette::RowEdge};
inline constexpr Surface Inset{.Fill = Palette::Paper, .Radius = 14};
// These three lie over the map.
inline constexpr Surface Plate{.Fill = Palette::Night.WithAlpha(0.86f),
    .Radius = 18,
    .Border = 1.5f,
    .BorderColor = Palette::Frame.WithAlpha(0.7f)};
inline constexpr Surface Slip{
    .Fill = Palette::Paper, .Radius = 18, .Border = 3, .BorderColor = Palette::Frame, .Shadow = 8};
inline constexpr Surface Dock{
    .Fill = Palette::Frame, .Radius = 20, .Shading = 0.3f, .Shadow = 10, .SquareBottom = true};

} // namespace Surfaces

// A column on a darker ground.
template <class... Parts>
Node Card(Parts&&... parts) {
    return Column(std::forward<Parts>(parts)...).Gap(8).Padding(14).Background(Surfaces::Card);
}

// One entry of a list: a row on a darker ground.
template <class... Parts>
Node ListRow(Parts&&... parts) {
    return Row(std::forward<Parts>(parts)...).Gap(14).Padding(10).Background(Surfaces::Card);
}

// Things side by side in the middle, such as buttons.
template <class... Parts>
Node CenteredRow(Parts&&... parts) {
    return Row(std::forward<Parts>(parts)...).Gap(Gap).Justify(Align::Center);
}

// Windows

// The part of a dialog or a menu that scrolls while the rest stays. Bind it to a ScrollView*.
Node ScrollArea(Node content);
// Dims the screen and keeps touches from what lies under it.
Node Backdrop();
// Makes the node grow into place whenever it is shown.
Node PopIn(Node node);
// What stands in a header's corner while there is no close button.
Node CornerStud();

// The top right corner of a window: an action for the usual close button, a node of your own, or {} for nothing.
struct Corner {
    Corner() = default;
    Corner(Node content) : Content(std::move(content)) {}
    template <std::invocable OnClose>
    Corner(OnClose onClose) : Content(CloseButton(std::move(onClose))) {}

    Node Content;
};

enum class WindowHeight { FitContent, FullScreen };
Node WindowFrame(WindowHeight height, const Caption& title, Corner corner, Node body);

// A framed window over a backdrop, as tall as its parts, which stand in a column. If they do not fit, they scroll.
template <class... Parts>
Node Dialog(const Caption& title, Corner corner, Parts&&... parts) {
    return WindowFrame(WindowHeight::FitContent, title, std::move(corner), Column(std::forward<Parts>(parts)...));
}

// The same, as tall as the screen.
template <class... Parts>
Node Menu(const Caption& title, Corner corner, Parts&&... parts) {
    return WindowFrame(WindowHeight::FullScreen, title, std::move(corner), Column(std::forward<Parts>(parts)...));
}

} // namespace Game::Theme
