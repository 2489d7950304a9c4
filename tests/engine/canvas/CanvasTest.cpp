/*
 * Drives the canvas as a player would, with layers, taps, drags and frames, and checks positions,
 * reports and finished pixels. Tests build trees of Nodes, hand them to the shared Canvas and look
 * elements up again by name through Inspector. Layout, input and drawing are checked apart first,
 * then together in the last test. The canvas and the scene outlive each test, so the fixture
 * clears the scene afterwards.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Inspector.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/View.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine {

// Googletest finds these printers through the namespace of the type, so they must stand in Engine
// itself and not in the unnamed namespace below.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.X << ',' << rect.Y << ' ' << rect.Width << 'x' << rect.Height;
}

// The plus turns each byte into an int, which prints as a number and not as a character.
void PrintTo(const Color32& color, std::ostream* out) {
    *out << +color.R << ',' << +color.G << ',' << +color.B;
}

namespace {

// A screen with one pixel to the canvas unit, and the system's copies of the fonts.
class CanvasTest : public testing::Test {
protected:
    // Set anew for every test, because some tests change the metrics and they are shared.
    void SetUp() override {
        Screen::SetMetrics(640, 1000);
        Fonts::SetFile(Font::Text, "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        Fonts::SetFile(Font::Title, "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf");
    }
    void TearDown() override { Scene::Instance().Clear(); }

    // In the top left corner of the screen.
    SceneObject& show(Node node) { return canvas.AddLayer(Stack(node.Anchor(Align::Start, Align::Start))); }

    // Throws when nothing visible has the name, so a test fails with that name instead of
    // following a null pointer. The object must carry a T.
    template <class T = Element>
    static T& find(std::string_view name) {
        SceneObject* object = Inspector::Find(name);
        if (!object) {
            throw std::runtime_error(std::string(name) + " is not visible");
        }
        return *object->Get<T>();
    }

    // Advances the scene by a sixtieth of a second at a time and lays out after each step, without
    // drawing anything.
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Scene::Instance().RunFrame(1.0f / 60);
            canvas.Layout();
        }
    }

    // No frame runs between the press and the release, so nothing has time to move in between.
    void tapAt(glm::vec2 point) {
        canvas.PointerDown(0, point);
        canvas.PointerUp(0, point);
    }

    Canvas& canvas = Canvas::Instance();
};

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Black{0, 0, 0, 255};

Node block(float width, float height) {
    return Node().Size(width, height);
}

// The element whose place is measured; one at a time may be on screen, since it is looked up by
// name.
Node probe() {
    return Node().Named("Probe");
}

// Twenty rows of 100 units in a view of 400, centred on the screen: it spans (120, 300) to (520, 700).
class ListDialog : public View {
public:
    // Null until the layout has run and bound it.
    ScrollView* List = nullptr;
    std::vector<int> Tapped;

private:
    Node layout() override {
        Node rows = Column();
        for (int i = 0; i < 20; ++i) {
            rows.Add(Stack(LabelNode({.Size = 60}, "Row " + std::to_string(i)))
                         .Named("Row " + std::to_string(i))
                         .Height(100)
                         .Background({.Fill = Color::White})
                         .Tappable([this, i] {
                             // The number goes to the test and the red tint to the picture, so a
                             // tap can be checked both ways.
                             Tapped.push_back(i);
                             List->Object().Find("Row " + std::to_string(i))->Get<Element>()->Tint = Color::From(Red);
                         }));
        }
        // The rows are 20 x 100 = 2000 high in a view of 400, which leaves 1600 to scroll.
        return Stack(Scroll(std::move(rows)).As(BIND(List)).Size(400));
    }
};

// How the first expected places come about. In the column, 10 of padding, 10 of block and a gap of
// 5 put the probe at 25; the hidden block takes neither room nor gap. In the row, 300 are left
// beside the block and split 1 to 2, so the probe starts at 200 and is 200 wide. With equal shares
// of 400 the block would get 200 but needs 300, which leaves 100. Spreading puts 80 spare units
// into two gaps of 40.
TEST_F(CanvasTest, FlowsPlaceTheirChildren) {
    struct Case {
        const char* what;
        Node layout;
        Rect probe;
    };
    // In the grid each column gets (210 - 10) / 2 = 100, and the lone last cell is centred at 55.
    // In the wrapping row 60 + 5 + 30 fills 95 of 100, so the probe drops below the taller block
    // to 20 + 5. The pin centres the probe on the top right corner of a column 50 wide, at 40 and
    // -10. A list beside a fixed height of 100 gets the other 900 of the screen.
    Case cases[] = {
        {"a column stretches, pads and skips what is hidden",
            Column(block(80, 10), block(500, 500).Hidden(), probe().Height(20)).Gap(5).Padding(10), {10, 25, 80, 20}},
        {"a row centres and shares by weight", Row(block(100, 40), Spacer(), probe().Grow(2).Height(10)).Width(400),
            {200, 15, 200, 10}},
        {"a share is never below the need", Row(Stack(block(300, 10)).Grow(), probe().Grow().Height(10)).Width(400),
            {300, 0, 100, 10}},
        {"spreading", Row(block(10, 10), probe().Size(10), block(10, 10)).Width(110).Justify(Align::Stretch),
            {50, 0, 10, 10}},
        {"a grid's last row",
            Grid(2, block(10, 30), block(10, 50), probe().Height(20)).Gap(10).Width(210).Justify(Align::Center),
            {55, 60, 100, 20}},
        {"wrapping", WrappingRow(block(60, 10), block(30, 20), probe().Size(10)).Gap(5).Width(100), {0, 25, 10, 10}},
        {"anchors and margins", Stack(probe().Size(10).Margin(5).Anchor(Align::End, Align::Center)).Size(100),
            {85, 45, 10, 10}},
        {"a pin takes no room", Column(probe().Size(20).Pin(1, 0), block(50, 50)), {40, -10, 20, 20}},
        {"aspect", Column(probe().Aspect(2)).Width(300), {0, 0, 300, 150}},
        {"a list gives way to its neighbours", Column(Scroll(block(50, 5000)), probe().Height(100)), {0, 900, 50, 100}},
        {"an inner list shrinks before the outer one scrolls",
            Scroll(Column(Scroll(block(50, 5000)), probe().Height(100))), {0, 900, 50, 100}},
    };
    for (Case& c : cases) {
        SceneObject& layer = show(std::move(c.layout));
        EXPECT_EQ(find("Probe").ScreenRect(), c.probe) << c.what;
        // Removed before the next case, so that the name finds the new probe and not this one.
        layer.Destroy();
    }
}

TEST_F(CanvasTest, LabelsWrapThenShrinkThenReportClipping) {
    constexpr float Line = 20 * Fonts::LineHeight;
    show(Column(LabelNode({.Size = 20}, "one two").Named("Plain"),
        LabelNode({.Size = 20}, "<color=#FF0000>one</color> two").Named("Marked"),
        LabelNode({.Size = 20}, "one <two>").Named("Unknown"))
             .AlignItems(Align::Start));
    // The natural width of the text serves as the yardstick below. Aligning to the start matters,
    // since a stretched column would give all three labels the same width. A known tag takes no
    // room, and an unknown one stays visible as text.
    const float width = find("Plain").Size().x;
    EXPECT_EQ(find("Marked").Size().x, width);
    EXPECT_GT(find("Unknown").Size().x, width);

    struct Case {
        bool wraps;
        float share, height;
        bool clipped;
    };
    // Wrapping is tried first: at 0.8 the two words take two lines, while at 0.1 even a single
    // word no longer fits. Without wrapping, 0.7 can still be met by shrinking and 0.5 cannot. The
    // label keeps the height of full-sized lines even where its text shrinks.
    for (const Case c : {Case{true, 1, Line, false}, {true, 0.8f, 2 * Line, false}, {true, 0.1f, 2 * Line, true},
             {false, 0.7f, Line, false}, {false, 0.5f, Line, true}}) {
        SceneObject& layer = show(LabelNode({.Size = 20, .Wraps = c.wraps}, "one two").Width(width * c.share));
        const Label& label = find<Label>("Label");
        EXPECT_EQ(label.Size().y, c.height) << c.wraps << ' ' << c.share;
        EXPECT_EQ(label.IsClipped(), c.clipped) << c.wraps << ' ' << c.share;
        // Text sticks out of its label exactly when clipping is reported; the one unit allows for
        // rounding.
        EXPECT_EQ(label.TextScreenRect().Width > label.Size().x + 1, c.clipped) << c.wraps << ' ' << c.share;
        layer.Destroy();
    }
}

TEST_F(CanvasTest, LayoutRunsOnlyForVisibleChanges) {
    Label* Shown = nullptr;
    Label* Concealed = nullptr;
    show(Row(LabelNode({}, "1").As(BIND(Shown)), LabelNode({}, "1").As(BIND(Concealed)), probe().Size(10)));
    const float before = find("Probe").ScreenRect().X;
    Concealed->SetActive(false);
    // Settles the layout that hiding has called for, so that the count below starts from rest.
    runFrames(1);

    const int count = canvas.LayoutCount();
    // None of these can move anything on screen: the text is the same, a colour has no size, and
    // the last label is hidden.
    Shown->SetText("1");
    Shown->Color = Color::White;
    Concealed->SetText("1000");
    runFrames(5);
    EXPECT_EQ(canvas.LayoutCount(), count);

    // Showing the label brings in the longer text it was given while hidden, and one layout has to
    // be enough for both.
    Concealed->SetActive(true);
    runFrames(5);
    EXPECT_EQ(canvas.LayoutCount(), count + 1);
    EXPECT_GT(find("Probe").ScreenRect().X, before);
}

TEST_F(CanvasTest, OnlyAnUncoveredEnabledButtonTakesATap) {
    int taps = 0;
    show(Stack(LabelNode({}).Named("Caption")).Size(100).Named("Go").Tappable([&] { ++taps; }));
    Button& button = find<Button>("Go");
    EXPECT_FALSE(canvas.PointerDown(0, {150, 50}));
    tapAt({1, 1});
    EXPECT_EQ(taps, 1) << "on the edge that gives way";
    // The caption lies on top of the button but is part of it, so it does not count as being in
    // the way.
    EXPECT_EQ(Inspector::Obstacle(*Inspector::Find("Go/Caption")), "");

    // A release outside the button and a cancelled press both come to nothing.
    canvas.PointerDown(0, {50, 50});
    canvas.PointerUp(0, {150, 50});
    canvas.PointerDown(0, {50, 50});
    canvas.PointerCancel(0);

    button.SetInteractable(false);
    tapAt({50, 50});
    EXPECT_EQ(Inspector::Obstacle(button.Object()), "is disabled");
    button.SetInteractable(true);

    canvas.PointerDown(0, {50, 50});
    // The cover arrives between the press and the release, and the button must not answer through
    // it.
    SceneObject& cover = canvas.AddLayer(Node().Named("Cover").BlocksTouches(), 1);
    canvas.PointerUp(0, {50, 50});
    EXPECT_EQ(Inspector::Obstacle(button.Object()), "is covered by Cover");
    cover.Destroy();

    canvas.PointerDown(0, {50, 50});
    // The frame lets the destruction take effect while the finger is still down. The release must
    // then find no button to call.
    button.Object().Destroy();
    runFrames(1);
    canvas.PointerUp(0, {50, 50});
    // Still only the very first tap, so none of the attempts since has counted.
    EXPECT_EQ(taps, 1);
}

TEST_F(CanvasTest, AListIsDraggedFlungAndWheeledWithoutTappingItsRows) {
    ListDialog& dialog = *canvas.AddLayer(Make<ListDialog>()).Get<ListDialog>();
    ScrollView& list = *dialog.List;
    // Ten moves of 20 units each, with a frame after each one so that the list can work out a
    // speed for the fling.
    canvas.PointerDown(0, {300, 650});
    for (float y = 630; y >= 450; y -= 20) {
        canvas.PointerMove(0, {300, y});
        runFrames(1);
    }
    canvas.PointerUp(0, {300, 450});
    // The list has followed the finger exactly, from 650 to 450, with nothing lost to telling a
    // drag from a tap.
    EXPECT_EQ(list.Position(), 200);
    runFrames(5);
    EXPECT_GT(list.Position(), 250);

    // A touch on a moving list only stops it; the row beneath must not take it as a tap.
    tapAt({300, 500});
    const float caught = list.Position();
    runFrames(5);
    EXPECT_EQ(list.Position(), caught);
    EXPECT_TRUE(dialog.Tapped.empty());

    EXPECT_FALSE(canvas.Wheel({10, 10}, 1));
    EXPECT_TRUE(canvas.Wheel({300, 500}, -100));
    runFrames(60);
    // The wheel asks for far more than there is, and the list stops at its end, 2000 - 400.
    EXPECT_EQ(list.Position(), 1600);
    // A list at rest must stop asking for frames.
    EXPECT_FALSE(Scene::Instance().IsAnimating());
    EXPECT_FALSE(canvas.Blocks({300, 250})) << "rows scrolled out of the view";
}

TEST_F(CanvasTest, SlidersAndTogglesReportOnlyThePlayersChanges) {
    std::vector<float> reports;
    // A bare block lets touches through, so both need this to be hit at all.
    Node track = block(200, 50).BlocksTouches();
    Node box = block(200, 50).BlocksTouches();
    // Added before the nodes move into the tree; the references stay good because moving a node
    // leaves its object where it is.
    Slider& slider = track.Object().Add<Slider>(track.Get(), -40.0f, 0.0f, [](float) {});
    Toggle& toggle = box.Object().Add<Toggle>([](bool) {});
    slider.OnChange = [&](float value) { reports.push_back(value); };
    toggle.OnChange = [&](bool isOn) { reports.push_back(isOn ? 1 : 0); };
    show(Scroll(Column(std::move(track), std::move(box), block(200, 2000))));

    // Changes made by code are not reported, and 5 is held to the upper end of the range, 0.
    slider.SetValue(5);
    toggle.SetOn(true);
    EXPECT_EQ(slider.Value(), 0);
    canvas.PointerDown(0, {150, 25});
    // The finger has left the track downwards, yet the slider keeps following it and the list
    // around it does not start to scroll.
    canvas.PointerMove(0, {100, 300});
    canvas.PointerUp(0, {-50, 300});
    tapAt({100, 75});
    // At 150 of 200 the value is -40 + 0.75 x 40 = -10, at 100 it is -20, and left of the track it
    // is held at -40. The toggle was already on, so its tap reports 0.
    EXPECT_EQ(reports, (std::vector<float>{-10, -20, -40, 0}));
}

TEST_F(CanvasTest, PicturesKeepTheirCornersAndFillFromTheLeft) {
    Bitmap framed(30, 30, Red);
    // Fills the middle 10 x 10 pixels with blue, row by row, which leaves a red frame 10 pixels
    // wide.
    for (int i = 0; i < 100; ++i) {
        framed.At(10 + i % 10, 10 + i / 10) = Blue;
    }
    const Sprite sprite = Sprite::Whole(std::make_shared<Texture>(std::move(framed), TextureFilter::Nearest));
    show(PictureNode(sprite).Size(300).Edit<Picture>([](Picture& picture) {
        picture.Slices = Insets(10);
        picture.FillAmount = 0.5f;
    }));
    const Bitmap screen = Application::CaptureScreen();
    EXPECT_EQ(screen.At(5, 150), Red);
    // Had the picture merely been enlarged ten times, the frame would be 100 wide and this pixel
    // red.
    EXPECT_EQ(screen.At(15, 150), Blue);
    EXPECT_EQ(screen.At(145, 295), Red);
    // Past the middle at 150, where the half-filled picture ends and the cleared screen shows.
    EXPECT_EQ(screen.At(155, 150), Black);
}

TEST_F(CanvasTest, OnlyOpaqueSurfacesHideWhatLiesBeneathThem) {
    show(Node().Size(200, 100).Background({.Fill = Color::White}));
    // Lies from (540, 900) to the corner of the screen. Its curve comes in by 20 x (1 - 0.7071) =
    // 5.86 on the diagonal, so the expected area, set in by 7 on each side, stays clear of it.
    canvas.AddLayer(
        Stack(Node().Size(100, 100).Background({.Fill = Color::White, .Radius = 20}).Anchor(Align::End, Align::End)));
    // This layer and the next cover the whole screen but let it shine through, one by its fill and
    // one by its opacity, so neither may add an area.
    show(Node().Size(640, 1000).Background({.Fill = Color::Hex(0x000000, 0.5f)}));
    show(Node().Size(640, 1000).Background({.Fill = Color::White}).Opacity(0.5f));
    canvas.Layout();
    // A rounded box hides what lies within its corners.
    EXPECT_EQ(canvas.OpaqueAreas(), (std::vector<Rect>{{0, 0, 200, 100}, {547, 907, 86, 86}}));
}

// Boxes of every shape the canvas draws, at fractions of a pixel, over a striped backdrop that differs from the cleared
// screen, with text beneath and above them: whatever the opaque ones keep from being shaded must not have shown.
TEST_F(CanvasTest, PixelsThatOpaqueBoxesCoverAreNotShadedAndThePictureStaysTheSame) {
    // A width of 555 in place of 640 puts the edges of boxes between pixels.
    Screen::SetMetrics(555, 1000);
    constexpr std::array<uint32_t, 4> Palette{0x2A9D8F, 0xE9C46A, 0xF4A261, 0x264653};
    Node stripes = Column();
    for (int i = 0; i < 30; ++i) {
        stripes.Add(Stack(LabelNode({.Size = 30}, "Beneath"))
                        .Height(37.7f)
                        .Background({.Fill = Color::Hex(Palette[i % 4], i % 3 == 0 ? 0.6f : 1)}));
    }
    canvas.AddLayer(std::move(stripes));

    const Color border = Color::Hex(0xE76F51);
    const std::array<Surface, 8> looks{
        Surface{.Fill = Color::White},
        {.Fill = Color::Hex(0x8AB17D), .Radius = 12.5f, .Border = 3, .BorderColor = border},
        {.Fill = Color::Hex(0xF4A261), .Radius = 40, .Border = 1.5f, .BorderColor = border.WithAlpha(0.5f)},
        {.Fill = Color::Hex(0xE76F51), .Radius = 8, .Shading = 0.4f, .Lip = 6, .Gloss = 0.3f, .Shadow = 10},
        {.Fill = Color::Hex(0x2A9D8F), .Radius = 20, .Shadow = 4, .SquareTop = true},
        {.Fill = Color::Hex(0x264653, 0.9f), .Radius = 6},
        {.Fill = Color::White, .Radius = 3, .Border = 9, .BorderColor = Color::Hex(0x264653, 0)},
        {.Fill = Color::Hex(0xE9C46A), .Radius = 200, .Lip = 3},
    };
    Node boxes = Container(Flow::Wrap).Gap(7.3f).Padding(5.1f);
    for (int i = 0; i < 48; ++i) {
        // Widths repeat after seven boxes, heights after five, looks after eight and the changes
        // below after six, so that they meet in many combinations.
        Node box = Stack(LabelNode({.Size = 18}, "Above"))
                       .Size(41.3f + 13.7f * static_cast<float>(i % 7), 30.6f + 9.3f * static_cast<float>(i % 5))
                       .Background(looks[i % looks.size()]);
        // Opacity and tint stop just short of solid: treating such a box as opaque would leave a
        // faint difference in the picture. Boxes 8, 20, 32 and 44 get a quarter turn, which keeps
        // their sides straight, and the other turned ones lean by 7 degrees.
        switch (i % 6) {
        case 1: box.Opacity(0.999f); break;
        case 2: box.Rotation(i % 4 == 0 ? 90 : 7); break;
        case 3: box.Tint(Color::White.WithAlpha(0.98f)); break;
        default: break;
        }
        boxes.Add(std::move(box));
    }
    canvas.AddLayer(std::move(boxes));

    // The plain drawing comes first as the reference, and the switch is on again afterwards for
    // the tests that follow.
    canvas.SkipsCoveredPixels = false;
    const Bitmap everyPixelShaded = Application::CaptureScreen();
    EXPECT_EQ(canvas.LastCoveredArea(), 0);
    canvas.SkipsCoveredPixels = true;
    const Bitmap coveredSkipped = Application::CaptureScreen();
    // Two stripes in three are opaque, and the boxes lie over them.
    EXPECT_GT(canvas.LastCoveredArea(), 555 * 1000 * 0.7f);

    int differing = 0;
    for (int y = 0; y < everyPixelShaded.Height; ++y) {
        for (int x = 0; x < everyPixelShaded.Width; ++x) {
            // Counts every difference but reports only the first, since a bad picture could
            // otherwise fill the log with half a million lines.
            if (!(coveredSkipped.At(x, y) == everyPixelShaded.At(x, y)) && differing++ == 0) {
                ADD_FAILURE() << "First difference at " << x << ',' << y;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// Two opaque boxes with words on them and a figure beside them, drawn again as each changes: the kept picture of what
// the boxes cover is laid in wherever what shows on a box is as it was, taken afresh only where it changed once the
// change has stood for two frames, and the picture is always the one drawn with nothing kept.
TEST_F(CanvasTest, AKeptCoverIsDrawnAfreshOnlyWhereWhatShowsOnItChanges) {
    const auto box = [](std::string name, std::string text) {
        return Stack(LabelNode({.Size = 40}, std::move(text)).Named(std::move(name)))
            .Size(300, 120)
            .Background({.Fill = Color::White, .Radius = 10});
    };
    show(Column(box("First", "12"), box("Second", "Still"), LabelNode({.Size = 40}, "7").Named("Beside")));
    const auto drawn = [&] {
        // Kept only on a surface with one sample a pixel.
        const Bitmap kept = Application::CaptureScreen(false);
        // Read before the second drawing, which would replace it with its own figure.
        const int laidIn = canvas.LastLaidInArea();
        canvas.KeepsCoveredPixels = false;
        EXPECT_TRUE(Application::CaptureScreen(false).Pixels == kept.Pixels);
        canvas.KeepsCoveredPixels = true;
        return laidIn;
    };
    // Nothing is laid in at first, because a cover is kept only after it has stood unchanged for a
    // while. The fourth drawing is the first to use it.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(drawn(), 0);
    const int both = drawn();
    const int taken = canvas.KeptCoverTakings();
    // The boxes measure 2 x 300 x 120 = 72,000 pixels, and at least 56,000 must come from the kept
    // picture; the rounded edges are left out.
    EXPECT_GT(both, 2 * 280 * 100);

    struct Step {
        const char* Changed;
        int LaidIn;
    };
    // A change beside the boxes costs nothing. A change on one box leaves only the other, equally
    // large, to be laid in for three frames, and the fourth has both again.
    for (const Step& step : {Step{"Beside", both}, {"First", both / 2}, {"Second", both / 2}}) {
        SCOPED_TRACE(step.Changed);
        find<Label>(step.Changed).SetText("3");
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(drawn(), step.LaidIn);
        EXPECT_EQ(drawn(), both);
    }
    // Once for each box, after its change had stood.
    EXPECT_EQ(canvas.KeptCoverTakings() - taken, 2);
}

TEST_F(CanvasTest, AScrollingDialogOverATexturedMeshIsDrawnAndTapped) {
    // Half the usual size, so one canvas unit is half a pixel and the dialog's 400 units become
    // 200 pixels.
    Screen::SetMetrics(320, 500);
    Camera& camera = Scene::Instance().Create("Camera").Add<Camera>();
    camera.Orthographic = true;
    camera.Position = {0, 0, -10};
    // Green on the left and blue on the right, with nearest filtering to keep the two colours pure
    // up to the seam.
    Bitmap halves(2, 1, Green);
    halves.At(1, 0) = Blue;
    MeshRenderer& ground = Scene::Instance().Create("Ground").Add<MeshRenderer>();
    ground.Mesh = std::make_shared<Mesh>();
    ground.Mesh->Set({.Vertices = {{-9, 9, 0}, {9, 9, 0}, {-9, -9, 0}, {9, -9, 0}},
        .UV = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        .Triangles = {0, 1, 2, 2, 1, 3}});
    ground.Material =
        std::make_shared<Material>("uniform sampler2D uMap; void main() { fragColor = texture(uMap, vUv); }");
    ground.Material->SetTexture("uMap", std::make_shared<Texture>(std::move(halves), TextureFilter::Nearest));
    const ListDialog& dialog = *canvas.AddLayer(Make<ListDialog>()).Get<ListDialog>();

    // Row 12 lies 1200 units down the list, while the view shows the first 400.
    SceneObject& row = *Inspector::Find("ListDialog/Row 12");
    EXPECT_EQ(Inspector::Obstacle(row), "is out of view");
    Inspector::ScrollIntoView(row);
    // Goes in through Input and not straight to the canvas, so the steps below have to carry the
    // touch all the way to the row.
    Input::Press(0, Inspector::TouchPoint(row));
    Input::Release(0, Inspector::TouchPoint(row));
    for (int frame = 0; frame < 20; ++frame) {
        Application::Step();
    }
    EXPECT_EQ(dialog.Tapped, std::vector{12});

    // The view spans (60, 150) to (260, 350), and the tapped row is its last.
    const Bitmap screen = Application::CaptureScreen();
    // Rows are 50 pixels high here, so row 12 spans 300 to 350 and the white row 11 lies just
    // above it. The next two points are a few pixels outside the view, where the mesh must still
    // show.
    EXPECT_EQ(screen.At(230, 325), Red);
    EXPECT_EQ(screen.At(230, 275), White);
    EXPECT_EQ(screen.At(100, 145), Green);
    EXPECT_EQ(screen.At(230, 355), Blue);
    const Rect text = find<Label>("Row 11/Label").TextScreenRect();
    int inkInside = 0;
    int inkOutside = 0;
    // Stays inside row 11, which spans 250 to 300, and counts only fully black pixels. All of them
    // must fall within the rectangle that the label reports for its text.
    for (int y = 252; y < 298; ++y) {
        for (int x = 61; x < 259; ++x) {
            (text.Contains(glm::vec2(x, y)) ? inkInside : inkOutside) += screen.At(x, y) == Black ? 1 : 0;
        }
    }
    EXPECT_GT(inkInside, 200);
    EXPECT_EQ(inkOutside, 0);
    // Each row's box and its text take a draw call of their own, for a program that works out their kind alone; the
    // one program that holds every kind draws them all at once.
    EXPECT_LE(canvas.LastDrawCalls(), 14);
    canvas.FitsProgramsToQuads = false;
    Application::CaptureScreen();
    EXPECT_LE(canvas.LastDrawCalls(), 2);
}

} // namespace
} // namespace Engine
