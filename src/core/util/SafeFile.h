#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads, and writes that leave either the old file or the new one, whenever the power goes.
namespace SafeFile {

// Longer than any file that the game reads, the largest content file included. A damaged or hostile file of any
// length then costs no more than this; a reader that expects far less gives its own limit.
constexpr size_t LargestFile = size_t{64} << 20;

// Nothing if there is no such file. Only a plain file is read: a device, a pipe or a folder fails at once, as does a
// file longer than maxBytes (with EFBIG). Any failure throws std::system_error.
std::optional<std::string> Read(const std::string& path, size_t maxBytes = LargestFile);

// Creates the folder, writes and syncs a temporary file (path + ".tmp" unless named) and renames it
// over the target. A failure throws std::system_error and leaves the target as it was. Nothing ever waits on a pipe.
void Write(const std::string& path, std::string_view bytes, std::string temporaryPath = {});

bool Exists(const std::string& path);

// Whether a failure to write means that the disk, or the user's share of it, is full.
bool IsOutOfSpace(const std::exception& failure);

// What stops a file being written at path: a file where one of its folders should be, or a folder in its own place
// or in that of its temporary file. Empty when nothing is in the way.
std::string FindObstacle(const std::string& path, const std::string& temporaryPath = {});

// Does nothing if there is no such file.
void Remove(const std::string& path);

} // namespace SafeFile
