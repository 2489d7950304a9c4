// The island's meshes, a frame and the windows, in the real game.

#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "model/world/WorldTypes.h"
#include "support/game/WindowTable.h"
#include "ui/shell/UIManager.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"
#include "view/world/mesh/HexMesh.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <span>

namespace {

using namespace Game;

constexpr int SmallSide = 32;

size_t meshBytes() {
    size_t bytes = 0;
    const auto add = [&](const auto&... lists) { bytes += (std::as_bytes(std::span(lists)).size() + ...); };
    for (const HexMesh* sector : TerrainViewManager::Instance->HexMeshList) {
        for (const auto& mesh :
            {sector->LandMesh, sector->WaterMesh, sector->WaterShoreMesh, sector->DarkenMesh, sector->ForegroundMesh}) {
            const MeshData& data = mesh->Data();
            add(data.Vertices, data.Colors, data.UV, data.UV2, data.Triangles);
        }
    }
    return bytes;
}

void fullMesh(benchmark::State& state) {
    const Sandbox game;
    Sandbox::ShowMixedIsland(MaxMapSide);
    for (auto _ : state)
        TerrainViewManager::Instance->RebuildMeshes(false);
    state.counters["bytes"] = static_cast<double>(meshBytes());
}

void copyFloor(benchmark::State& state) {
    const Sandbox game;
    Sandbox::ShowMixedIsland(MaxMapSide);
    std::vector<char> from(meshBytes(), 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
}

// At the corner of a sector, where a change reaches into its neighbours.
void oneTile(benchmark::State& state) {
    const Sandbox game;
    Sandbox::ShowMixedIsland(MaxMapSide);
    for (auto _ : state) {
        TerrainViewManager::Instance->GetTerrainAt(64, 64)->UpdateVisibleStateArt();
        TerrainViewManager::Instance->BuildMesh();
    }
}

void frame(benchmark::State& state, int side) {
    const Sandbox game;
    Sandbox::ShowMixedIsland(side);
    Application::SubmitDrawCalls();
    for (auto _ : state) {
        Application::Step();
        Application::SubmitDrawCalls();
    }
}

// The player's first island, or an explored square island of that side seen from its middle.
void showIsland(int side) {
    if (side == 0)
        return;
    Sandbox::ShowMixedIsland(side);
    WorldCoords::CenterCameraOnTile(side / 2, side / 2);
}

// One map frame with its HUD, or with a list window over it, drawn as the window is on a software renderer.
void drawnFrame(benchmark::State& state, int side, bool listWindow) {
    Sandbox game;
    showIsland(side);
    if (listWindow) {
        UIManager::Instance->ShowUpgradeMenu();
        game.Driver.Frames(Drive::Driver::FramesPerSecond);
    }
    Application::Step();
    Application::RasteriseFrame();
    for (auto _ : state)
        Application::RasteriseFrame();
    state.counters["DrawCalls"] = Canvas::Instance().LastDrawCalls();
}

// The first island left untouched, after its first idle frame: each frame moves the animation's clock by a tenth of
// a second and draws the whole screen again, as the window does. Changed is the share of pixels that differ from the
// frame before; Reached the share that differ at least once in twenty seconds, which a frame drawing only what moves
// would have to draw again each time, to the same picture.
void idleFrame(benchmark::State& state) {
    constexpr float IdleStep = 0.1f;
    constexpr int ReachedFrames = 40;
    constexpr int StepsBetween = 5;
    const Sandbox game;
    Application::Step(IdleStep);
    Application::RasteriseFrame();
    for (auto _ : state) {
        Application::Step(IdleStep);
        Application::RasteriseFrame();
    }
    const Bitmap first = Application::CaptureScreen();
    Application::Step(IdleStep);
    const Bitmap next = Application::CaptureScreen();
    std::vector<bool> reached(first.Pixels.size());
    for (size_t pixel = 0; pixel < first.Pixels.size(); ++pixel)
        reached[pixel] = !(first.Pixels[pixel] == next.Pixels[pixel]);
    state.counters["Changed"] = static_cast<double>(std::ranges::count(reached, true)) / reached.size();
    for (int frame = 0; frame < ReachedFrames; ++frame) {
        for (int step = 0; step < StepsBetween; ++step)
            Application::Step(IdleStep);
        const Bitmap later = Application::CaptureScreen();
        for (size_t pixel = 0; pixel < first.Pixels.size(); ++pixel)
            reached[pixel] = reached[pixel] || !(first.Pixels[pixel] == later.Pixels[pixel]);
    }
    state.counters["Reached"] = static_cast<double>(std::ranges::count(reached, true)) / reached.size();
}

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What each layer of the idle frame costs: the first island untouched, drawn whole as the window drew it before the
// land was kept, and with one layer left out at a time; the interface alone on a cleared screen, drawn afresh and with
// what its opaque boxes cover laid in; the frame with the land alone kept, as the window drew it before the sprites
// that stand still were kept with it; the frame as the window draws it now, and with the interface's covered pixels
// laid in as well; the world alone, with the land and the sprites kept and with the land alone; the world's moving
// layers alone over the kept land; and the frame while the camera moves in every frame. Each round moves the
// animation's clock on and takes every case in turn, each drawn twice before it is timed, so that no case pays for
// the kept picture of the case before. Each counter is a median in milliseconds of the whole process's CPU; a layer's
// share is the whole frame less the frame without it.
void idleLayers(benchmark::State& state) {
    constexpr float IdleStep = 0.1f;
    constexpr float CameraNudge = 0.01f;
    const Sandbox game;
    const TerrainMaterials& look = TerrainViewManager::Instance->Materials();
    using Materials = std::vector<const Material*>;
    const auto without = [](Materials leftOut) {
        return [leftOut](const Material& material) { return std::ranges::find(leftOut, &material) != leftOut.end(); };
    };
    Materials land;
    for (const auto& run : look.Land)
        land.push_back(run.get());

    enum class Keeps { Nothing, Land, StillThings, StillThingsAndInterface };
    const auto keeping = [&look](Keeps what, const std::function<void()>& draw) {
        Renderer::KeepsStillThings = what != Keeps::Nothing;
        look.Foreground->Still = what != Keeps::Land;
        Canvas::Instance().KeepsCoveredPixels = what == Keeps::StillThingsAndInterface;
        draw();
        Renderer::KeepsStillThings = Canvas::Instance().KeepsCoveredPixels = true;
        look.Foreground->Still = true;
    };
    const auto frame = [keeping](std::function<bool(const Material&)> leftOut, Keeps what = Keeps::Nothing) {
        return [leftOut, what, keeping] {
            keeping(what, [&] {
                Renderer::LeftOut = leftOut;
                Application::RasteriseFrame();
                Renderer::LeftOut = nullptr;
            });
        };
    };
    const auto onClearedScreen = [](std::function<void()> draw) {
        return [draw] {
            Application::RasteriseFrame(false);
            draw();
            Display::WaitForDrawing();
        };
    };
    const auto world = [](std::function<bool(const Material&)> leftOut) {
        return [leftOut] {
            Renderer::LeftOut = leftOut;
            Renderer::DrawAll(*Camera::Main(), Screen::Size().x / Screen::Size().y, Canvas::Instance().OpaqueAreas());
            Renderer::LeftOut = nullptr;
        };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"Whole", frame(nullptr)},
        {"WithoutLand", frame(without(land))},
        {"WithoutSea", frame(without({look.Water.get(), look.Shore.get()}))},
        {"WithoutFog", frame(without({look.Unknown.get()}))},
        {"WithoutShades", frame(without({look.Darken.get()}))},
        {"WithoutSprites", frame(without({look.Foreground.get()}))},
        {"InterfaceAlone", onClearedScreen([keeping] { keeping(Keeps::Nothing, [] { Canvas::Instance().Draw(); }); })},
        {"InterfaceKept",
            onClearedScreen([keeping] { keeping(Keeps::StillThingsAndInterface, [] { Canvas::Instance().Draw(); }); })},
        {"Empty", [] { Application::RasteriseFrame(false); }},
        {"KeptLand", frame(nullptr, Keeps::Land)},
        {"KeptStill", frame(nullptr, Keeps::StillThings)},
        {"Kept", frame(nullptr, Keeps::StillThingsAndInterface)},
        {"KeptWorld", onClearedScreen(world(nullptr))},
        {"KeptLandWorld", onClearedScreen([keeping, world] { keeping(Keeps::Land, world(nullptr)); })},
        {"KeptMoving", onClearedScreen(world(without({look.Foreground.get()})))},
        {"Panned",
            [draw = frame(nullptr, Keeps::StillThings), nudged = std::make_shared<bool>(false)] {
                Camera::Main()->Position.x += (*nudged = !*nudged) ? CameraNudge : -CameraNudge;
                draw();
            }},
    };
    std::map<std::string, std::vector<double>> taken;
    Application::Step(IdleStep);
    for (const auto& [name, draw] : cases)
        draw();
    const int takenBefore = Canvas::Instance().KeptCoverTakings();
    for (auto _ : state) {
        Application::Step(IdleStep);
        for (const auto& [name, draw] : cases) {
            for (int unmeasured = 0; unmeasured < 2; ++unmeasured)
                draw();
            const double start = processSeconds();
            draw();
            taken[name].push_back((processSeconds() - start) * 1000);
        }
    }
    std::map<std::string, double> median;
    for (auto& [name, times] : taken) {
        std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
        median[name] = times[times.size() / 2];
        state.counters[name] = median[name];
    }
    // How often in a round what the interface's boxes cover was taken afresh, since a widget changed.
    state.counters["InterfaceTaken"] = static_cast<double>(Canvas::Instance().KeptCoverTakings() - takenBefore) /
                                       static_cast<double>(state.iterations());
    // The share of the screen laid in from the kept picture of what the interface's opaque boxes cover.
    frame(nullptr, Keeps::StillThingsAndInterface)();
    state.counters["InterfaceLaidIn"] =
        static_cast<double>(Canvas::Instance().LastLaidInArea()) / (Screen::Size().x * Screen::Size().y);
    for (const char* layer : {"Land", "Sea", "Fog", "Shades", "Sprites"})
        state.counters[std::string(layer) + "Share"] = median["Whole"] - median[std::string("Without") + layer];
}

void emptyFrame(benchmark::State& state) {
    const Sandbox game;
    Application::RasteriseFrame(false);
    for (auto _ : state)
        Application::RasteriseFrame(false);
}

// The first opening of whichever window is slowest, from the call to the end of its layout.
void openWindow(benchmark::State& state) {
    Sandbox game;
    const std::vector<WindowCase> windows = EveryWindow(game);
    for (auto _ : state) {
        std::chrono::duration<double> slowest{};
        for (const WindowCase& window : windows) {
            const auto start = std::chrono::steady_clock::now();
            window.Open();
            Canvas::Instance().Layout();
            if (const auto taken = std::chrono::steady_clock::now() - start; taken > slowest) {
                slowest = taken;
                state.SetLabel(window.Name);
            }
            game.Driver.Frames(5);
            CloseEveryWindow(game);
        }
        state.SetIterationTime(slowest.count());
    }
}

// Starting the game is slow, so each runs once, a fixed number of times.
BENCHMARK(fullMesh)->Name("Mesh/Full")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(copyFloor)->Name("Floor/Copy")->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(oneTile)->Name("Mesh/OneTile")->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, , MaxMapSide)->Name("Frame/Largest")->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, , SmallSide)->Name("Frame/Small")->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnFrame, , 0, false)
    ->Name("Frame/Drawn")
    ->Iterations(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnFrame, , MaxMapSide, false)
    ->Name("Frame/DrawnLargest")
    ->Iterations(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnFrame, , 0, true)
    ->Name("Frame/ListWindow")
    ->Iterations(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(idleFrame)->Name("Frame/Idle")->Iterations(200)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(idleLayers)->Name("Frame/IdleLayers")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(emptyFrame)->Name("Frame/Empty")->Iterations(200)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(openWindow)->Name("Window/Open")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
