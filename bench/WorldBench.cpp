// The tick, the save and the load, on the largest island.

#include "core/util/SafeFile.h"
#include "core/util/Ticks.h"
#include "model/world/EntityManager.h"
#include "support/model/LargestIsland.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Model;

constexpr int ManyBuildings = LargestIsland::ManyBuildings;
constexpr int FewBuildings = 200;
// In seconds, the unit that ProcessUpdates is given: 30 days of 86,400 seconds make 2,592,000. The
// product is taken before the division, in ticks.
constexpr int64_t ThirtyDays = 30 * TicksPerDay / TicksPerSecond;

// The island is built once, outside the timed loop. Emptying the stores stands inside it, so its
// cost is part of each figure.
void Tick(benchmark::State& state, int buildingCount, int64_t seconds) {
    const LargestIsland island(buildingCount);
    for (auto _ : state) {
        LargestIsland::EmptyStores();
        EntityManager::Instance().ProcessUpdates(seconds);
    }
}

void saveLargest(benchmark::State& state) {
    const LargestIsland island(ManyBuildings);
    // Each pass times the capture and the write together. Floor/Write times the write alone, so
    // the gap between the two is roughly the cost of capturing.
    for (auto _ : state)
        island.Save.Write(SaveFile::Capture());
}

// What the disk alone takes for the bytes of that save.
void writeFloor(benchmark::State& state) {
    const LargestIsland island(ManyBuildings);
    // Done once before the loop, so that the real bytes of a save are at hand and capturing them
    // is not timed.
    island.Save.Write(SaveFile::Capture());
    const std::string bytes = *SafeFile::Read(island.Save.Path());
    for (auto _ : state)
        SafeFile::Write(island.Save.Path(), bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void loadLargest(benchmark::State& state) {
    const LargestIsland island(ManyBuildings);
    // Puts the file in place for the passes below, each of which reads, parses and restores it
    // from the start.
    island.Save.Write(SaveFile::Capture());
    for (auto _ : state)
        SaveFile::Restore(SaveFile::Parse(*SafeFile::Read(island.Save.Path())));
}

// What the disk alone takes to hand over that save's bytes.
void readFloor(benchmark::State& state) {
    const LargestIsland island(ManyBuildings);
    island.Save.Write(SaveFile::Capture());
    for (auto _ : state)
        benchmark::DoNotOptimize(SafeFile::Read(island.Save.Path()));
}

BENCHMARK_CAPTURE(Tick, Second, ManyBuildings, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, SecondSmall, FewBuildings, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tick, ThirtyDays, ManyBuildings, ThirtyDays)->Unit(benchmark::kMicrosecond);
// Real time is used for these four because waiting for the disk takes wall time but hardly any
// processor time.
BENCHMARK(saveLargest)->Name("Save/Largest")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(writeFloor)->Name("Floor/Write")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(loadLargest)->Name("Load/Largest")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readFloor)->Name("Floor/Read")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
