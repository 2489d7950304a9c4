/*
 * Turns the command line into LaunchOptions, runs the program with them and turns the outcome into
 * an exit status. Parsing and running share one try block, so the handlers tell bad arguments from
 * a failed run by the type of the exception.
 */
#include "core/app/Launch.h"

#include "core/util/Text.h"
#include "engine/device/Application.h"
#include "engine/render/Display.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Game {

namespace {

constexpr int SmallestSide = 200;
constexpr int LargestSide = 8192;
constexpr int UsageFailure = 2;

// "540x960" gives 540 and 960. A side that is no number becomes 0 and fails the lower limit. "540"
// alone is both front and back, so only the count of sides rejects it.
void readSize(const std::string& text, LaunchOptions& options) {
    const auto sides = Text::Split(text, 'x');
    options.Width = Text::TryParse<int32_t>(sides.front()).value_or(0);
    options.Height = Text::TryParse<int32_t>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(options.Width, options.Height) < SmallestSide ||
        std::max(options.Width, options.Height) > LargestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, such as 540x960, each from {} to {}", SmallestSide, LargestSide));
    }
}

// CLI11 takes an empty result as acceptance and any other text as the error to report.
std::string checkContentUrl(const std::string& url) {
    const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("file://");
    return known ? "" : "expected an https://, http:// or file:// address";
}

} // namespace

int RunWithCommandLine(const std::string& name, const std::string& description, int argc, char** argv,
    const std::function<void(LaunchOptions)>& run, bool showsFailures) {
    // Parsing writes straight into this through the references bound below. An option that is not
    // given leaves its default.
    LaunchOptions options;
    CLI::App commandLine(description, name);
    commandLine.add_option("--data-dir", options.DataDir, "Where the save and the downloaded content are kept")
        ->type_name("DIR");
    commandLine.add_option("--server-host", options.ServerHost, "The game server")->type_name("HOST");
    commandLine.add_option("--review-host", options.ReviewHost, "The server to use while the live one is older")
        ->type_name("HOST");
    commandLine.add_option("--content-url", options.ContentUrl, "The content store (default: the build's own)")
        ->type_name("URL")
        ->check(checkContentUrl);
    // The callback runs during parse, so what readSize throws reaches the handlers below.
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { readSize(text, options); }, "The size of the screen")
        ->type_name("WxH");

    try {
        commandLine.parse(argc, argv);
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", name, failure.what());
        // Bad arguments, those from readSize included, return here and so never open the message
        // box.
        if (dynamic_cast<const CLI::ParseError*>(&failure))
            return UsageFailure;
        // A game started from a desktop has no terminal to say it in.
        if (showsFailures)
            Engine::Display::ShowMessageBox(Engine::Application::DisplayName(), failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace Game
