/*
 * Draws small scenes and compares single pixels, whole pictures and ray hits with what the
 * geometry predicts. The World fixture aims one camera at the origin; show adds a textured mesh
 * with a material of its own, and colorAt projects a world point and captures a new frame to read
 * it. Because drawing is when meshes and textures are taken in, several tests draw, change
 * something and draw again. The scene and some renderer settings are shared by the process, so
 * they are put back after use.
 */
#include "core/util/DataError.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/Scene.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Engine {
namespace {

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255},
    White{255, 255, 255, 255};

// Lies flat and faces up, with the top of its texture at the far edge.
MeshData square(glm::vec3 center, float half) {
    // In this order the cross product of each triangle's edges points along +y. Culling of back
    // faces and the expected normals depend on that.
    return {.Vertices = {center + glm::vec3(-half, 0, half), center + glm::vec3(half, 0, half),
                center + glm::vec3(half, 0, -half), center + glm::vec3(-half, 0, -half)},
        .UV = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        .Triangles = {0, 1, 2, 0, 2, 3}};
}

std::shared_ptr<Texture> textureOf(int width, std::vector<Color32> pixels) {
    // The height follows from the count, so four pixels of width 2 make a 2 by 2 picture, filled
    // row by row from the top. Nearest filtering keeps the colours exact for comparison.
    Bitmap picture(width, static_cast<int>(pixels.size()) / width);
    picture.Pixels = std::move(pixels);
    return std::make_shared<Texture>(std::move(picture), TextureFilter::Nearest);
}

class World : public testing::Test {
protected:
    World() {
        Screen::SetMetrics(120, 200);
        // The camera looks at the origin: 52 / 30 is about tan 60 degrees. The origin thus falls
        // on the middle of the screen, (60, 100).
        camera.Position = {0, 52, -30};
        camera.Pitch = 60;
        camera.OrthographicSize = 30;
    }
    // The scene owns what the test added, the camera included, and would otherwise hand it on to
    // the next test.
    ~World() override { Scene::Instance().Clear(); }

    template <class T>
    T& add() {
        return Scene::Instance().Create("Thing").Add<T>();
    }

    // Each call makes a new mesh and material, so a test can alter one without touching the
    // others. With a null texture the vertex colour alone shows, white by default.
    MeshRenderer& show(const MeshData& lists, std::shared_ptr<Texture> texture) {
        MeshRenderer& renderer = add<MeshRenderer>();
        renderer.Mesh = std::make_shared<Mesh>();
        renderer.Mesh->Set(lists);
        renderer.Material = std::make_shared<Material>(
            "uniform sampler2D uMap; void main() { fragColor = texture(uMap, vUv) * vColor; }");
        renderer.Material->SetTexture("uMap", std::move(texture));
        return renderer;
    }

    Color32 colorAt(glm::vec3 world) const {
        // Converting to integers cuts off the fractions, which gives the pixel that contains the
        // point.
        const glm::ivec3 point = camera.WorldToScreenPoint(world);
        return Application::CaptureScreen().At(point.x, point.y);
    }

    // This initializer runs before the constructor's body, which already sets the camera up.
    Camera& camera = add<Camera>();
};

TEST_F(World, WhatIsDrawnProjectedAndHitAgreesInBothProjections) {
    // Seen from the camera, red lies far left, green far right, blue near left and black near
    // right.
    MeshRenderer& ground = show(square({}, 10), textureOf(2, {Red, Green, Blue, Black}));
    ground.Material->CullBackFaces = true;
    add<MeshCollider>().Mesh = ground.Mesh;
    camera.Background = Color::White;

    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        camera.Orthographic = orthographic;
        EXPECT_EQ(colorAt({-9, 0, 9}), Red);
        EXPECT_EQ(colorAt({9, 0, 9}), Green);
        EXPECT_EQ(colorAt({-9, 0, -9}), Blue);
        EXPECT_EQ(colorAt({11, 0, 0}), Color::White.ToBytes());

        const glm::vec3 farRight{7, 0, 4};
        const glm::vec3 onScreen = camera.WorldToScreenPoint(farRight);
        // Screen y grows downwards, so a point to the right and farther away has x above 60 and y
        // below 100.
        EXPECT_GT(onScreen.x, 60);
        EXPECT_LT(onScreen.y, 100);
        // The way back needs the depth in onScreen.z as well as the pixel.
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), farRight), 0.01f);
        const auto hit = MeshCollider::Raycast(camera.ScreenPointToRay(onScreen));
        ASSERT_TRUE(hit);
        EXPECT_LT(glm::distance(hit->Point, farRight), 0.01f);
        EXPECT_FALSE(MeshCollider::Raycast(camera.ViewportPointToRay({0.5f, 0})));
    }
}

