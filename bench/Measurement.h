#pragma once

#include <functional>
#include <string>
#include <string_view>

// Figures that must be taken in a process of their own, such as its memory or its start, so that no earlier case's
// leftovers or warm caches count. The benchmark runs this program again for each.
namespace Bench {

inline constexpr std::string_view MeasureOption = "--measure";

// Gives the figure, in its own unit, once the process has done what it measures. Throws std::runtime_error on failure.
using Measurement = std::function<double()>;

// For a static initialiser: returns true.
bool DefineMeasurement(const std::string& name, Measurement measure);

// Runs this program again with the measurement and returns its figure. Throws std::runtime_error if it fails.
double MeasureInOwnProcess(const std::string& name);

// In the process that runs again: takes the figure, writes it on standard output and returns the exit status.
int TakeMeasurement(std::string_view name);

} // namespace Bench
