/*
 * Hands the arguments to RunWithCommandLine with a callback that launches the game, runs it and
 * then shuts the application down.
 */
#include "core/app/Launch.h"
#include "engine/device/Application.h"

int main(int argc, char** argv) {
    return Game::RunWithCommandLine(
        "ostrel", "Settle a chain of islands, one hex at a time.", argc, argv,
        [](const Game::LaunchOptions& options) {
            Game::Launch(options);
            Engine::Application::Run();
            Engine::Application::Shutdown();
        },
        /*showsFailures=*/true);
}