TEST_F(World, ARayStopsAtTheNearestEnabledColliderEvenOnASeam) {
    std::vector<MeshCollider*> floors;
    // The nearest floor is neither the first nor the last added, so taking either end of the list
    // would fail.
    for (const float height : {0, 6, 3}) {
        floors.push_back(&add<MeshCollider>());
        floors.back()->Mesh = show(square({0, height, 0}, 5), nullptr).Mesh;
    }
    // The ray passes through x = z = 0, on the diagonal that both triangles of a square share.
    // From height 10 it meets the floor at 6 first; with that one off, the floor at 3 is 7 away.
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    EXPECT_EQ(MeshCollider::Raycast(down).value().Collider, floors[1]);
    floors[1]->SetActive(false);
    EXPECT_FLOAT_EQ(MeshCollider::Raycast(down).value().Distance, 7);
    EXPECT_FALSE(MeshCollider::Raycast({{0, 10, 0}, {0, 1, 0}}));
}

TEST_F(World, DepthHidesBlendedThingsStackFarToNearAndOrderOverrules) {
    // The upper square is added first, so red has to win by depth and not by coming last.
    show(square({0, 1, 0}, 10), textureOf(1, {Red}));
    show(square({}, 10), textureOf(1, {Green}));
    EXPECT_EQ(colorAt({}), Red);

    // Veils write no depth, so what shows where they overlap depends on the order in which they
    // are drawn.
    const auto veil = [&](float height, Color32 color) -> Material& {
        Material& material = *show(square({0, height, 0}, 10), textureOf(1, {color})).Material;
        material.Blend = BlendMode::Alpha;
        material.DepthWrite = false;
        return material;
    };
    // The higher veil is added first but must be drawn last. Its alpha of 128 leaves 127 of the
    // green below and adds 128 of blue.
    veil(3, {0, 0, 255, 128});
    Material& lower = veil(2, Green);
    EXPECT_EQ(colorAt({}), (Color32{0, 127, 128, 255}));
    // A higher Order comes later whatever the distance, so the opaque green now covers the blue.
    lower.Order = 1;
    EXPECT_EQ(colorAt({}), Green);
}

TEST_F(World, ChangesAfterADrawReachTheNextOne) {
    const auto texture = textureOf(2, {Red, Red});
    Mesh& mesh = *show(square({}, 10), texture).Mesh;
    // This draw makes the renderer take in the mesh and the texture, so the changes that follow
    // must reach copies already in use.
    EXPECT_EQ(colorAt({5, 0, 0}), Red);

    texture->SetRegion(1, 0, Bitmap(1, 1, Color::White.ToBytes()));
    // The mesh now spans z from 5 to 25, which leaves the black background at z = 0. At (5, 0, 15)
    // the right-hand texel, now white, times blue gives blue; the old red texel would have given
    // black.
    MeshData tinted = square({0, 0, 15}, 10);
    tinted.Colors.assign(4, Color::From(Blue));
    mesh.Set(tinted);
    mesh.RecalculateNormals();
    EXPECT_EQ(colorAt({5, 0, 0}), Black);
    EXPECT_EQ(colorAt({5, 0, 15}), Blue);
    EXPECT_THAT(mesh.Normals(), testing::AllOf(testing::SizeIs(4), testing::Each(glm::vec3(0, 1, 0))));
    // Four vertices allow indices 0 to 3, so 4 must be refused.
    tinted.Triangles.back() = 4;
    EXPECT_THROW(mesh.Set(tinted), std::invalid_argument);
    EXPECT_THROW(texture->SetRegion(2, 0, Bitmap(1, 1)), std::out_of_range);
}

