#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string makeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "ostrel-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create " + path);
    return path;
}

} // namespace

TempFolder::TempFolder() : Path(makeFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
}
