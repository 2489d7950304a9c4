/*
 * Starts xdg-open with the address as one argument, and reports whether that process could be
 * started, not whether a page appeared.
 */
#include "engine/device/DesktopAddresses.h"

#include "core/util/Log.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Engine {

bool DesktopAddresses::Open(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    // posix_spawnp takes writable char pointers and a list that ends in null, hence the local
    // copies.
    char* const arguments[] = {program.data(), argument.data(), nullptr};

    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot open " + address + ": " + std::strerror(failure));
        return false;
    }
    // The opener may live as long as the browser it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace Engine
