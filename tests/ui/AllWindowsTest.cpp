#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspector.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/game/WindowTable.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/Window.h"
#include "ui/shell/theme/Theme.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace Game {
namespace {

// Rounding and a letter's side bearing.
constexpr float Slack = 2;

bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.X + a.Width, b.X + b.Width) - std::max(a.X, b.X) > Slack &&
           std::min(a.Y + a.Height, b.Y + b.Height) - std::max(a.Y, b.Y) > Slack;
}

bool isOnScreen(const Rect& rect) {
    return rect.X > -Slack && rect.Y > -Slack && rect.X + rect.Width < Screen::Size().x + Slack &&
           rect.Y + rect.Height < Screen::Size().y + Slack;
}

void expectSound(const SceneObject& window) {
    std::vector<InspectedObject> texts;
    for (const InspectedObject& each : Inspector::VisibleObjects()) {
        if (!each.Object->IsWithin(window))
            continue;
        EXPECT_FALSE(each.IsTextClipped) << each.Path << ": " << each.Text;
        EXPECT_FALSE(each.LacksSprite) << each.Path;
        EXPECT_EQ(each.Text.find("[loc:"), std::string::npos) << each.Path << ": " << each.Text;
        EXPECT_EQ(each.Text.find('{'), std::string::npos) << each.Path << ": " << each.Text;
        EXPECT_TRUE(!each.IsButton || each.IsInScrollView || isOnScreen(each.Rect)) << each.Path;
        if (each.Text.empty())
            continue;
        for (const InspectedObject& other : texts)
            EXPECT_FALSE(overlap(each.TextRect, other.TextRect)) << each.Text << " lies over " << other.Text;
        texts.push_back(each);
    }
    // However long, a title keeps clear of the close button beside it.
    for (const InspectedObject& button : Inspector::VisibleObjects()) {
        if (!button.Object->IsWithin(window) || !button.Path.ends_with("/CloseButton"))
            continue;
        for (const InspectedObject& text : texts) {
            const bool isBeside =
                text.Rect.Y < button.Rect.Y + button.Rect.Height && button.Rect.Y < text.Rect.Y + text.Rect.Height;
            if (isBeside && !text.IsInScrollView && text.Rect.X < button.Rect.X) {
                EXPECT_LE(text.Rect.X + text.Rect.Width + Theme::Gap * Canvas::Scale(), button.Rect.X) << text.Text;
            }
        }
    }
}

std::string windowName(const WindowCase& window) {
    return window.Name.substr(0, window.Name.find('#'));
}

using AllWindows = testing::TestWithParam<int>;

// Set OSTREL_SHOTS to a folder to keep a picture of each window.
TEST_P(AllWindows, OpenWithNothingClippedOverlappingOrMissing) {
    Sandbox game(Sandbox::Tutorial::Skipped, 540, GetParam());
    for (const WindowCase& window : EveryWindow(game)) {
        SCOPED_TRACE(window.Name);
        const std::string name = window.Name.substr(0, window.Name.find('#'));
        window.Open();
        if (!window.Button.empty())
            game.Driver.Tap(window.Button);
        game.Driver.Wait(name);
        game.Driver.Frames(40);
        expectSound(*Inspector::Find(name));
        if (const char* folder = std::getenv("OSTREL_SHOTS"))
            game.Driver.Shot(std::string(folder) + "/" + window.Name + "-" + std::to_string(GetParam()) + ".png");
        CloseEveryWindow(game);
    }
}

// Opens every window and draws it with one of the canvas's shortcuts turned off and then on, which must not change a
// pixel of the map, the bar or any window over them. Checks what the shortcut saved with the canvas as it was drawn.
void expectTheSameLookWithout(
    int height, bool Canvas::*shortcut, const std::function<void(const Canvas&)>& expectSaving) {
    Sandbox game(Sandbox::Tutorial::Skipped, 540, height);
    for (const WindowCase& window : EveryWindow(game)) {
        SCOPED_TRACE(window.Name);
        window.Open();
        if (!window.Button.empty())
            game.Driver.Tap(window.Button);
        game.Driver.Wait(windowName(window));
        game.Driver.Frames(40);
        Canvas& canvas = Canvas::Instance();
        canvas.*shortcut = false;
        const Bitmap without = Application::CaptureScreen();
        canvas.*shortcut = true;
        const Bitmap with = Application::CaptureScreen();
        expectSaving(canvas);
        EXPECT_TRUE(with.Pixels == without.Pixels);
        CloseEveryWindow(game);
    }
}

TEST_P(AllWindows, LookTheSameWithEveryCoveredPixelShaded) {
    expectTheSameLookWithout(
        GetParam(), &Canvas::SkipsCoveredPixels, [](const Canvas& canvas) { EXPECT_GT(canvas.LastCoveredArea(), 0); });
}

// Each kind of quad is drawn by a program of its own rather than by the one that holds all three.
TEST_P(AllWindows, LookTheSameDrawnByTheProgramForAllKindsOfQuad) {
    expectTheSameLookWithout(GetParam(), &Canvas::FitsProgramsToQuads,
        [](const Canvas& canvas) { EXPECT_GE(canvas.LastProgramsUsed(), 2); });
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, AllWindows, testing::Values(960, 1200));

TEST(EveryWindow, IsOpenedByTheTable) {
    Sandbox game;
    std::set<std::string> opened;
    for (const WindowCase& window : EveryWindow(game))
        opened.insert(windowName(window));
    for (const UIManager::WindowEntry& window : UIManager::Instance->Windows())
        if (window.Use == UIManager::WindowUse::Opened) {
            EXPECT_TRUE(opened.contains(std::string(window.Name))) << window.Name << " is missing from the table";
        }
}

// Each frame waits for the replies to the last, so a server's answer has come well within this.
constexpr int RepliesArrived = 40;

// Each window opens over the one it opens from, and the back key takes away that window alone.
TEST(EveryWindow, AnswersTheBackKeyOnTopAndAlone) {
    Sandbox game;
    for (const WindowCase& window : EveryWindow(game)) {
        SCOPED_TRACE(window.Name);
        const std::string name = windowName(window);
        window.Open();
        if (!window.Button.empty())
            game.Driver.Tap(window.Button);
        game.Driver.Wait(name);
        const std::vector<Window*> before = Window::Open();
        Window* top = Window::Top();
        // The map's bar is no window, and no window may lie over it.
        const SceneObject& shown = *Inspector::Find(name);
        const SceneObject* expected = shown.Get<Window>() ? &shown : nullptr;
        EXPECT_EQ(top ? &top->Object() : nullptr, expected) << "on top: " << (top ? top->Object().Path() : "nothing");

        Input::PressBackKey();
        if (window.AfterBack == Stays) {
            // Long enough for a request that the key might have sent to be answered.
            game.Driver.Frames(RepliesArrived);
            EXPECT_TRUE(Sandbox::IsShown(name));
            EXPECT_EQ(Window::Top(), top);
            EXPECT_EQ(Window::Open(), before);
            EXPECT_FALSE(UIManager::Instance->WaitingForServerSpinner->IsActive());
        } else {
            // Some fade out first.
            EXPECT_TRUE(game.Driver.RunUntil([top] { return !top || !top->IsActive(); }));
            for (const Window* below : before) {
                EXPECT_TRUE(below == top || below->IsActive()) << below->Object().Path() << " went too";
            }
            EXPECT_TRUE(Sandbox::IsShown(window.AfterBack));
        }
        CloseEveryWindow(game);
    }
}

} // namespace
} // namespace Game
