/*
 * Answers commands from standard input one line at a time, writing each result straight to a saved
 * copy of standard output, until the driver has quit or the input ends.
 */
#include "drive/Commands.h"
#include "drive/Driver.h"

#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

void drive(Game::LaunchOptions options) {
    // Standard output carries the answers alone; whatever else writes there joins the log.
    const int answers = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);

    Drive::Driver driver(std::move(options));
    // HasQuit is tested first, so no further line is awaited after a command that quits.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);)
        ::dprintf(answers, "%s\n", Drive::Execute(driver, line).c_str());
    driver.Quit();
}

} // namespace

int main(int argc, char** argv) {
    const std::string description =
        "Runs Ostrel without a display. Each line of input is answered with a line of JSON.\n\nCommands:\n" +
        Drive::DescribeCommands();
    return Game::RunWithCommandLine("ostrel-drive", description, argc, argv, drive);
}
