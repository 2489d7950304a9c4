/*
 * Command line tool that builds content from its sources, checks built content, or publishes it to
 * a store, one job per run. main parses the arguments and hands over to the Content functions,
 * then turns their outcome into an exit status. Faults found by a check are listed one per line,
 * while an exception ends the run with a single message.
 */
#include "content/Builder.h"
#include "content/Publisher.h"
#include "content/art/Pictures.h"
#include "content/check/ContentCheck.h"
#include "content/sound/Sounds.h"
#include "core/util/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int check(const std::string& contentDir) {
    const std::vector<std::string> problems = Content::CheckContent(contentDir);
    for (const std::string& problem : problems)
        std::cerr << problem << '\n';
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    std::string sourceDir, contentDir, storeDir;

    CLI::App app("Builds, checks and publishes everything that Ostrel downloads.", "ostrel-content");
    // Exactly one subcommand must be given, so the last branch below can only mean build.
    app.require_subcommand(1);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("ostrel-content: ") + error.what() + " (try --help)\n";
    });
    // The subcommands write into the same strings, which works because only one of them is parsed
    // in a run.
    CLI::App* buildCommand = app.add_subcommand("build", "Make the content from its sources");
    buildCommand->add_option("SOURCE_DIR", sourceDir, "The sources")->required();
    buildCommand->add_option("CONTENT_DIR", contentDir, "Where the content goes")->required();
    CLI::App* checkCommand = app.add_subcommand("check", "Load the content as the game does, and name its faults");
    checkCommand->add_option("CONTENT_DIR", contentDir, "The built content")->required();
    CLI::App* publishCommand = app.add_subcommand("publish", "Copy the content into a store, with its manifest");
    publishCommand->add_option("CONTENT_DIR", contentDir, "The built content")->required();
    publishCommand->add_option("STORE_DIR", storeDir, "The folder that the game downloads from")->required();
    // Returns from main on a parse error or a request for help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    Log::SetInfoEnabled(false);
    try {
        if (*checkCommand)
            return check(contentDir);
        if (*publishCommand) {
            Content::Publish(contentDir, storeDir);
        } else {
            // A step that throws keeps the later ones from running.
            Content::BuildData(sourceDir, contentDir);
            Content::BuildPictures(sourceDir, contentDir);
            Content::BuildSounds(sourceDir, contentDir);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "ostrel-content: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