// Materials of the same source draw with one program, whose uniforms each must find as it left them, or unset.
TEST_F(World, MaterialsOfOneSourceDrawEachWithItsOwnSettings) {
    const std::string source = "uniform vec4 uTint; uniform float uShade; void main() { fragColor = vec4(uTint.rgb "
                               "* (1.0 - uShade), 1.0); }";
    struct Case {
        float X;
        std::optional<glm::vec4> Tint;
        std::optional<float> Shade;
        Color32 Shown;
    };
    // An unset uniform counts as zero: without a tint the square is black, and without a shade the
    // tint shows in full. The second square would turn red if it inherited the first one's tint.
    const Case cases[] = {
        {-20, glm::vec4(1, 0, 0, 1), 0.0f, Red},
        {-7, std::nullopt, std::nullopt, Black},
        {6, glm::vec4(0, 1, 0, 1), std::nullopt, Green},
        {19, glm::vec4(0, 0, 1, 1), 1.0f, Black},
    };
    camera.Orthographic = true;
    camera.OrthographicSize = 40;
    camera.Background = Color::White;
    int order = 0;
    for (const Case& each : cases) {
        MeshRenderer& renderer = add<MeshRenderer>();
        renderer.Mesh = std::make_shared<Mesh>();
        renderer.Mesh->Set(square({each.X, 0, 0}, 5));
        renderer.Material = std::make_shared<Material>(source);
        // A fixed order makes the settings follow one another as in the table.
        renderer.Material->Order = order++;
        if (each.Tint)
            renderer.Material->SetVector("uTint", *each.Tint);
        if (each.Shade)
            renderer.Material->SetFloat("uShade", *each.Shade);
    }
    // The squares reach from x = -25 to 24, which calls for a wide screen.
    Screen::SetMetrics(400, 200);
    // In the second frame the program starts with what the last square left behind, a blue tint
    // and a shade of 1.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const Bitmap shot = Application::CaptureScreen();
        for (const Case& each : cases) {
            SCOPED_TRACE(each.X);
            const glm::ivec3 point = camera.WorldToScreenPoint({each.X, 0, 0});
            EXPECT_EQ(shot.At(point.x, point.y), each.Shown);
        }
    }
}

// A material is readied in the frames before it shows, in the states that those frames draw it in, and so is each kind
// of quad of the canvas. Nothing of that may show in them: in a frame that keeps its still things, nor in one drawn
// whole.
TEST_F(World, MaterialsReadiedAheadChangeNoPixelOfTheFramesThatFollow) {
    MeshRenderer& land = show(square({}, 10), textureOf(2, {Red, Green, Blue, White}));
    land.Material->Still = true;
    MeshRenderer& water = show(square({0, 0.5f, 6}, 6), textureOf(1, {Blue}));
    MeshRenderer& veil = show(square({-4, 1, -4}, 4), textureOf(1, {{0, 0, 128, 128}}));
    veil.Material->Blend = BlendMode::Alpha;
    veil.Material->DepthWrite = false;
    MeshRenderer& sky = show(square({}, 100), textureOf(1, {Green}));
    sky.Material->OnlyWhereEmpty = true;
    camera.Background = Color::White;
    const auto point = std::make_shared<Mesh>();
    // All three corners are the same point, so the triangle has no area and covers no pixel.
    point->Set({.Vertices{3, glm::vec3(0, 0.5f, 0)}, .UV{3, glm::vec2(0.5f)}, .Triangles = {0, 1, 2}});

    // A smoothed surface keeps nothing.
    for (const bool keeping : {true, false}) {
        SCOPED_TRACE(keeping);
        Renderer::KeepsStillThings = keeping;
        // The picture to compare with is taken before anything is readied.
        const Bitmap unready = Application::CaptureScreen(/*smoothEdges=*/!keeping);
        for (const MeshRenderer* each : {&land, &water, &veil, &sky})
            Renderer::Prepare(each->Material, point);
        Canvas::Instance().Prepare({land.Material->GetTexture("uMap")});
        // Four materials and six kinds of quad, one per frame, make 10; the copy of the kept
        // picture brings it to 11.
        int frames = 0;
        do {
            const Bitmap shot = Application::CaptureScreen(/*smoothEdges=*/!keeping);
            ++frames;
            // The loop below indexes both pictures by one count, so unequal sizes have to end the
            // test here.
            ASSERT_EQ(shot.Pixels.size(), unready.Pixels.size());
            size_t differing = 0;
            for (size_t pixel = 0; pixel < shot.Pixels.size(); ++pixel)
                differing += shot.Pixels[pixel] != unready.Pixels[pixel];
            EXPECT_EQ(differing, 0);
        } while (Renderer::IsPreparing());
        // With the copy of the kept picture in a frame of its own, and six for the canvas's kinds of quad.
        EXPECT_EQ(frames, keeping ? 11 : 10);
    }
    // The setting outlives the test, so its usual value is restored.
    Renderer::KeepsStillThings = true;
}

