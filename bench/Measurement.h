#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Figures that must be taken in a process of their own, such as its memory or its start, so that no earlier case's
// leftovers or warm caches count. The benchmark runs this program again for each.
namespace Bench {

inline constexpr std::string_view MeasureOption = "--measure";

// Each in its own unit, by name.
using Figures = std::map<std::string, double>;

// Gives the figures once the process has done what it measures, from an argument that may be empty. Throws
// std::runtime_error on failure.
using Measurement = std::function<Figures(const std::string& argument)>;

// For a static initialiser: returns true.
bool DefineMeasurement(const std::string& name, Measurement measure);

// Runs this program again with the measurement and returns its figures. Throws std::runtime_error if it fails.
Figures MeasureInOwnProcess(const std::string& name, const std::string& argument = {});

// In the process that runs again: takes the figures, writes them on standard output and returns the exit status.
int TakeMeasurement(std::string_view name, const std::string& argument);

} // namespace Bench
