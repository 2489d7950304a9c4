#pragma once

#include <filesystem>

namespace Content {

// Makes the config files and the maps from their sources. The same sources give the same bytes, and files that would
// not change are left alone. A bad source throws a DataError that names it.
void BuildData(const std::filesystem::path& sourceDir, const std::filesystem::path& contentDir);

} // namespace Content