TEST_F(World, OnceDrawnAMeshKeepsOnlyWhatRaysNeedAndDrawsTheSame) {
    MeshData blue = square({}, 5);
    blue.Colors.assign(4, Color::From(Blue));
    MeshRenderer& drawnOnly = show(blue, nullptr);
    // This mesh is meant for drawing alone, so after the first draw it may drop all its lists.
    // Normals are therefore worked out beforehand.
    drawnOnly.Mesh = std::make_shared<Mesh>("Drawn", Mesh::Use::Drawn);
    drawnOnly.Mesh->Set(blue);
    drawnOnly.Mesh->RecalculateNormals();
    // Its colour and its picture both come from the lists that it drops.
    MeshData tinted = square({0, 0, 20}, 5);
    tinted.Colors.assign(4, Color::From(Red));
    // The far half is white and the near half green. Times the red vertex colour that gives red at
    // z = 22 and black at z = 18, so losing either the colours or the picture would show.
    MeshRenderer& ground = show(tinted, textureOf(2, {White, White, Green, Green}));
    ground.Mesh->RecalculateNormals();
    add<MeshCollider>().Mesh = ground.Mesh;

    // The second pass draws after the lists are gone.
    for (int draw = 0; draw < 2; ++draw) {
        EXPECT_EQ(colorAt({}), Blue);
        EXPECT_EQ(colorAt({0, 0, 22}), Red);
        EXPECT_EQ(colorAt({0, 0, 18}), Black);
    }
    EXPECT_TRUE(drawnOnly.Mesh->Data().Vertices.empty());
    EXPECT_TRUE(drawnOnly.Mesh->Data().Colors.empty());
    EXPECT_EQ(drawnOnly.Mesh->TriangleCount(), 2);
    EXPECT_THROW(drawnOnly.Mesh->Raycast({{0, 10, 0}, {0, -1, 0}}), std::logic_error);
    EXPECT_THROW(drawnOnly.Mesh->RecalculateNormals(), std::logic_error);

    // A mesh that rays may hit keeps its positions and indices, and the ray below still finds it
    // 10 away. Without the other lists it can't work out normals again.
    const MeshData& kept = ground.Mesh->Data();
    EXPECT_EQ(kept.Vertices.size(), 4);
    EXPECT_EQ(kept.Triangles.size(), 6);
    EXPECT_TRUE(kept.Colors.empty() && kept.UV.empty() && kept.UV2.empty());
    EXPECT_THROW(ground.Mesh->RecalculateNormals(), std::logic_error);
    EXPECT_FLOAT_EQ(MeshCollider::Raycast({{0, 10, 20}, {0, -1, 0}}).value().Distance, 10);

    // Setting new lists starts over, and without colours the square is white again.
    drawnOnly.Mesh->Set(square({}, 5));
    EXPECT_EQ(colorAt({}), Color::White.ToBytes());
}

