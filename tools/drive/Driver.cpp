#include "drive/Driver.h"

#include "core/app/LoadingScreen.h"
#include "core/util/DeviceClock.h"
#include "core/util/Log.h"
#include "core/util/Numeric.h"
#include "core/util/SafeFile.h"
#include "core/util/Ticks.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspector.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/WebRequest.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameTime.h"
#include "engine/scene/Scene.h"
#include "net/commands/CommandController.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

namespace Drive {

using namespace Game;
using namespace std::chrono_literals;

namespace {

// Rounded up, so that sixty frames make a whole second.
constexpr int64_t TicksPerFrame = TicksPerSecond / Driver::FramesPerSecond + 1;
constexpr std::chrono::milliseconds FrameInRealTime = 17ms;
constexpr std::chrono::milliseconds PromptReply = 1s;
constexpr int LongestSettle = Driver::FramesPerSecond / 2;
constexpr int LongestTapHold = Driver::FramesPerSecond * 2;
constexpr int StepsInStroke = 12;
constexpr float PinchSpanOfScreen = 0.6f;

template <class... Values>
[[noreturn]] void fail(fmt::format_string<Values...> format, Values&&... values) {
    throw std::runtime_error(fmt::format(format, std::forward<Values>(values)...));
}

bool isBusy() {
    const CommandController& commands = CommandController::Instance();
    const bool windowIsMoving = Scene::Instance().IsAnimating() && !LoadingScreen::Instance->IsActive();
    return windowIsMoving || Input::HasPending() || commands.HasRequestInFlight() || commands.HasQueuedTasks();
}

} // namespace

Driver::Driver(LaunchOptions options) {
    const bool needsServer = options.ServerHost.empty();
    if (needsServer)
        options.ServerHost = ServerProcess::FreeLoopbackAddress();
    // To another server the player's own folder would be a new player's, and its island would be replaced.
    if (options.DataDir.empty())
        options.DataDir = Device::DefaultDataFolder("ostrel-drive");
    options.Headless = true;
    // A developer at the wheel wants to hear what the game would keep to itself.
    Log::SetDiagnosticsEnabled(true);

    clock.emplace(options.DataDir + "/drive-clock");
    Launch(options);
    if (needsServer) {
        server.emplace(ServerProcess::Options{.Program = Device::InstallFolder() + "/bin/ostrel-server",
            .ContentFolder = Device::InstallFolder() + "/content",
            .Database = Device::DataPath("server.db"),
            .Host = options.ServerHost,
            .Seed = Numeric::Low32(DeviceClock::UtcTicks())});
    }
}

Driver::~Driver() {
    try {
        Quit();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

void Driver::Quit() {
    if (std::exchange(hasQuit, true))
        return;
    awaitReplies();
    Application::Shutdown();
    clock->Remember();
    if (server && server->IsRunning())
        server->Stop();
}

void Driver::frame() {
    if (hasQuit)
        fail("the game has quit");
    awaitReplies();
    WebRequest::AwaitNetwork(FrameInRealTime);

    clock->Advance(TicksPerFrame);
    if (server && server->IsRunning())
        server->SetClock(DeviceClock::UtcTicks());
    Application::Step(1.0f / FramesPerSecond);
}

// A prompt reply always lands in the very next frame, which makes runs repeatable. For a slow one the frames go on
// at their natural pace, so that the game's time-outs mean what they say.
void Driver::awaitReplies() {
    const auto deadline = std::chrono::steady_clock::now() + (isServerSlow ? FrameInRealTime : PromptReply);
    const CommandController& commands = CommandController::Instance();
    while (commands.HasRequestInFlight() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100us);
    isServerSlow = commands.HasRequestInFlight();
}

void Driver::settle() {
    for (int i = 0; i < LongestSettle && isBusy(); ++i)
        frame();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition) {
    // A prompt reply is waited for first, so that the number of frames does not hang on how prompt it was.
    const auto holds = [&] {
        if (!isServerSlow)
            awaitReplies();
        return condition();
    };
    for (int i = 0; !holds(); ++i) {
        if (i == WaitLimitInSeconds * FramesPerSecond)
            return false;
        frame();
    }
    return true;
}

void Driver::Wait(std::string_view name) {
    if (!RunUntil([name] { return Inspector::Find(name) != nullptr; }))
        fail("{} did not appear within {} s", name, WaitLimitInSeconds);
    // A window may take a frame to start easing in.
    if (!LoadingScreen::Instance->IsActive()) {
        frame();
        settle();
    }
}

// A window that has just come up takes no touch for a moment, nor does a burst of taps go on into it; a player looks
// before touching it, and so does the driver.
void Driver::lookBeforeTouching() {
    if (pace) {
        while (FrameTime::UnscaledNow - lastPressAt < *pace - 0.5 / FramesPerSecond)
            frame();
        return;
    }
    Canvas::Instance().Layout();
    for (int i = 0; i < LongestTapHold && Canvas::Instance().IsHoldingTaps(); ++i)
        frame();
}

void Driver::Tap(std::string_view name) {
    lookBeforeTouching();
    SceneObject* object = Inspector::Find(name);
    if (!object)
        fail("{} is not visible", name);
    Inspector::ScrollIntoView(*object);
    if (const std::string obstacle = Inspector::Obstacle(*object); !obstacle.empty())
        fail("{} {}", name, obstacle);
    TapAt(Inspector::TouchPoint(*object));
}

void Driver::TapTile(int x, int y) {
    const auto findCell = [x, y] {
        const TerrainViewManager* view = TerrainViewManager::Instance;
        const bool onGrid = x >= 0 && y >= 0 && x < MaxMapSide && y < MaxMapSide;
        const TerrainCell* cell = view && onGrid ? view->GetTerrainAt(x, y) : nullptr;
        if (!cell)
            fail("there is no tile at {} {}", x, y);
        return cell;
    };
    findCell();
    lookBeforeTouching();

    // A glide would carry the tile away from under the finger.
    std::optional<glm::vec3> before;
    RunUntil([&] { return std::exchange(before, Camera::Main()->Position) == Camera::Main()->Position; });

    WorldCoords::CenterCameraOnTile(x, y);
    const glm::vec2 point = Camera::Main()->WorldToScreenPoint(findCell()->Position);
    if (const Element* cover = Canvas::Instance().HitTest(point))
        fail("the tile is covered by {}", cover->Object().Path());
    TapAt(point);
}

void Driver::TapAt(glm::vec2 point) {
    lookBeforeTouching();
    press();
    Input::Press(Input::MouseFinger, point);
    Input::Release(Input::MouseFinger, point);
    settleAfterGesture();
}

void Driver::press() {
    lastPressAt = FrameTime::UnscaledNow;
}

// At a pace, only what the fingers did reaches the game before the next gesture.
void Driver::settleAfterGesture() {
    if (!pace)
        return settle();
    while (Input::HasPending())
        frame();
}

void Driver::Pace(std::optional<double> seconds) {
    if (seconds && !(*seconds > 0 && *seconds <= WaitLimitInSeconds))
        fail("the pace must be above 0 s and at most {} s", WaitLimitInSeconds);
    pace = seconds;
}

void Driver::Drag(glm::vec2 from, glm::vec2 to, double seconds, double restSeconds) {
    if (!(seconds >= 0 && seconds <= WaitLimitInSeconds && restSeconds >= 0 && restSeconds <= WaitLimitInSeconds))
        fail("the times must be 0 to {} s", WaitLimitInSeconds);
    stroke({{from, to}}, static_cast<int>(std::lround(seconds * FramesPerSecond)),
        static_cast<int>(std::lround(restSeconds * FramesPerSecond)));
}

void Driver::Pinch(float factor) {
    if (!(factor > 0))
        fail("the factor must be above 0");
    const glm::vec2 center = Screen::Size() / 2.0f;
    const glm::vec2 widest{Screen::Size().x * PinchSpanOfScreen / 2, 0};
    const glm::vec2 before = widest / std::max(factor, 1.0f);
    const glm::vec2 after = before * factor;
    stroke({{center - before, center - after}, {center + before, center + after}});
}

void Driver::stroke(std::initializer_list<Stroke> fingers, int steps, int restingFrames) {
    steps = steps > 0 ? steps : StepsInStroke;
    const auto report = [&](auto action, int step) {
        int fingerId = Input::MouseFinger;
        for (const Stroke& finger : fingers)
            action(fingerId++, finger.From + (finger.To - finger.From) * (static_cast<float>(step) / steps));
        frame();
    };
    lookBeforeTouching();
    press();
    report(Input::Press, 0);
    for (int step = 1; step <= steps; ++step)
        report(Input::Move, step);
    Frames(restingFrames);
    report(Input::Release, steps);
    settleAfterGesture();
}

void Driver::Back() {
    Input::PressBackKey();
    settle();
}

void Driver::Advance(double seconds) {
    const int64_t ticks = Numeric::ToInt64(seconds * TicksPerSecond);
    if (!(seconds >= 0) || ticks > Ticks::Max - DeviceClock::UtcTicks())
        fail("the clocks only go forward, and no further than the year 9999");
    awaitReplies();
    clock->Advance(ticks);
    frame();
}

void Driver::Background() {
    awaitReplies();
    Application::SetFocused(false);
    Application::SetPaused(true);
}

void Driver::Foreground() {
    Application::SetPaused(false);
    Application::SetFocused(true);
    frame();
}

void Driver::Shot(const std::string& file) {
    SafeFile::Write(file, Application::CaptureScreen().EncodePng());
}

} // namespace Drive
