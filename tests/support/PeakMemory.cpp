#include "support/PeakMemory.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <string>
#include <string_view>

size_t PeakGrowthWhile(const std::function<void()>& work) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        // Large blocks come straight from the system, and what the heap holds free is given back to it, so that
        // whatever is used again is counted again.
        mallopt(M_MMAP_THRESHOLD, 64 * 1024);
        malloc_trim(0);
        const auto kilobytes = [](std::string_view field) {
            std::ifstream status("/proc/self/status");
            for (std::string line; std::getline(status, line);)
                if (line.starts_with(field))
                    return std::stoul(line.substr(field.size()));
            return 0ul;
        };
        std::ofstream("/proc/self/clear_refs") << "5";
        const size_t before = kilobytes("VmRSS:");
        work();
        const size_t growth = (kilobytes("VmHWM:") - before) * 1024;
        static_cast<void>(write(ends[1], &growth, sizeof growth));
        _exit(0);
    }
    close(ends[1]);
    size_t growth = 0;
    static_cast<void>(read(ends[0], &growth, sizeof growth));
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return growth;
}
