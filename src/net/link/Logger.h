#pragma once

#include "net/link/Bytes.h"

#include <string>
#include <string_view>

namespace NetLink {

// Selects what the link's log writes, and where.
struct LoggerSettings {
    bool LogToFile = false;
    bool LogToConsole = true;
    bool LogProgramFlow = false;
    bool LogConnectAndDisconnect = true;
    bool LogData = false;
    bool LogThreads = false;
    bool WriteErrorsToLog = true;
};

struct RemoteEndpoint {
    std::string Address;
    uint16_t Port = 0;
};

// The transports' own process-wide log, on standard output and optionally in a file. Any thread may write to it.
// Formats take numbered placeholders, and empty lines are dropped.
namespace Logger {

// With a path, that folder is created and the file is named after the path and the current time.
void Init(const std::string& useSaveFilePath, const LoggerSettings& loggerSettings);
LoggerSettings Settings();
void Close();

void LogLine(std::string_view logText);
void LogWarning(std::string_view logText);
void LogError(std::string_view logText);

void LogProgramFlow(std::string_view logText);
void LogProgramFlow(std::string_view format, int32_t value);
void LogProgramFlow(std::string_view format, int32_t first, int32_t second);
void LogData(std::string_view format, int32_t id, std::span<const uint8_t> data);
void LogConnect(std::string_view connectionText, const RemoteEndpoint& connection, int32_t connectedClientCount);
void LogDisconnect(std::string_view disconnectionText, int32_t connectedClientCount);
// An empty token type means that the operation has no token yet.
void LogThreads(
    std::string_view methodName, std::string_view tokenType, int32_t tokenId, int32_t socketHandle, bool forceDisplay);

} // namespace Logger
} // namespace NetLink
