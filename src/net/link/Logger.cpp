/*
 * Writes log lines to standard output and, when set so, to a file that is opened at the first
 * line. The public logging functions filter and format, then pass their text on to write. Init
 * must set a path before a file can be written, and Close ends that file. One process-wide State
 * is shared: LogLock guards the settings, path and stream, ThreadLock the table of threads.
 */
#include "net/link/Logger.h"

#include "core/util/ProcessState.h"
#include "net/link/WireText.h"

#include <fmt/chrono.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace NetLink::Logger {
namespace {

enum class Severity { Plain, Warning, Error };

struct State {
    std::mutex LogLock;
    LoggerSettings Settings;
    std::string SaveFilePath;
    std::ofstream FileWriter;

    std::mutex ThreadLock;
    // Each thread that has reported, by id. Its entry expires when it ends.
    std::map<int32_t, std::weak_ptr<const int32_t>> Threads;
};

// Never destroyed: a transport's thread may still write while the process exits.
State& state() {
    static State* const instance = std::make_unique<State>().release();
    return *instance;
}

// The thread table is left alone, since the ids in it belong to threads that may still be running.
const ProcessState::Resetter reset([] {
    State& log = state();
    const std::lock_guard lock(log.LogLock);
    log.Settings = {};
    log.SaveFilePath.clear();
    log.FileWriter.close();
});

void writeToConsole(std::string_view text) {
    const std::string line = fmt::format("{}\n", text);
    // One call writes the whole line with its line break, so lines from several threads do not
    // mix.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void write(std::string_view text, Severity severity) {
    // Settings takes LogLock itself, so it has to be called before the lock below is taken.
    if (Settings().LogToConsole) {
        switch (severity) {
        case Severity::Plain: writeToConsole(text); break;
        case Severity::Warning: writeToConsole(fmt::format("[WARN]    {}    [WARN]", text)); break;
        case Severity::Error: writeToConsole(fmt::format("[ERROR]    {}    [ERROR]", text)); break;
        }
    }
    State& log = state();
    const std::lock_guard lock(log.LogLock);
    if (log.Settings.LogToFile && !log.SaveFilePath.empty()) {
        // Opening this late means that a session without log lines leaves no file.
        if (!log.FileWriter.is_open())
            log.FileWriter.open(log.SaveFilePath);
        log.FileWriter << text << std::endl;
    }
}

const std::shared_ptr<const int32_t>& currentThreadId() {
    static std::atomic<int32_t> lastId = 0;
    // Threads are numbered from 1 in the order they first ask. The pointer dies with its thread,
    // which is what makes the weak entry in Threads expire.
    thread_local const auto id = std::make_shared<const int32_t>(++lastId);
    return id;
}

std::string threadReport(bool forceDisplay) {
    State& log = state();
    const std::lock_guard lock(log.ThreadLock);
    // emplace adds nothing for a known id, so a thread is reported once unless the display is
    // forced. If thread 1 has ended and 2 still runs, the used list is "1, 2, " and the alive list
    // "2, ".
    const bool isNew = log.Threads.emplace(*currentThreadId(), currentThreadId()).second;
    if (!isNew && !forceDisplay)
        return {};
    std::string seen;
    std::string alive;
    for (const auto& [id, life] : log.Threads) {
        const std::string entry = fmt::format("{}, ", id);
        seen += entry;
        alive += life.expired() ? "" : entry;
    }
    return (isNew ? fmt::format("\r\n    **** New managed thread: {} !", *currentThreadId()) : "") +
           "\r\n    Managed threads that have been used: " + seen + "\r\n    Thread.IsAlive true: " + alive +
           "\r\nEnd ThreadInfo";
}

} // namespace

