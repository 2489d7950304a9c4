#include "core/util/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace SafeFile {
namespace {

struct Descriptor {
    const int Number;

    explicit Descriptor(int number) : Number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (Number >= 0)
            close(Number);
    }
};

[[noreturn]] void fail(const std::string& action, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), "cannot " + action + " " + path);
}

bool writeAndSync(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Number, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    return fsync(file.Number) == 0;
}

} // namespace

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Number < 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    struct stat status {};
    if (file.Number < 0 || fstat(file.Number, &status) != 0)
        fail("read", path);

    // The spare byte lets the read that finds the end fit without growing.
    std::string bytes(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t size = 0;
    while (const ssize_t count = read(file.Number, bytes.data() + size, bytes.size() - size)) {
        if (count < 0 && errno != EINTR)
            fail("read", path);
        size += std::max<ssize_t>(count, 0);
        if (size == bytes.size())
            bytes.resize(2 * size);
    }
    bytes.resize(size);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes, std::string temporaryPath) {
    if (temporaryPath.empty())
        temporaryPath = path + ".tmp";
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    const Descriptor file(open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.Number < 0 || !writeAndSync(file, bytes) || rename(temporaryPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporaryPath.c_str());
        fail("write", path, error);
    }

    // The rename is durable only once its folder is synced.
    if (const Descriptor entry(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); entry.Number >= 0)
        fsync(entry.Number);
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

void Remove(const std::string& path) {
    unlink(path.c_str());
}

} // namespace SafeFile
