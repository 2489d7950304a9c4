/*
 * Each message is joined with its prefix and newline into one string and handed to stderr in a
 * single write, so lines from different threads do not mix. Info checks its switch first; the
 * diagnostics switch is only kept here, for callers to ask about.
 */
#include "core/util/Log.h"

#include "core/util/ProcessState.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace Log {
namespace {

std::atomic<bool> isInfoEnabled = true;
std::atomic<bool> areDiagnosticsEnabled = false;

// ProcessState::Reset runs this, so the values must match the initial ones above.
const ProcessState::Resetter reset([] {
    isInfoEnabled = true;
    areDiagnosticsEnabled = false;
});

void writeLine(std::string line, std::string_view text) {
    line.append(text).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Info(std::string_view text) {
    if (isInfoEnabled)
        writeLine("", text);
}

void Warning(std::string_view text) {
    writeLine("warning: ", text);
}

void Error(std::string_view text) {
    writeLine("error: ", text);
}

void SetInfoEnabled(bool isEnabled) {
    isInfoEnabled = isEnabled;
}

void SetDiagnosticsEnabled(bool isEnabled) {
    areDiagnosticsEnabled = isEnabled;
}

bool AreDiagnosticsEnabled() {
    return areDiagnosticsEnabled;
}

} // namespace Log
