#include "core/state/GameEvents.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/render/KeptPicture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainEntity.h"
#include "support/game/Sandbox.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/InfoToast.h"
#include "view/world/TerrainCell.h"
#include "view/world/TerrainViewManager.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// The frame as the window draws it on a software renderer, with the land laid in from its kept picture, and then
// with every renderer drawing afresh.
struct Frames {
    Bitmap Layered, Whole;
};

Frames drawBothWays() {
    Canvas& canvas = Canvas::Instance();
    Renderer::KeepsStillThings = canvas.KeepsCoveredPixels = true;
    Frames frames{.Layered = Application::CaptureScreen(false)};
    Renderer::KeepsStillThings = canvas.KeepsCoveredPixels = false;
    frames.Whole = Application::CaptureScreen(false);
    Renderer::KeepsStillThings = canvas.KeepsCoveredPixels = true;
    return frames;
}

// How many pixels differ, to tell a slip from a picture gone wrong.
size_t differences(const Bitmap& one, const Bitmap& other) {
    size_t count = 0;
    for (size_t pixel = 0; pixel < one.Pixels.size(); ++pixel)
        count += !(one.Pixels[pixel] == other.Pixels[pixel]);
    return count;
}

int keptDrawings() {
    return Renderer::StillThings().DrawnCount();
}

TerrainCell& baseCell() {
    const TerrainEntity& base = *EntityManager::Instance().TryGetOldestOwnedBaseLocation();
    return *TerrainViewManager::Instance->GetTerrainAt(base.X, base.Y);
}

void turnToWater(TerrainCell& cell) {
    cell.TerrainEntity->TerrainType = TerrainTypes::Water;
    EventManager::Instance().Raise(TerrainChangedEvent{.TerrainEntity = cell.TerrainEntity});
}

// A film whose colour moves with the clock over the tiles around the base, blended between the fog's shades and the
// sprites; or a still veil, far wider than the view, over the sprites.
MeshRenderer& addFilm(bool still, float reach) {
    const glm::vec3 middle = baseCell().Position + glm::vec3(0, 0.05f, 0);
    auto mesh = std::make_shared<Mesh>("Film", Mesh::Use::Drawn);
    mesh->Set({.Vertices = {middle + glm::vec3(-reach, 0, -reach), middle + glm::vec3(reach, 0, -reach),
                   middle + glm::vec3(reach, 0, reach), middle + glm::vec3(-reach, 0, reach)},
        .Triangles = {0, 1, 2, 0, 2, 3}});
    auto film = std::make_shared<Material>(still ? R"(
void main() {
    fragColor = vec4(0.1, 0.3, 0.5, 1.0) * (0.2 + 0.1 * sin(vWorld.x * 0.3));
}
)"
                                                 : R"(
void main() {
    float alpha = 0.35 + 0.25 * sin(uTime * 3.0 + vWorld.x * 0.2);
    fragColor = vec4(vec3(0.9, 0.35, 0.1) * alpha, alpha);
}
)");
    film->Blend = BlendMode::Alpha;
    film->DepthTest = film->DepthWrite = false;
    film->Still = still;
    film->Order = TerrainViewManager::Instance->Materials().Foreground->Order + (still ? 1 : -1);
    auto& renderer = TerrainViewManager::Instance->Object().CreateChild("Film").Add<MeshRenderer>();
    renderer.Mesh = mesh;
    renderer.Material = film;
    return renderer;
}

using StillLand = testing::TestWithParam<int>;

// Each step moves the water, the fog and the shades on, and some change the interface, the island or the view as well.
// Only those that change what stands still or the view draw the kept picture again, once the change has stood for a
// frame: the first frame after one is drawn whole. Only those that change what shows on an opaque box of the interface
// take its covered pixels afresh, once the change has stood for two frames: the figures and the toast lie over the map.
TEST_P(StillLand, LooksAsAWholeFrameDoesWhateverMovesOverIt) {
    Sandbox game(Sandbox::Tutorial::Skipped, 540, GetParam());
    UIManager& ui = *UIManager::Instance;
    MeshRenderer* film = nullptr;
    struct Step {
        std::string Name;
        std::function<void()> Act;
        bool ChangesWhatStandsStill;
        bool ChangesACover;
    };
    const Step steps[] = {
        {"still", [&] { game.Driver.Frames(6); }, false, false},
        {"a changing figure",
            [&] {
                Sandbox::Hold("Wood", Sandbox::Held("Wood") + 7);
                game.Driver.Frames(2);
            },
            false, false},
        {"a toast coming in",
            [&] {
                ui.InfoToast->AddToast("Title", "A toast over the island");
                game.Driver.Frames(5);
            },
            false, false},
        {"a toast that stands", [&] { game.Driver.Frames(40); }, false, false},
        {"a window easing in",
            [&] {
                ui.ShowBuildMenu();
                game.Driver.Frames(3);
            },
            false, true},
        {"a window that stands",
            [&] {
                game.Driver.Frames(30);
                for (int frame = 0; frame < 3; ++frame)
                    Application::CaptureScreen(false);
                game.Driver.Frames(1);
            },
            false, false},
        {"the map again", [&] { game.Driver.Back(); }, false, true},
        {"a building put up",
            [&] {
                Sandbox::Place("House1");
                game.Driver.Frames(1);
            },
            true, false},
        {"a moving sprite over the still ones",
            [&] {
                const TerrainEntity& base = *baseCell().TerrainEntity;
                EventManager::Instance().Raise(
                    TerrainLootSpawnEvent{.X = base.X, .Y = base.Y, .ResourceID = "Wood", .Count = 5});
                game.Driver.Frames(3);
            },
            false, false},
        {"a moving film under the still sprites",
            [&] {
                film = &addFilm(false, 24);
                game.Driver.Frames(1);
            },
            true, false},
        {"the film moved",
            [&] {
                film->Position += glm::vec3(20, 0, -20);
                game.Driver.Frames(1);
            },
            true, false},
        {"a still veil over everything",
            [&] {
                addFilm(true, 1000);
                game.Driver.Frames(1);
            },
            true, false},
        {"a zombie wading",
            [&] {
                turnToWater(Sandbox::PlaceEnemy("Zombie1", 5));
                game.Driver.Frames(1);
            },
            true, false},
        {"a tile turned to water",
            [&] {
                turnToWater(Sandbox::FreeCell());
                game.Driver.Frames(1);
            },
            true, false},
        {"the camera moved",
            [&] {
                game.Driver.Drag({270, 600}, {200, 420});
            },
            true, false},
    };
    for (int frame = 0; frame < 3; ++frame)
        drawBothWays();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Act();
        const int before = keptDrawings();
        const int interfaceBefore = Canvas::Instance().KeptCoverTakings();
        const Frames frames = drawBothWays();
        EXPECT_EQ(differences(frames.Layered, frames.Whole), 0u);
        EXPECT_EQ(keptDrawings(), before);
        EXPECT_EQ(Canvas::Instance().KeptCoverTakings(), interfaceBefore);
        for (const auto& [still, covers] : {std::pair{1, 0}, {0, 1}}) {
            const int again = keptDrawings(), interfaceAgain = Canvas::Instance().KeptCoverTakings();
            EXPECT_EQ(differences(Application::CaptureScreen(false), frames.Whole), 0u);
            EXPECT_EQ(keptDrawings() - again, step.ChangesWhatStandsStill ? still : 0);
            EXPECT_EQ(Canvas::Instance().KeptCoverTakings() - interfaceAgain, step.ChangesACover ? covers : 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, StillLand, testing::Values(960, 1200));

} // namespace
} // namespace Game
