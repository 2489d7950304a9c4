/*
 * Starts the program, turns passing time into frames and shuts everything down again. Run repeats
 * a Step, a drawing and a wait, while Step and the capture functions can also be called without
 * it. What they share sits in one state object, where requests such as LoadSceneAsync or
 * ReturnFreeMemory only leave a note that a later Step or draw takes up.
 */
#include "engine/device/Application.h"

#include "core/util/Log.h"
#include "core/util/ProcessState.h"
#include "core/util/SafeFile.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Fonts.h"
#include "engine/device/DesktopAddresses.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/device/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

#include <SDL_video.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <optional>

namespace Engine::Application {

namespace {

using Clock = std::chrono::steady_clock;

// Input and short animations are served at this rate, whatever the target.
constexpr int SmoothFrameRate = 60;
// After a stall, movements carry on from where they were.
constexpr float LongestFrameSeconds = 1.0f / 3;

// The load is shared with whoever asked for the scene, so they can watch IsDone after the request
// itself is gone.
struct PendingScene {
    int Index;
    std::shared_ptr<SceneLoad> Load = std::make_shared<SceneLoad>();
};

struct State {
    Settings Options;
    int TargetFrameRate = SmoothFrameRate;
    bool HasWindow = false;
    bool Focused = true;
    bool Paused = false;
    bool Quitting = false;
    bool ReturnsFreeMemory = false;
    std::map<int, std::function<void()>> Scenes;
    std::optional<PendingScene> NextScene;
    std::vector<std::string> CapturePaths;
};

State state;

const ProcessState::Resetter reset([] { state = {}; });

void passInputToCanvas() {
    Canvas& canvas = Canvas::Instance();
    for (const Touch& touch : Input::Touches()) {
        switch (touch.Phase) {
        case TouchPhase::Began: canvas.PointerDown(touch.FingerId, touch.Position); break;
        case TouchPhase::Moved: canvas.PointerMove(touch.FingerId, touch.Position); break;
        case TouchPhase::Ended: canvas.PointerUp(touch.FingerId, touch.Position); break;
        case TouchPhase::Canceled: canvas.PointerCancel(touch.FingerId); break;
        case TouchPhase::Stationary: break;
        }
    }
    if (const WheelTurn wheel = Input::Wheel(); wheel.Notches != 0)
        canvas.Wheel(wheel.Position, wheel.Notches);
}

bool coversScreen(const Rect& area) {
    return area.X <= 0 && area.Y <= 0 && area.Right() >= Screen::Size().x && area.Bottom() >= Screen::Size().y;
}

// The world is drawn only where the canvas leaves it to be seen.
void draw() {
    // The layout has to be current before the opaque areas are read from it. If one of them covers
    // the whole screen, the world is not drawn at all and a plain clear stands in for it. The
    // canvas comes last, on top of either.
    Renderer::DrawPreparation();
    Canvas& canvas = Canvas::Instance();
    canvas.Layout();
    const std::vector<Rect> hidden = canvas.OpaqueAreas();
    const Camera* camera = Camera::Main();
    if (camera && std::ranges::none_of(hidden, coversScreen))
        Renderer::DrawAll(*camera, Screen::Size().x / Screen::Size().y, hidden);
    else
        Display::Clear(camera ? camera->Background : Color::Black);
    canvas.Draw();
    if (std::exchange(state.ReturnsFreeMemory, false))
        malloc_trim(0);
}

void writeCaptures() {
    // The list is emptied before the first write, so a capture that fails is not tried again in
    // each later frame.
    for (const std::string& path : std::exchange(state.CapturePaths, {}))
        SafeFile::Write(path, CaptureScreen().EncodePng());
}

// One faulty handler costs the rest of a frame, not the player's unsaved game.
void survive(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

// Handles events at least once, with no patience, even when the next frame is already due. At a
// target of 30 a frame is due 33 ms after the last began, but input or an animation brings that
// down to 16 ms. Once set, hurry stays set for the whole wait, and the time left is worked out
// anew after each round.
void waitForNextFrame(Clock::time_point lastFrame) {
    bool hurry = Input::HasPending() || !Input::Touches().empty() || Scene::Instance().IsAnimating();
    std::chrono::milliseconds patience{0};
    do {
        survive([&] { hurry |= WindowEvents::Handle(patience); });
        const int rate = hurry ? std::max(state.TargetFrameRate, SmoothFrameRate) : state.TargetFrameRate;
        const auto due = lastFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
        // Rounding down keeps a frame ahead of the display's own beat.
        patience = std::chrono::floor<std::chrono::milliseconds>(due - Clock::now());
    } while (patience.count() > 0 && !state.Quitting);
}

// The allocator's defaults suit a program whose big blocks live long. Here they do not: decoded pictures and read
// files of many megabytes live for a moment, and the renderer's threads would each keep a heap of their own.
void tuneAllocator() {
    // Blocks this large come from the system and go back to it when freed, instead of raising the bar each time.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);
}

} // namespace

// The data folder is opened before the preferences are loaded, and Shutdown keeps the mirrored
// order.
void Start(const Settings& settings) {
    tuneAllocator();
    state.Options = settings;
    Device::OpenDataFolder(
        settings.DataFolder.empty() ? Device::DefaultDataFolder(settings.Identifier) : settings.DataFolder);
    Preferences::Load();
    Fonts::SetFolder(Device::AssetPath("fonts"));

    // A headless start ends here, with no window, sound or desktop addresses, and HasWindow stays
    // false.
    if (settings.Headless) {
        if (settings.Width > 0 && settings.Height > 0)
            Screen::SetMetrics(settings.Width, settings.Height);
        return;
    }
    WindowEvents::Listen();
    Display::OpenWindow(settings.DisplayName, Device::AssetPath("Icon.png"), settings.Width, settings.Height);
    state.HasWindow = true;
    Audio::Open();
    Services::Current().Addresses = std::make_unique<DesktopAddresses>();
}

void Run() {
    Clock::time_point lastFrame = Clock::now();
    while (!state.Quitting) {
        const Clock::time_point now = Clock::now();
        // The clock moves on while paused too, so the time spent in a pause is not handed to the
        // first Step after it.
        const float seconds = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
        if (!state.Paused) {
            survive([&] { Step(std::min(seconds, LongestFrameSeconds)); });
            // Step may have bound a target of its own to write captures, so the window has to be
            // bound again before drawing.
            Display::BindWindow();
            draw();
            Display::Present();
        }
        // This also runs while paused, so that window events are still handled then.
        waitForNextFrame(lastFrame);
    }
}

void Shutdown() {
    // The scene hears of the end first, so preferences that its handlers change are still saved,
    // and that happens before the data folder closes.
    Scene::Instance().NotifyQuit();
    Preferences::Save();
    Scene::Instance().Clear();
    Input::Reset();
    Audio::Close();
    Audio::SetPaused(false);
    Audio::SetInBackground(false);
    Device::CloseDataFolder();
    // This forgets the defined scenes and the wish to quit as well, so a new Start needs its
    // scenes defined again.
    state = {};
}

void Step(float seconds) {
    // Scenes change only here, between frames, and not while the old scene is being stepped. The
    // request is cleared first, so a scene whose building throws is not tried again, and its load
    // is not marked as done.
    if (const auto next = std::exchange(state.NextScene, std::nullopt)) {
        LoadScene(next->Index);
        next->Load->IsDone = true;
    }

    Scene& scene = Scene::Instance();
    scene.BeginFrame(seconds);
    Input::BeginFrame();
    // The canvas gets the input before the scene steps, so what a tap changes is already there for
    // this frame's step.
    passInputToCanvas();
    scene.Step();
    scene.EndFrame();
    // The step may have changed the canvas, so it is laid out again.
    Canvas::Instance().Layout();
    writeCaptures();

    // A slider changes its preference on every frame of a drag, and each save waits for the disk.
    if (Preferences::HasChanges() && std::ranges::all_of(Input::Touches(), &Touch::IsOver))
        Preferences::Save();
}

// Draws the frame anew into a target of its own and leaves the window unbound, so a caller that
// goes on drawing must bind its surface again.
Bitmap CaptureScreen(bool smoothEdges) {
    Canvas::Instance().Layout();
    RenderTarget target(Screen::Width(), Screen::Height(), smoothEdges ? RenderTarget::SmoothSamples : 0);
    target.Bind();
    draw();
    return target.ReadPixels();
}

void CaptureScreenToFile(std::string path) {
    state.CapturePaths.push_back(std::move(path));
}

void SubmitDrawCalls() {
    Display::EnsureContext();
    Display::BindWindow();
    Display::SetRasterising(false);
    draw();
    Display::SetRasterising(true);
}

void RasteriseFrame(bool scene) {
    static std::unique_ptr<RenderTarget> surface;
    static glm::ivec2 surfaceSize{};
    // The surface is kept between calls and made anew only when the screen's size has changed.
    if (!surface || surfaceSize != glm::ivec2(Screen::Width(), Screen::Height())) {
        surfaceSize = {Screen::Width(), Screen::Height()};
        surface = std::make_unique<RenderTarget>(surfaceSize.x, surfaceSize.y, 0);
    }
    surface->Bind();
    if (scene)
        draw();
    else
        Display::Clear(Color::Black);
    Display::WaitForDrawing();
}

void SetFocused(bool focused) {
    // The exchange stores the new state and compares the old one, so a repeated notice does
    // nothing.
    if (std::exchange(state.Focused, focused) == focused)
        return;
    if (!focused)
        Input::CancelTouches();
    Scene::Instance().NotifyFocus(focused);
}

void SetPaused(bool paused) {
    if (std::exchange(state.Paused, paused) == paused)
        return;
    Scene::Instance().NotifyPause(paused);
    // The handlers have run by now, so what they changed on pausing is saved too.
    Preferences::Save();
    Audio::SetInBackground(paused);
}

void Quit() {
    // This only sets a flag: Run still finishes the frame it is in, and the wait after it ends
    // early.
    state.Quitting = true;
}

bool IsQuitting() {
    return state.Quitting;
}

void DefineScene(int index, std::function<void()> build) {
    state.Scenes[index] = std::move(build);
}

void LoadScene(int index) {
    // An unknown index throws here, before the current scene is unloaded.
    const auto& build = state.Scenes.at(index);
    Scene::Instance().Unload();
    build();
}

std::shared_ptr<const SceneLoad> LoadSceneAsync(int index) {
    // A later request made before the next Step replaces this one.
    state.NextScene = PendingScene{index};
    return state.NextScene->Load;
}

bool HasWindow() {
    return state.HasWindow;
}

const std::string& DisplayName() {
    return state.Options.DisplayName;
}

const std::string& Identifier() {
    return state.Options.Identifier;
}

int TargetFrameRate() {
    return state.TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero or less means the default rate, which also keeps waitForNextFrame from dividing by
    // zero.
    state.TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : SmoothFrameRate;
}

void ReturnFreeMemory() {
    // The memory is given back once, at the end of the next draw.
    state.ReturnsFreeMemory = true;
}

void SetScreenNeverSleeps(bool neverSleeps) {
    if (state.HasWindow)
        neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace Engine::Application
