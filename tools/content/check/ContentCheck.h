#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Content {

// Loads built content with the game's own databases and returns one line for each fault in it.
std::vector<std::string> CheckContent(const std::filesystem::path& contentDir);

} // namespace Content
