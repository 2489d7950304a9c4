/*
 * Holds one data folder at a time for the process: its path and the descriptor of its lock file
 * are set by OpenDataFolder and dropped by CloseDataFolder. DataPath, and with it the functions
 * that read and keep the id, throws std::logic_error until a folder is open. UniqueId asks
 * KeptUniqueId first and writes a new id only when that finds none. Asset paths come from the
 * executable's own place and need no data folder. Addresses are checked here before the current
 * address service gets them.
 */
#include "engine/device/Device.h"

#include "core/util/Log.h"
#include "core/util/ProcessState.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "engine/device/Services.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <ifaddrs.h>
#include <net/if.h>
#include <random>
#include <strings.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Engine::Device {

namespace {

namespace fs = std::filesystem;

constexpr const char* LockFileName = "lock";
// The id and a line end; anything much longer is no id.
constexpr size_t MaxIdFileBytes = 4096;
constexpr std::string_view OpenableSchemes[] = {"http://", "https://", "mailto:", "market://", "itms-apps://"};

std::string dataFolder;
int lockFile = -1;

const ProcessState::Resetter reset([] { CloseDataFolder(); });

// An empty or relative value counts as unset, so the data folder never depends on the working
// directory.
std::string environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

// The kernel drops the lock however the process ends, so a crash leaves nothing stale.
int lock(const fs::path& folder) {
    const int file = ::open((folder / LockFileName).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}", folder.string(), std::strerror(errno)));
    // Without LOCK_NB a second copy would wait here until the first one ended.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(file);
        throw std::runtime_error("Another running copy of the game is using the data folder " + folder.string());
    }
    // The descriptor has to stay open, because closing it gives up the lock.
    return file;
}

bool isOpenable(const std::string& address) {
    // Taken as unsigned, since the bytes of accented letters may be negative as plain char and
    // would pass for control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    const auto startsAddress = [&](std::string_view scheme) {
        return ::strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::any_of(OpenableSchemes, startsAddress) && std::ranges::none_of(address, isControl);
}

} // namespace

std::string DefaultDataFolder(const std::string& identifier) {
    if (const std::string shared = environmentPath("XDG_DATA_HOME"); !shared.empty())
        return shared + "/" + identifier;
    if (const std::string home = environmentPath("HOME"); !home.empty())
        return home + "/.local/share/" + identifier;
    throw std::runtime_error("There is no home folder to keep the game's data in");
}

void OpenDataFolder(const std::string& path) {
    // Comes first because a second flock on the same file, even from this process, would clash
    // with the lock already held.
    CloseDataFolder();
    std::error_code failure;
    fs::create_directories(path, failure);
    // The path must exist before canonical can resolve it. Both steps report through the same
    // error code, so one check serves for both.
    const fs::path folder = failure ? fs::path() : fs::canonical(path, failure);
    if (failure)
        throw std::runtime_error(fmt::format("Cannot make the data folder {}: {}", path, failure.message()));
    lockFile = lock(folder);
    // Set only once the lock is held: if lock throws, the folder stays empty and DataPath goes on
    // refusing.
    dataFolder = folder;
}

void CloseDataFolder() {
    if (lockFile >= 0)
        ::close(lockFile);
    lockFile = -1;
    dataFolder.clear();
}

const std::string& DataFolder() {
    return dataFolder;
}

std::string DataPath(const std::string& name) {
    if (dataFolder.empty())
        throw std::logic_error("No data folder is open");
    return dataFolder + "/" + name;
}

std::string InstallFolder() {
    // Drops the file name and then its folder, so /opt/game/bin/game gives /opt/game.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::string AssetPath(const std::string& name) {
    return InstallFolder() + "/assets/" + name;
}

std::string UniqueId() {
    if (std::optional<std::string> kept = KeptUniqueId())
        return *kept;
    std::random_device random;
    // Four 32-bit values at eight padded digits each make the 32 characters that IsWellFormedId
    // demands. Unpadded, a small value would shorten the id, and the next read would reject it.
    std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    KeepUniqueId(id);
    return id;
}

std::optional<std::string> KeptUniqueId() {
    std::optional<std::string> bytes;
    try {
        bytes = SafeFile::Read(DataPath(IdFileName), MaxIdFileBytes);
    } catch (const std::system_error& failure) {
        Log::Warning(std::string("The device id cannot be read: ") + failure.what());
    }
    // Trimming removes the line end that KeepUniqueId adds. With no bytes the text is empty and
    // fails the length check below.
    std::string id(Text::Trim(bytes.value_or("")));
    if (!IsWellFormedId(id))
        return std::nullopt;
    return id;
}

bool IsWellFormedId(std::string_view id) {
    constexpr size_t IdLength = 32;
    return id.size() == IdLength &&
           std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void KeepUniqueId(const std::string& id) {
    SafeFile::Write(DataPath(IdFileName), id + "\n");
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    // When in doubt, let the connection be tried.
    if (::getifaddrs(&interfaces) != 0)
        return true;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        reachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    ::freeifaddrs(interfaces);
    return reachable;
}

bool OpenAddress(const std::string& address) {
    if (isOpenable(address))
        return Services::Current().Addresses->Open(address);
    Log::Warning("Refused to open the address " + address);
    return false;
}

} // namespace Engine::Device
