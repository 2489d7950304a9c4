#include "core/util/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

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

// Opening a pipe for writing would wait for a reader, forever if there is none. A pipe in the place of the
// temporary file is nobody's, so a new file takes its place.
int openTemporary(const std::string& path) {
    constexpr int Flags = O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC;
    int number = open(path.c_str(), Flags, 0666);
    struct stat status {};
    const bool isPipe =
        (number < 0 && errno == ENXIO) || (number >= 0 && fstat(number, &status) == 0 && S_ISFIFO(status.st_mode));
    if (!isPipe)
        return number;
    if (number >= 0)
        close(number);
    unlink(path.c_str());
    return open(path.c_str(), Flags | O_EXCL, 0666);
}

} // namespace

std::optional<std::string> Read(const std::string& path, size_t maxBytes) {
    // Opening a pipe would wait for a writer; without blocking it opens at once, and is then turned away.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Number < 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    struct stat status {};
    if (file.Number < 0 || fstat(file.Number, &status) != 0)
        fail("read", path);
    if (!S_ISREG(status.st_mode))
        fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    if (std::cmp_greater(status.st_size, maxBytes))
        fail("read", path, EFBIG);

    // The spare byte lets the read that finds the end fit without growing. A file that grows while it is read is
    // still held to the limit.
    std::string bytes(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t size = 0;
    while (const ssize_t count = read(file.Number, bytes.data() + size, bytes.size() - size)) {
        if (count < 0 && errno != EINTR)
            fail("read", path);
        size += std::max<ssize_t>(count, 0);
        if (size > maxBytes)
            fail("read", path, EFBIG);
        if (const size_t grown = 2 * size; size == bytes.size())
            bytes.resize(maxBytes < grown ? maxBytes + 1 : grown);
    }
    bytes.resize(size);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes, std::string temporaryPath) {
    if (temporaryPath.empty())
        temporaryPath = path + ".tmp";
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    const Descriptor file(openTemporary(temporaryPath));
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

bool IsOutOfSpace(const std::exception& failure) {
    const auto* writeFailure = dynamic_cast<const std::system_error*>(&failure);
    return writeFailure && (writeFailure->code().value() == ENOSPC || writeFailure->code().value() == EDQUOT);
}

std::string FindObstacle(const std::string& path, const std::string& temporaryPath) {
    namespace fs = std::filesystem;
    const fs::path target = fs::absolute(path);
    std::error_code error;
    fs::path folder;
    for (const fs::path& part : target.parent_path()) {
        folder /= part;
        if (const fs::file_status status = fs::status(folder, error); fs::exists(status) && !fs::is_directory(status))
            return folder;
    }
    for (const fs::path& file : {target, fs::absolute(temporaryPath.empty() ? path + ".tmp" : temporaryPath)})
        if (fs::is_directory(file, error))
            return file;
    return {};
}

void Remove(const std::string& path) {
    unlink(path.c_str());
}

} // namespace SafeFile
