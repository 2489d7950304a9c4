/*
 * Keeps a table of named measurements and takes each in a fresh run of this same program. The
 * parent side starts the child with the option, name and argument, then reads its standard output
 * through a pipe until it ends. The child side looks the name up, runs it and prints one name and
 * value per line, the form that the parent parses. The table must be filled before a name is
 * looked up.
 */
#include "Measurement.h"

#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Bench {
namespace {

// Made on first use, so static initialisers in other files can add to it in whatever order they
// run.
std::map<std::string, Measurement, std::less<>>& measurements() {
    static std::map<std::string, Measurement, std::less<>> all;
    return all;
}

// Runs this program again and gives what it wrote on standard output.
std::string outputOf(std::vector<std::string> arguments) {
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copy of the write end. Were this one left open, the reading below
    // would never meet the end of the output.
    close(channel[1]);

    std::string output;
    char buffer[256];
    // Reads to the end before waiting for the child, which would otherwise block once the pipe was
    // full.
    for (ssize_t got; spawned == 0 && (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    // The message takes the name from the third argument, so callers must pass at least three.
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("The measurement " + arguments[2] + " failed");
    return output;
}

} // namespace

bool DefineMeasurement(const std::string& name, Measurement measure) {
    // A name already taken keeps its first measurement.
    measurements().emplace(name, std::move(measure));
    return true;
}

Figures MeasureInOwnProcess(const std::string& name, const std::string& argument) {
    // The game's link logger also writes there, in lines of its own.
    std::istringstream lines(outputOf({"ostrel-bench", std::string(MeasureOption), name, argument}));
    Figures figures;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string figure;
        double value = 0;
        // Only a word and a number alone on a line count: "MB 12.5" is kept, while "MB 12.5 more"
        // is passed over.
        if (words >> figure >> value && (words >> std::ws).eof())
            figures[figure] = value;
    }
    if (figures.empty())
        throw std::runtime_error("The measurement " + name + " gave no figure");
    return figures;
}

int TakeMeasurement(std::string_view name, const std::string& argument) {
    const auto found = measurements().find(name);
    if (found == measurements().end()) {
        std::cerr << "No measurement is called " << name << '\n';
        return 1;
    }
    try {
        for (const auto& [figure, value] : found->second(argument))
            std::cout << figure << ' ' << value << '\n';
        std::cout.flush();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}

} // namespace Bench
