#include "core/state/GameEvents.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/render/KeptPicture.h"
#include "engine/render/Renderer.h"
#include "model/world/TerrainEntity.h"
#include "support/game/Sandbox.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/InfoToast.h"
#include "view/world/TerrainCell.h"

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

using StillLand = testing::TestWithParam<int>;

// Each step moves the water and the fog on, and some change the interface, the island or the view as well; only the
// last two draw the land again, and only those that change what shows on an opaque box of the interface take its
// covered pixels afresh, once the change has stood for two frames: the figures and the toast lie over the map.
TEST_P(StillLand, LooksAsAWholeFrameDoesWhateverMovesOverIt) {
    Sandbox game(Sandbox::Tutorial::Skipped, 540, GetParam());
    UIManager& ui = *UIManager::Instance;
    struct Step {
        std::string Name;
        std::function<void()> Act;
        bool ChangesTheLand;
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
        {"a tile turned to water",
            [&] {
                TerrainEntity& tile = *Sandbox::FreeCell().TerrainEntity;
                tile.TerrainType = TerrainTypes::Water;
                EventManager::Instance().Raise(TerrainChangedEvent{.TerrainEntity = &tile});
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
        EXPECT_EQ(Canvas::Instance().KeptCoverTakings(), interfaceBefore);
        EXPECT_EQ(keptDrawings() - before, step.ChangesTheLand ? 1 : 0);
        EXPECT_EQ(differences(frames.Layered, frames.Whole), 0u);
        const int again = keptDrawings(), interfaceAgain = Canvas::Instance().KeptCoverTakings();
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_TRUE(Application::CaptureScreen(false).Pixels == frames.Layered.Pixels);
        EXPECT_EQ(keptDrawings(), again);
        EXPECT_EQ(Canvas::Instance().KeptCoverTakings() - interfaceAgain, step.ChangesACover ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, StillLand, testing::Values(960, 1200));

} // namespace
} // namespace Game
