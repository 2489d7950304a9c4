/*
 * Drives the application through scene changes, focus and pause, saving and frame timing. Listener
 * writes the callbacks it gets into the shared list heard, so that a test can check which came and
 * in what order. Two tests advance by hand with Step, while the last hands control to Run and gets
 * it back through a signal raised inside a frame.
 */
#include "engine/device/Application.h"

#include "core/util/ProcessState.h"
#include "core/util/SafeFile.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

std::vector<std::string> heard;
// One list serves the whole process, and the first test matches it exactly, so entries left over
// from another test would fail it.
const ProcessState::Resetter forgetHeard([] { heard.clear(); });

class Listener : public Component {
public:
    std::function<void()> EachFrame = [] {};

private:
    void OnFrame() override { EachFrame(); }
    void OnDestroy() override { heard.push_back("gone: " + Object().Name); }
    void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { heard.push_back(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

TEST(Application, ScenesReplaceEachOtherAndHearEachChangeOfStateOnce) {
    Application::DefineScene(0, [] { Scene::Instance().Create("Boot").Add<Listener>(); });
    Application::DefineScene(1, [] { Scene::Instance().Create("Game").Add<Listener>(); });
    Application::LoadScene(0);
    const auto load = Application::LoadSceneAsync(1);
    EXPECT_FALSE(load->IsDone);
    Application::Step();
    EXPECT_TRUE(load->IsDone);

    // The first and third passes repeat the state already held and add nothing; the second adds
    // blur and pause, the fourth focus and resume.
    for (const bool away : {false, true, true, false}) {
        Application::SetFocused(!away);
        Application::SetPaused(away);
    }
    Application::Shutdown();
    EXPECT_THAT(heard, ElementsAre("gone: Boot", "blur", "pause", "focus", "resume", "quit", "gone: Game"));
}

TEST(Application, SavesPreferencesWhenTheFingerLifts) {
    const TempFolder folder;
    Application::Start({.DataFolder = folder.Path, .Headless = true});
    // While this finger is down, a Step leaves the changed preference unwritten.
    Input::Press(0, {});
    Preferences::SetFloat("Volume", -3);
    Application::Step();
    EXPECT_FALSE(SafeFile::Exists(folder / Preferences::FileName));
    Input::Release(0, {});
    Application::Step();
    EXPECT_TRUE(SafeFile::Exists(folder / Preferences::FileName));
}

TEST(Application, RunKeepsToItsRateHurriesForInputSurvivesAFailureAndEndsOnASignal) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TempFolder folder;
    Application::Start({.DataFolder = folder.Path, .Width = 64, .Height = 64});
    // At one frame a second, an undisturbed gap exceeds 800ms. The back key pressed in the second
    // frame must bring the third sooner, although that same frame also throws.
    Application::SetTargetFrameRate(1);

    std::vector<std::chrono::steady_clock::time_point> frames;
    Scene::Instance().Create("Game").Add<Listener>().EachFrame = [&] {
        frames.push_back(std::chrono::steady_clock::now());
        if (frames.size() == 2) {
            Input::PressBackKey();
            throw std::runtime_error("a faulty handler");
        }
        if (frames.size() == 3)
            std::raise(SIGTERM);
    };
    Application::Run();
    Application::Shutdown();

    ASSERT_EQ(frames.size(), 3);
    EXPECT_GT(frames[1] - frames[0], 800ms);
    EXPECT_LT(frames[2] - frames[1], 800ms);
    EXPECT_THAT(heard, testing::Contains("quit"));
}

} // namespace
} // namespace Engine
