#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Finds the folders where files outlast the program, and saves into the first that takes the file.
// A relative path that would leave its folder is never found and never saved.
namespace Game::PersistantDataPathHelper {

// A phone has storage of its own below this root ("" on a real one). A desktop, the default, has none, and its only
// folder is the data folder. Forgets the folders found so far.
void SetPhoneStorageRoot(std::optional<std::string> root);

// Looked for once: the internal folder, the external one, then the data folder.
const std::vector<std::string>& persistentDataPaths();
std::optional<std::string> persistentDataPath();

// The full path of the file in the first folder that holds it.
std::optional<std::string> GetPersistentFile(const std::string& relativePath);
bool FileExists(const std::string& path, const std::string& relativePath);
bool IsDirectoryWritable(const std::string& path);
// The writable folder with these names from the root down. Only the last is created.
std::optional<std::string> GetPersistentDataPath(const std::vector<std::string>& components);

// Prefers the folder that already holds the file.
bool SaveData(const std::string& relativePath, std::string_view data);
// Tries the folders from that one on.
bool SaveData(const std::string& relativePath, std::string_view data, int pathIndex);

} // namespace Game::PersistantDataPathHelper
