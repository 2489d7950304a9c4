#include "server/ClockControl.h"

#include "core/util/DeviceClock.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"

#include <cmath>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace Server {
namespace {

bool isValidTime(double ticks) {
    return ticks >= 0 && ticks <= static_cast<double>(Ticks::Max);
}

bool obey(std::string_view line) {
    const std::vector<std::string> words = Text::Split(Text::Trim(line), ' ');
    if (words.size() != 2)
        return false;
    if (const auto seconds = Text::TryParse<double>(words[1]); seconds && words[0] == "advance") {
        const double ticks = *seconds * TicksPerSecond;
        if (!isValidTime(static_cast<double>(DeviceClock::UtcTicks()) + ticks))
            return false;
        DeviceClock::Advance(std::llround(ticks));
        return true;
    }
    const auto ticks = Text::TryParse<int64_t>(words[1]);
    if (words[0] != "freeze" || !ticks || !isValidTime(static_cast<double>(*ticks)))
        return false;
    DeviceClock::Freeze(*ticks);
    return true;
}

// Plain system calls hold no lock, so the process can end while this thread waits for input.
void listen() {
    std::string line;
    char next = 0;
    while (TEMP_FAILURE_RETRY(read(STDIN_FILENO, &next, 1)) == 1) {
        if (next != '\n') {
            line += next;
            continue;
        }
        const std::string_view answer = obey(line) ? "ok\n" : "error\n";
        if (write(STDOUT_FILENO, answer.data(), answer.size()) < 0)
            return;
        line.clear();
    }
}

} // namespace

void ListenForClockCommands() {
    // A server in the background of a shell would otherwise be suspended for reading the terminal.
    std::signal(SIGTTIN, SIG_IGN);
    std::thread(listen).detach();
}

} // namespace Server
