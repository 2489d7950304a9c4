// From launch to the first frame that the player can play, with the content already downloaded, beside the least that
// any start takes here: the window, the logo's wait, and the game's pictures decoded, readied and taken in by the
// renderer.
// Each is run in a process of its own, with a window on the software renderer.

#include "Measurement.h"
#include "PictureFloor.h"

#include "core/app/Launch.h"
#include "core/app/Main.h"
#include "core/util/SafeFile.h"
#include "drive/ServerProcess.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/render/BitmapDecoding.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <vector>

namespace {

using namespace Game;
using Clock = std::chrono::steady_clock;

constexpr int WindowWidth = 540, WindowHeight = 960;
// As long as the logo shows before anything else may happen.
constexpr std::chrono::milliseconds LogoWait{720};

// The window is one that no display shows, drawn in software.
void useWindowWithoutDisplay() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the frames until the start is done, and notes the longest of them until then.
class StartWatch : public Component {
public:
    explicit StartWatch(std::function<bool()> isDone) : isDone(std::move(isDone)) {}

    double LongestFrame = 0;

protected:
    void OnFrame() override {
        const Clock::time_point now = Clock::now();
        if (lastFrame)
            LongestFrame = std::max(LongestFrame, std::chrono::duration<double>(now - *lastFrame).count());
        lastFrame = now;
        if (isDone())
            Application::Quit();
    }

private:
    std::function<bool()> isDone;
    std::optional<Clock::time_point> lastFrame;
};

StartWatch& watchUntil(std::function<bool()> isDone) {
    SceneObject& object = Scene::Instance().Create("StartWatch");
    object.KeepAcrossScenes = true;
    return object.Add<StartWatch>(std::move(isDone));
}

Drive::ServerProcess serverFor(const std::string& dataFolder) {
    return Drive::ServerProcess({.Program = Device::InstallFolder() + "/bin/ostrel-server",
        .ContentFolder = Device::InstallFolder() + "/content",
        .Database = dataFolder + "/server.db"});
}

// The real game in a window, from its launch until its first frame of play has been drawn.
Bench::Figures toPlay(const std::string& dataFolder) {
    if (dataFolder.empty())
        throw std::runtime_error("The start needs a data folder");
    const Drive::ServerProcess server = serverFor(dataFolder);
    useWindowWithoutDisplay();
    const Clock::time_point launched = Clock::now();
    Launch({.DataDir = dataFolder, .ServerHost = server.Host(), .Width = WindowWidth, .Height = WindowHeight});
    const StartWatch& watch = watchUntil([] { return Main::Instance && Main::Instance->IsPlaying; });
    Application::Run();
    const double taken = secondsSince(launched);
    const double longest = watch.LongestFrame;
    Application::Shutdown();
    return {{"Seconds", taken}, {"LongestFrame", longest}};
}

// The same window, the logo's wait, then the game's three pictures decoded side by side, each with its mip chain made
// beside its decoding as the game makes it, and drawn once.
Bench::Figures floorOfStart(const std::string&) {
    const TempFolder folder;
    useWindowWithoutDisplay();
    const Clock::time_point launched = Clock::now();
    Application::Start({.DataFolder = folder.Path, .Width = WindowWidth, .Height = WindowHeight});
    Material& material = Bench::ShowFloorSquare();

    const std::string content = Device::InstallFolder() + "/content/";
    std::vector<std::string> files;
    std::vector<std::future<TexturePixels>> decoding;
    int framesDrawn = 0;
    watchUntil([&] {
        if (decoding.empty() && Clock::now() - launched >= LogoWait) {
            for (const char* picture : Bench::FloorPictures) {
                files.push_back(SafeFile::Read(content + picture).value());
                decoding.push_back(DecodeInBackground(files.back(), TextureFilter::Mipmapped));
            }
        }
        if (!decoding.empty() && framesDrawn == 0 && std::ranges::all_of(decoding, [](auto& result) {
                return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            })) {
            for (size_t i = 0; i < decoding.size(); ++i)
                material.SetTexture(
                    Bench::FloorUniforms[i], std::make_shared<Texture>(decoding[i].get(), TextureFilter::Mipmapped));
            framesDrawn = 1;
            return false;
        }
        return framesDrawn > 0;
    });
    Application::Run();
    const double taken = secondsSince(launched);
    Scene::Instance().Clear();
    Application::Shutdown();
    return {{"Seconds", taken}};
}

const bool defined =
    Bench::DefineMeasurement("Startup/ToPlay", toPlay) && Bench::DefineMeasurement("Startup/Floor", floorOfStart);

// The first start downloads the content and makes the island, so the player's next start is the one measured. Each
// repetition takes the floor afresh beside it.
void startBeside(benchmark::State& state, bool game) {
    const TempFolder folder;
    if (game)
        Bench::MeasureInOwnProcess("Startup/ToPlay", folder.Path);
    double floors = 0, ratios = 0, longest = 0;
    for (auto _ : state) {
        const double floor = Bench::MeasureInOwnProcess("Startup/Floor").at("Seconds");
        floors += floor;
        if (!game) {
            state.SetIterationTime(floor);
            continue;
        }
        const Bench::Figures start = Bench::MeasureInOwnProcess("Startup/ToPlay", folder.Path);
        state.SetIterationTime(start.at("Seconds"));
        ratios += start.at("Seconds") / floor;
        longest = std::max(longest, start.at("LongestFrame"));
    }
    state.counters["Floor"] = benchmark::Counter(floors, benchmark::Counter::kAvgIterations);
    if (game) {
        state.counters["OverFloor"] = benchmark::Counter(ratios, benchmark::Counter::kAvgIterations);
        state.counters["LongestFrameMs"] = longest * 1000;
    }
}

BENCHMARK_CAPTURE(startBeside, , false)
    ->Name("Startup/Floor")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startBeside, , true)
    ->Name("Startup/ToPlay")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
