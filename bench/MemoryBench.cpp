// What the process holds: the renderer on its own, the player's first island, and the largest island once all of it
// has been seen. Each is taken in a fresh process, and each island beside the renderer's own in the same run.

#include "Measurement.h"

#include "core/util/SafeFile.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/render/BitmapDecoding.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "model/world/WorldTypes.h"
#include "support/TempFolder.h"
#include "support/game/Sandbox.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"
#include "view/world/mesh/HexMesh.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace {

using namespace Game;

constexpr int WindowWidth = 540, WindowHeight = 960;

double residentMegabytes() {
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * static_cast<size_t>(sysconf(_SC_PAGESIZE))) / 1e6;
}

// The figure once the frame is drawn and what was freed on the way has gone back to the system.
double afterFrame() {
    Application::RasteriseFrame();
    Application::ReturnFreeMemory();
    Application::RasteriseFrame();
    return residentMegabytes();
}

// The same window on the same renderer, with the game's pictures and their mip chains taken in by the driver and
// drawn once, and nothing else.
double rendererAlone() {
    const TempFolder folder;
    Application::Start({.DataFolder = folder.Path, .Width = WindowWidth, .Height = WindowHeight, .Headless = true});
    const std::string content = Device::InstallFolder() + "/content/";
    SceneObject& thing = Scene::Instance().Create("Picture");
    auto& camera = thing.Add<Camera>();
    camera.Orthographic = true;
    camera.Position = {0, 0, -10};

    auto& renderer = thing.Add<MeshRenderer>();
    renderer.Mesh = std::make_shared<Mesh>("Square", Mesh::Use::Drawn);
    renderer.Mesh->Set({.Vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
        .UV = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        .Triangles = {0, 2, 1, 0, 3, 2}});
    renderer.Material = std::make_shared<Material>(R"(
uniform sampler2D uFirst, uSecond, uThird;
void main() { fragColor = texture(uFirst, vUv) + texture(uSecond, vUv) + texture(uThird, vUv); }
)");
    int unit = 0;
    for (const std::string picture : {"JsonAtlasData/GameArt.png", "JsonAtlasData/Icons.png", "Terrain/core.png"}) {
        const auto bytes = SafeFile::Read(content + picture);
        if (!bytes)
            throw std::runtime_error("Missing picture " + content + picture);
        renderer.Material->SetTexture(std::array{"uFirst", "uSecond", "uThird"}[unit++],
            std::make_shared<Texture>(DecodeInBackground(*bytes).get(), TextureFilter::Mipmapped));
    }
    const double figure = afterFrame();
    Scene::Instance().Clear();
    Application::Shutdown();
    return figure;
}

double firstIsland() {
    Sandbox game;
    game.Driver.Frames(2);
    return afterFrame();
}

// The camera passes over every sector, so that each has been drawn, and comes back to the middle.
double largestSeen() {
    Sandbox game;
    Sandbox::ShowMixedIsland(MaxMapSide);
    constexpr int Step = 8;
    for (int y = Step / 2; y < MaxMapSide; y += Step) {
        for (int x = Step / 2; x < MaxMapSide; x += Step) {
            WorldCoords::CenterCameraOnTile(x, y);
            game.Driver.Frames(1);
            Application::RasteriseFrame();
        }
    }
    for (const HexMesh* sector : TerrainViewManager::Instance->HexMeshList) {
        if (!sector->TerrainViewsInMesh.empty() && !sector->WaterMesh->Data().Vertices.empty() &&
            !sector->ForegroundMesh->Data().Vertices.empty())
            throw std::runtime_error("A sector was never drawn");
    }
    WorldCoords::CenterCameraOnTile(MaxMapSide / 2, MaxMapSide / 2);
    game.Driver.Frames(2);
    return afterFrame();
}

// In megabytes.
Bench::Measurement resident(double (*measure)()) {
    return [measure](const std::string&) { return Bench::Figures{{"MB", measure()}}; };
}

const bool defined = Bench::DefineMeasurement("Memory/Floor", resident(rendererAlone)) &&
                     Bench::DefineMeasurement("Memory/FirstIsland", resident(firstIsland)) &&
                     Bench::DefineMeasurement("Memory/LargestSeen", resident(largestSeen));

void residentBeside(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        const double floor = Bench::MeasureInOwnProcess("Memory/Floor").at("MB");
        const double figure = name == "Memory/Floor" ? floor : Bench::MeasureInOwnProcess(name).at("MB");
        state.counters["MB"] = figure;
        state.counters["Floor"] = floor;
        state.counters["AboveFloor"] = figure - floor;
    }
}

BENCHMARK_CAPTURE(residentBeside, , "Memory/Floor")->Name("Memory/Floor")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(residentBeside, , "Memory/FirstIsland")
    ->Name("Memory/FirstIsland")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(residentBeside, , "Memory/LargestSeen")
    ->Name("Memory/LargestSeen")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
