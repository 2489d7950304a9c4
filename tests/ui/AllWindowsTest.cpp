#include "engine/canvas/Inspector.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/game/WindowTable.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(ScreenHeights, AllWindows, testing::Values(960, 1200));

} // namespace
} // namespace Game