TEST_F(World, HiddenAreasStayUntouchedAndABackgroundFillsOnlyWhatIsLeft) {
    show(square({}, 10), textureOf(1, {Red}));
    // The background lies at the same height as the ground and covers far more, so without
    // OnlyWhereEmpty the two would compete for the same pixels.
    Material& background = *show(square({}, 100), textureOf(1, {Green})).Material;
    background.OnlyWhereEmpty = true;
    Material& overlay = *show(square({-5, 0, 5}, 3), textureOf(1, {Blue})).Material;
    overlay.DepthTest = overlay.DepthWrite = false;
    overlay.Order = 1;
    camera.Background = Color::White;

    // A square of 6 by 6 pixels with the projected point in its middle.
    const auto around = [&](glm::vec3 world) {
        const glm::vec3 point = camera.WorldToScreenPoint(world);
        return Rect{point.x - 3, point.y - 3, 6, 6};
    };
    // One point each for the ground, the overlay and the background; the last lies beyond the
    // ground's far edge at z = 10.
    const glm::vec3 hiddenGround{5, 0, -5}, hiddenOverlay{-5, 0, 5}, hiddenBackground{0, 0, 16};
    const Rect hidden[] = {around(hiddenGround), around(hiddenOverlay), around(hiddenBackground)};
    RenderTarget target(120, 200);
    target.Bind();
    // The ratio 0.6 is the target's 120 / 200, so points projected for the screen fit the target
    // too.
    Renderer::DrawAll(camera, 0.6f, hidden);
    const Bitmap drawn = target.ReadPixels();
    const auto at = [&](glm::vec3 world) {
        const glm::ivec3 point = camera.WorldToScreenPoint(world);
        EXPECT_TRUE(Rect(0, 0, 120, 200).Contains(point)) << point.x << "," << point.y;
        return drawn.At(point.x, point.y);
    };
    for (const glm::vec3& world : {hiddenGround, hiddenOverlay, hiddenBackground})
        EXPECT_EQ(at(world), Color::White.ToBytes());
    // Outside the hidden areas each kind shows as usual: (-7.5, 0, 2.5) is inside the overlay, and
    // z = -13 is past the ground's near edge at -10.
    EXPECT_EQ(at({5, 0, 5}), Red);
    EXPECT_EQ(at({-7.5f, 0, 2.5f}), Blue);
    EXPECT_EQ(at({0, 0, -13}), Green);
}

TEST_F(World, OnlyWhatIsInViewAndOnTheLayerIsDrawn) {
    show(square({}, 5), nullptr);
    // The position cancels the offset of the vertices, so this square is in view. Testing the
    // mesh's own coordinates without the position would lose it.
    show(square({300, 0, 0}, 5), nullptr).Position = {-300, 0, 0};
    show(square({300, 0, 0}, 5), nullptr);
    // This one is behind the camera, which stands at (0, 52, -30) and looks down and forward.
    show(square({0, 80, -60}, 5), nullptr);
    show(square({}, 5), nullptr).Layer = 1;
    show(square({}, 5), nullptr).SetActive(false);

    RenderTarget target(8, 8);
    target.Bind();
    // The first two squares count; the others are off to the side, behind the camera, on another
    // layer or inactive.
    EXPECT_EQ(Renderer::DrawAll(camera, 1), 2);
}

TEST_F(World, SpritesAndLabelsStandUprightOverMeshes) {
    // This mesh lies between the camera and the origin, so depth alone would hide the sprite and
    // the label.
    show(square({0, 20, 0}, 100), textureOf(1, {Blue}));
    WorldSprite& sprite = add<WorldSprite>();
    // The rectangle picks the right-hand column, red above green, and leaves out the black one.
    sprite.Sprite = {.Texture = textureOf(2, {Black, Red, Black, Green}), .PixelRect = {1, 0, 1, 2}};
    sprite.Height = 10;
    // Height 10 times scale 2 reaches 10 up and down from the centre, so 9 is still inside. The
    // picture is half as wide as it is tall, so x = 6 is just outside.
    sprite.Scale = glm::vec3(2);
    EXPECT_EQ(colorAt(camera.Up() * 9.0f), Red);
    EXPECT_EQ(colorAt(camera.Up() * -9.0f), Green);
    EXPECT_EQ(colorAt({6, 0, 0}), Blue);
    sprite.SetActive(false);

    Fonts::SetFile(Font::Title, "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf");
    WorldLabel& label = add<WorldLabel>();
    label.Height = 20;
    label.Tint = Color::From(Green);
    // Counts pure green pixels, which leaves out the blended edges of the letters.
    const auto inkOf = [&](const char* text) {
        label.Text = text;
        return std::ranges::count(camera.Render(240, 400).Pixels, Green);
    };
    const auto one = inkOf("8");
    EXPECT_GT(one, 100);
    // Two digits must cover about twice the area of one, give or take a quarter of a digit.
    EXPECT_NEAR(inkOf("88"), 2 * one, one / 4);
    EXPECT_EQ(inkOf(""), 0);
}

