// What the process holds: the renderer on its own, the player's first island, and the largest island once all of it
// has been seen. Each is taken in a fresh process, and each island beside the renderer's own in the same run.

#include "Measurement.h"
#include "PictureFloor.h"

#include "core/util/SafeFile.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/render/BitmapDecoding.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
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

// The same window on the same renderer, with the game's pictures and their mip chains, made beside the decoding as the
// game makes them, taken in and drawn once, and nothing else.
double rendererAlone() {
    const TempFolder folder;
    Application::Start({.DataFolder = folder.Path, .Width = WindowWidth, .Height = WindowHeight, .Headless = true});
    const std::string content = Device::InstallFolder() + "/content/";
    Material& material = Bench::ShowFloorSquare();
    for (size_t i = 0; i < Bench::FloorPictures.size(); ++i) {
        const std::string path = content + Bench::FloorPictures[i];
        const auto bytes = SafeFile::Read(path);
        if (!bytes)
            throw std::runtime_error("Missing picture " + path);
        material.SetTexture(Bench::FloorUniforms[i],
            std::make_shared<Texture>(
                DecodeInBackground(*bytes, TextureFilter::Mipmapped).get(), TextureFilter::Mipmapped));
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
