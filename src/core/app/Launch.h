#pragma once

#include <functional>
#include <string>

namespace Game {

// How the game is to be run. Whatever is left empty or zero takes its default.
struct LaunchOptions {
    std::string DataDir{};
    std::string ServerHost{};
    std::string ReviewHost{};
    std::string ContentUrl{};
    int Width = 0;
    int Height = 0;
    bool Headless = false;
};

// Starts the engine and loads the boot scene. The caller runs the frames and ends with Application::Shutdown.
void Launch(const LaunchOptions& options);

// The main function of a program that takes these options. Bad arguments and failures come out as one line and a
// non-zero status; a failure to run is also shown in a box where there is a display, if the program asks for one.
int RunWithCommandLine(const std::string& name, const std::string& description, int argc, char** argv,
    const std::function<void(LaunchOptions)>& run, bool showsFailures = false);

} // namespace Game