// A picture taken in ahead of its draw, in steps over frames, shows the same as one taken in whole by the draw, down to
// its mip chain; and a texture that takes over another's picture shows it wherever that picture had got to.
TEST_F(World, APictureTakenInStepByStepDrawsTheSameAsOneTakenInWhole) {
    Bitmap noise(301, 157);
    // A fixed seed gives the same noise in each run, and unsigned overflow simply wraps. The |
    // 0x30 keeps alpha at 48 or more, so no pixel is fully transparent.
    uint32_t seed = 7;
    for (Color32& pixel : noise.Pixels) {
        seed = seed * 1664525 + 1013904223;
        pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8),
            static_cast<uint8_t>(seed >> 4 | 0x30)};
    }
    // Shrunk about sevenfold, so that the draw samples the mip chain.
    Material& material = *show(square({}, 10), nullptr).Material;
    const auto drawnWith = [&](std::shared_ptr<Texture> texture) {
        material.SetTexture("uMap", std::move(texture));
        return camera.Render(120, 200).Pixels;
    };
    // No step is taken beforehand here, so the draw takes in the whole picture itself.
    const auto whole = drawnWith(std::make_shared<Texture>(noise, TextureFilter::Mipmapped));

    for (int steps : {1, 2, 3}) {
        const auto texture = std::make_shared<Texture>(noise, TextureFilter::Mipmapped);
        // The first two steps report work done and a third finds nothing left. After a single step
        // the draw has to finish the rest.
        for (int step = 0; step < steps; ++step)
            EXPECT_EQ(texture->TakeInStep(), step < 2) << steps;
        EXPECT_TRUE(drawnWith(texture) == whole) << steps;
        EXPECT_FALSE(texture->TakeInStep());
    }

    const auto kept = std::make_shared<Texture>(Bitmap(1, 1, Red), TextureFilter::Mipmapped);
    // Shows that the red pixel looks different from the noise; otherwise the comparisons below
    // would prove nothing.
    EXPECT_FALSE(drawnWith(kept) == whole);
    for (int steps : {0, 1, 2}) {
        // The source is taken over untouched, half taken in and complete, and it is gone after
        // each pass while kept goes on.
        Texture loaded(noise, TextureFilter::Mipmapped);
        for (int step = 0; step < steps; ++step)
            loaded.TakeInStep();
        kept->TakeOver(loaded);
        EXPECT_TRUE(drawnWith(kept) == whole) << steps;
        // Back to red, so that the next pass can't succeed with the picture left by this one.
        kept->SetPixels(Bitmap(1, 1, Red));
    }
}

TEST(Bitmap, SurvivesAPngFileAndRefusesAnythingElse) {
    Bitmap picture(3, 2, Blue);
    // One odd pixel in a corner reveals a picture that comes back mirrored or turned.
    picture.At(2, 0) = Red;
    const std::string file = picture.EncodePng();
    EXPECT_EQ(Bitmap::Decode(file).Pixels, picture.Pixels);
    // Empty input, text and a file cut in half must all end in DataError, not in a partly filled
    // picture.
    for (const std::string& bytes : {std::string(), std::string("<html>"), file.substr(0, file.size() / 2)})
        EXPECT_THROW(Bitmap::Decode(bytes), DataError);
}

} // namespace
} // namespace Engine
