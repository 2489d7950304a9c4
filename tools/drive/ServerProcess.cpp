/*
 * Runs the server as a child process and talks to it in lines over one socket pair, which serves
 * as its standard input and output. Start forks and waits for the greeting; after that Advance and
 * SetClock each send a command and wait for its "ok". Kill and Stop differ only in the signal they
 * pass to end, which reaps the child and resets child and channel together.
 */
#include "drive/ServerProcess.h"

#include "core/util/Text.h"
#include "core/util/Ticks.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Drive {
namespace {

constexpr uint16_t ServerPort = 8090;
// Generous, because a sanitized server on a busy machine is slow to load its content.
constexpr int AnswerTimeoutInMilliseconds = 60'000;
constexpr int MaxAddressAttempts = 100;
constexpr int CannotRunStatus = 127;

bool canListenOn(const std::string& host) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(ServerPort)};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool isFree = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return isFree;
}

// Runs between fork and exec, where nothing may allocate.
[[noreturn]] void becomeServer(pid_t parent, int channel, const std::vector<char*>& arguments) {
    // Set before the parent is checked: a parent that died earlier sends no signal, but getppid
    // then no longer matches. The copies made by dup2 lose close-on-exec, so they survive execv.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == parent && dup2(channel, STDIN_FILENO) >= 0 && dup2(channel, STDOUT_FILENO) >= 0)
        execv(arguments.front(), arguments.data());
    // Also reached when execv fails. Unlike exit, it runs none of the exit handlers and flushes
    // none of the buffers copied from the parent.
    _exit(CannotRunStatus);
}

} // namespace

ServerProcess::ServerProcess(Options serverOptions) : options(std::move(serverOptions)) {
    if (options.Host.empty())
        options.Host = FreeLoopbackAddress();
    Start();
}

ServerProcess::~ServerProcess() {
    Stop();
}

void ServerProcess::Start() {
    if (child != 0)
        return;
    std::vector<std::string> words{
        options.Program, "--content", options.ContentFolder, "--db", options.Database, "--host", options.Host};
    if (options.AllowCheats)
        words.emplace_back("--allow-cheats");
    if (options.Seed)
        words.push_back("--seed=" + std::to_string(*options.Seed));
    // These point into words, so they are collected only once it has stopped growing, and before
    // the fork because the child may not allocate.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot start the server");
    const pid_t parent = getpid();
    const pid_t forked = fork();
    if (forked == 0)
        becomeServer(parent, ends[1], arguments);
    // With our copy of the server's end closed, a server that dies gives readLine an end of file
    // at once instead of a full timeout.
    close(ends[1]);
    if (forked < 0) {
        close(ends[0]);
        throw std::system_error(errno, std::generic_category(), "cannot start the server");
    }
    child = forked;
    channel = ends[0];

    if (!readLine().starts_with("listening on ")) {
        // A constructor that throws runs no destructor, so the child must be reaped here.
        Kill();
        throw std::runtime_error(options.Program + " did not start");
    }
}

void ServerProcess::Advance(int64_t ticks) {
    // The sign is written apart because the whole seconds may be 0: -5 ticks become "advance
    // -0.0000005".
    ask(Text::Format("advance {0}{1}.{2:D7}", ticks < 0 ? "-" : "", std::abs(ticks / TicksPerSecond),
        std::abs(ticks % TicksPerSecond)));
}

void ServerProcess::SetClock(int64_t utcTicks) {
    ask("freeze " + std::to_string(utcTicks));
}

void ServerProcess::Kill() {
    end(SIGKILL);
}

bool ServerProcess::Stop() {
    // The raw wait status is 0 only for an exit with code 0, not for death by a signal. With no
    // child running, end also returns 0.
    return end(SIGTERM) == 0;
}

std::string ServerProcess::FreeLoopbackAddress() {
    std::random_device random;
    std::uniform_int_distribution<int> part(1, 254);
    for (int attempt = 0; attempt < MaxAddressAttempts; ++attempt) {
        const std::string host = Text::Format("127.{0}.{1}.{2}", part(random), part(random), part(random));
        if (canListenOn(host))
            return host;
    }
    throw std::runtime_error("no loopback address has the server's port free");
}

void ServerProcess::ask(const std::string& line) {
    const std::string message = line + "\n";
    // MSG_NOSIGNAL turns a write to a dead server into an error, where SIGPIPE would end this
    // process.
    const bool wasSent = options.AllowCheats && send(channel, message.data(), message.size(), MSG_NOSIGNAL) > 0;
    if (!wasSent || readLine() != "ok")
        throw std::runtime_error("the server did not accept \"" + line + "\"");
}

// Empty if the server has ended or stays silent.
std::string ServerProcess::readLine() {
    std::string line;
    pollfd waiting{.fd = channel, .events = POLLIN};
    char next = 0;
    // Reading single bytes takes nothing beyond the newline. The timeout applies to each byte, not
    // to the line, and a line cut off by the end is dropped.
    while (TEMP_FAILURE_RETRY(poll(&waiting, 1, AnswerTimeoutInMilliseconds)) == 1 && read(channel, &next, 1) == 1) {
        if (next == '\n')
            return line;
        line += next;
    }
    return {};
}

int ServerProcess::end(int signal) {
    int status = 0;
    if (child != 0) {
        kill(child, signal);
        // Blocks until the server has exited, however long that takes after SIGTERM.
        TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
        close(std::exchange(channel, -1));
        // Makes a later call, such as the destructor's, do nothing rather than signal a process id
        // that may have been reused.
        child = 0;
    }
    return status;
}

} // namespace Drive
