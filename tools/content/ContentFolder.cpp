/*
 * Reads, writes and lists files for the content builder, with a DataError for a missing file or
 * folder.
 */
#include "content/ContentFolder.h"

#include "core/util/SafeFile.h"

#include <algorithm>

namespace Content {

std::string ReadFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = SafeFile::Read(file);
    if (!bytes)
        throw DataError("there is no file " + file.string());
    return std::move(*bytes);
}

void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes) {
    // A missing file compares unequal even to empty bytes, so it is written.
    if (SafeFile::Read(file) != bytes)
        SafeFile::Write(file, bytes);
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw DataError("there is no folder " + folder.string());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    // Directory iteration has no fixed order; sorting makes the list the same on each run.
    std::ranges::sort(files);
    return files;
}

} // namespace Content
