#pragma once

#include <string_view>

// The program's log: whole lines on standard error. Safe on any thread.
namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Benchmarks and tools switch the progress lines off; warnings and errors always show.
void SetInfoEnabled(bool isEnabled);

// The model's levelled diagnostics, which a player's game keeps to itself. The driver and the tests switch them on;
// they then show as progress lines, warnings and errors.
void SetDiagnosticsEnabled(bool isEnabled);
bool AreDiagnosticsEnabled();

} // namespace Log
