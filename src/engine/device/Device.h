#pragma once

#include <optional>
#include <string>
#include <string_view>

// The machine the game runs on: its folders, its identity and its way of opening addresses.
namespace Engine::Device {

// The user's XDG data folder for a program of that name.
std::string DefaultDataFolder(const std::string& identifier);
// Creates the folder if need be and holds it until it is closed or the process ends.
// Throws std::runtime_error if it cannot be made or another running copy holds it.
void OpenDataFolder(const std::string& path);
void CloseDataFolder();
// The open data folder: absolute, with no slash at the end. Empty when none is open.
const std::string& DataFolder();
// The path of a file in the data folder, which must be open.
std::string DataPath(const std::string& name);

// The folder that holds the executable's own folder.
std::string InstallFolder();
// The path of a file that ships with the program, such as "fonts/Text.ttf".
std::string AssetPath(const std::string& name);

inline constexpr const char* IdFileName = "device-id";
// A random id, made at first need and kept in the data folder. One that is kept but not of the form made here counts
// as none. Throws std::system_error if a new id cannot be kept.
std::string UniqueId();
// The kept id, if there is one of the form that UniqueId makes. One that cannot be read, as when a folder stands in its
// place, counts as none.
std::optional<std::string> KeptUniqueId();
bool IsWellFormedId(std::string_view id);
// Keeps this id from now on, written as safely as a save.
void KeepUniqueId(const std::string& id);

// Whether any network beyond this machine is up. Safe on any thread.
bool IsNetworkReachable();

// Hands an http, https, mailto or store address to the desktop. Any other address is refused with false.
bool OpenAddress(const std::string& address);

} // namespace Engine::Device
