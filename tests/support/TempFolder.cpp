/*
 * Creates and removes test folders, and can freeze one through its immutable flag. An Immutable
 * must go before the TempFolder it freezes, or the removal fails unnoticed.
 */
#include "support/TempFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string makeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "ostrel-XXXXXX";
    // Fills in the X's in place, so path then holds the real name.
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

Immutable::Immutable(const std::string& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
    isSet = setFlag(true);
}

Immutable::~Immutable() {
    setFlag(false);
    close(descriptor);
}

bool Immutable::setFlag(bool on) const {
    // Reads the flags first so that the folder's others survive the change.
    int flags = 0;
    if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0)
        return false;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
}
