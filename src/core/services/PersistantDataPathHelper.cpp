/*
 * Finds the folders that can hold saved data and reads and writes files across them in order of
 * preference. The list is built on first use by probing the candidates, then kept until the
 * storage root changes or the process state is reset. Lookups take the first folder that has the
 * file. Saves rewrite that copy if they can and otherwise go through the folders from the start,
 * so what was saved last is also what is found first.
 */
#include "core/services/PersistantDataPathHelper.h"

#include "core/services/GameNamespace.h"
#include "core/util/Log.h"
#include "core/util/ProcessState.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace Game::PersistantDataPathHelper {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> phoneStorageRoot;
// Unset means not searched yet, while an empty list means that no folder was usable.
std::optional<std::vector<std::string>> folders;

const ProcessState::Resetter reset([] {
    phoneStorageRoot.reset();
    folders.reset();
});

bool staysInside(const std::string& relativePath) {
    // Normalising first judges the path by where it ends: "a/../b" is "b" and passes, while
    // "a/../../b" is "../b" and is refused. The file name test comes first because an empty path
    // has no first part to look at. A NUL would cut the path short in the system calls.
    const fs::path path = fs::path(relativePath).lexically_normal();
    return path.has_filename() && path.is_relative() && *path.begin() != ".." && *path.begin() != "." &&
           relativePath.find('\0') == std::string::npos;
}

bool isFolder(const fs::path& path) {
    // With an error code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code unreachable;
    return fs::is_directory(path, unreachable);
}

void addFirstUsable(const std::vector<std::vector<std::string>>& candidates) {
    for (const auto& components : candidates) {
        if (const auto folder = GetPersistentDataPath(components)) {
            folders->push_back(*folder);
            return;
        }
    }
}

bool tryWrite(const std::string& path, std::string_view data) {
    try {
        if (const fs::path folder = fs::path(path).parent_path(); !isFolder(folder))
            Log::Info("Creating directory: " + folder.string());
        SafeFile::Write(path, data);
        return true;
    } catch (const std::system_error& failure) {
        Log::Warning("Couldn't save data to: " + path);
        Log::Error(failure.what());
        return false;
    }
}

} // namespace

void SetPhoneStorageRoot(std::optional<std::string> root) {
    phoneStorageRoot = std::move(root);
    // The list depends on the root. References handed out by persistentDataPaths end here.
    folders.reset();
}

const std::vector<std::string>& persistentDataPaths() {
    if (folders)
        return *folders;

    folders.emplace();
    if (phoneStorageRoot) {
        const std::string& app = Application::Identifier();
        // Each group adds at most one folder, its first usable one, so the order within a group is
        // the order of preference.
        addFirstUsable({{"storage", "emulated", "0", "Android", "data", app, "files"}, {"data", "data", app, "files"}});
        addFirstUsable({{"storage", "sdcard0"}, {"storage", "sdcard1"}, {"mnt", "sdcard"}});
    }
    // The device's own folder comes last, and is skipped if a group has already added it.
    if (const std::string& own = Device::DataFolder(); !own.empty() && std::ranges::count(*folders, own) == 0)
        folders->push_back(own);
    return *folders;
}

std::optional<std::string> persistentDataPath() {
    const auto& paths = persistentDataPaths();
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}

std::optional<std::string> GetPersistentFile(const std::string& relativePath) {
    for (const std::string& folder : persistentDataPaths()) {
        if (FileExists(folder, relativePath))
            return folder + "/" + relativePath;
    }
    return std::nullopt;
}

bool FileExists(const std::string& path, const std::string& relativePath) {
    std::error_code unreachable;
    return staysInside(relativePath) && fs::is_regular_file(path + "/" + relativePath, unreachable);
}

bool IsDirectoryWritable(const std::string& path) {
    // Writability is tested by creating a file. mkstemp puts the unique name into this string,
    // which is then the name to delete.
    std::string probe = path + "/XXXXXX";
    const int file = isFolder(path) ? ::mkstemp(probe.data()) : -1;
    return file >= 0 && ::close(file) == 0 && ::unlink(probe.c_str()) == 0;
}

std::optional<std::string> GetPersistentDataPath(const std::vector<std::string>& components) {
    const std::string path = phoneStorageRoot.value_or("") + "/" + Text::Join(components, "/");
    // Only the last component may be created. A missing parent means that this device lacks the
    // location, so the next candidate is tried.
    if (!isFolder(fs::path(path).parent_path()))
        return std::nullopt;

    if (!isFolder(path)) {
        Log::Info("Creating directory for path: " + path);
        if (std::error_code failure; !fs::create_directory(path, failure)) {
            Log::Error(path + ": " + failure.message());
            return std::nullopt;
        }
    }
    if (IsDirectoryWritable(path))
        return path;
    Log::Warning("Persistent data path is not writable: " + path);
    return std::nullopt;
}

bool SaveData(const std::string& relativePath, std::string_view data) {
    const auto existing = GetPersistentFile(relativePath);
    // With folders A and B and the file only in B, B is rewritten. If that fails, the search
    // starts at A, whose copy is then found before B's.
    return (existing && tryWrite(*existing, data)) || SaveData(relativePath, data, 0);
}

bool SaveData(const std::string& relativePath, std::string_view data, int pathIndex) {
    const auto& paths = persistentDataPaths();
    std::vector<std::string> refused;
    // A negative index counts as 0. An index past the end, or a path that leaves the folder, skips
    // the loop and reports failure.
    for (auto i = static_cast<size_t>(std::max(pathIndex, 0)); i < paths.size() && staysInside(relativePath); ++i) {
        const std::string path = paths[i] + "/" + relativePath;
        if (!tryWrite(path, data)) {
            // If A refuses and B accepts, A's copy is deleted below, since GetPersistentFile looks
            // in A first.
            refused.push_back(path);
            continue;
        }
        // An old copy in an earlier folder would hide the new one, but it may go only now that the data is safe.
        for (const std::string& stale : refused)
            ::unlink(stale.c_str());
        return true;
    }
    Log::Error("Couldn't save data to any persistent data path");
    return false;
}

} // namespace Game::PersistantDataPathHelper
