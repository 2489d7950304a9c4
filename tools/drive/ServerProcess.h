#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <sys/types.h>

namespace Drive {

// A game server running as a child process, for the driver and the tests. It never outlives this object, nor the
// thread that started it. Failures throw std::runtime_error; the server's own complaints go to standard error.
class ServerProcess {
public:
    struct Options {
        // The path of ostrel-server.
        std::string Program;
        std::string ContentFolder;
        std::string Database;
        // Left empty, a free loopback address is chosen.
        std::string Host{};
        // The server's clock can only be moved with this on.
        bool AllowCheats = true;
        std::optional<int32_t> Seed{};
    };

    // Returns once the server accepts connections.
    explicit ServerProcess(Options serverOptions);
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& Host() const { return options.Host; }
    // False between Kill or Stop and Start.
    bool IsRunning() const { return child != 0; }

    // Both return once the server's clock has moved, which takes some microseconds. The server keeps no memory of
    // either when it ends.
    void Advance(int64_t ticks);
    // Stops the server's clock at this time. To make it follow ours, pass DeviceClock::UtcTicks() before each frame.
    void SetClock(int64_t utcTicks);

    // Ends the server as a power cut would.
    void Kill();
    // Asks the server to end, and tells whether it did so cleanly.
    bool Stop();
    // Starts it again, on the same address and database.
    void Start();

    // An address 127.x.y.z on which nothing listens at the server's port.
    static std::string FreeLoopbackAddress();

private:
    void ask(const std::string& line);
    std::string readLine();
    int end(int signal);

    Options options;
    pid_t child = 0;
    // Our end of the server's standard input and output.
    int channel = -1;
};

} // namespace Drive
