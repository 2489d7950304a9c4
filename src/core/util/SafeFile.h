#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole-file reads, and writes that leave either the old file or the new one, whenever the power goes.
namespace SafeFile {

// Nothing if there is no such file. Any other failure throws std::system_error.
std::optional<std::string> Read(const std::string& path);

// Creates the folder, writes and syncs a temporary file (path + ".tmp" unless named) and renames it over the target.
// A failure throws std::system_error and leaves the target as it was.
void Write(const std::string& path, std::string_view bytes, std::string temporaryPath = {});

bool Exists(const std::string& path);

// Does nothing if there is no such file.
void Remove(const std::string& path);

} // namespace SafeFile