void Init(const std::string& useSaveFilePath, const LoggerSettings& loggerSettings) {
    State& log = state();
    const std::lock_guard lock(log.LogLock);
    log.Settings = loggerSettings;
    log.SaveFilePath = useSaveFilePath;
    if (useSaveFilePath.empty())
        return;
    // A failure is only reported, and the path is set all the same. For logs/game the folder
    // logs/game is made, and the file lies beside it, its name being game- and the local time.
    std::error_code error;
    std::filesystem::create_directories(useSaveFilePath, error);
    if (error)
        writeToConsole("Could not create save directory for log. See ConfigFileHandler.GetLogFilePath().");
    log.SaveFilePath += fmt::format("-{:%Y-%m-%d-%H:%M:%S}.txt", fmt::localtime(std::time(nullptr)));
}

LoggerSettings Settings() {
    const std::lock_guard lock(state().LogLock);
    return state().Settings;
}

void Close() {
    State& log = state();
    const std::lock_guard lock(log.LogLock);
    if (!log.FileWriter.is_open())
        return;
    log.FileWriter.close();
    // Stream errors stay set, so a write that failed earlier also leads to the second message.
    // Either one goes to the console whatever LogToConsole says.
    writeToConsole(log.FileWriter ? "\n\nThis session was logged to " + log.SaveFilePath + "\n\n"
                                  : "Could not close log properly.");
}

void LogLine(std::string_view logText) {
    if (!logText.empty())
        write(logText, Severity::Plain);
}

void LogWarning(std::string_view logText) {
    // The test comes before the wrapping, which would make any text non-empty.
    if (!logText.empty())
        write(fmt::format("[Warning] ****> {} <**** [Warning]", logText), Severity::Warning);
}

void LogError(std::string_view logText) {
    if (!logText.empty())
        write(fmt::format("[Error] =======> {} <======= [Error]", logText), Severity::Error);
}

void LogProgramFlow(std::string_view logText) {
    if (Settings().LogProgramFlow)
        LogLine(logText);
}

void LogProgramFlow(std::string_view format, int32_t value) {
    // The text is formatted before the setting is looked at, so a format that does not fit its
    // argument throws even when this logging is off.
    LogProgramFlow(fmt::format(fmt::runtime(format), value));
}

void LogProgramFlow(std::string_view format, int32_t first, int32_t second) {
    LogProgramFlow(fmt::format(fmt::runtime(format), first, second));
}

void LogData(std::string_view format, int32_t id, std::span<const uint8_t> data) {
    // Here the setting is tested first, which spares decoding the data.
    if (Settings().LogData)
        LogLine(fmt::format(fmt::runtime(format), id, DecodeAscii(data)));
}

void LogConnect(std::string_view connectionText, const RemoteEndpoint& connection, int32_t connectedClientCount) {
    if (Settings().LogConnectAndDisconnect) {
        LogLine(fmt::format("{} - Remote endpoint = {}:{}. Client(s) connected = {}", connectionText,
            connection.Address, connection.Port, connectedClientCount));
    }
}

void LogDisconnect(std::string_view disconnectionText, int32_t connectedClientCount) {
    if (Settings().LogConnectAndDisconnect)
        LogLine(fmt::format("{} - Client(s) connected = {}", disconnectionText, connectedClientCount));
}

void LogThreads(
    std::string_view methodName, std::string_view tokenType, int32_t tokenId, int32_t socketHandle, bool forceDisplay) {
    if (!Settings().LogThreads)
        return;
    const int32_t threadId = *currentThreadId();
    const std::string place =
        tokenType.empty() ? fmt::format("ThreadInfo: In {}, no usertoken yet. Thread id {}", methodName, threadId)
                          : fmt::format("ThreadInfo: In {}, {} id {}. Thread id {}. Socket handle {}.", methodName,
                                tokenType, tokenId, threadId, socketHandle);
    // threadReport has released ThreadLock by the time LogLine takes LogLock, so the two are never
    // held together.
    LogLine(place + threadReport(forceDisplay));
}

} // namespace NetLink::Logger
