#pragma once

#include <string>
#include <string_view>

namespace Drive {

class Driver;

// Carries out one line of the driver's language, such as "tap PauseMenu/CloseButton", and returns one line of JSON:
// {"ok":true,...} or {"ok":false,"error":"..."}.
std::string Execute(Driver& driver, std::string_view line);

// The commands, for --help.
std::string DescribeCommands();

} // namespace Drive
