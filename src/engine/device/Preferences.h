#pragma once

#include <string>

// The player's few settings, kept in the data folder. The frame loop saves changes once no finger is down.
// A key that is missing, or holds another kind of value, reads as the fallback.
namespace Engine::Preferences {

inline constexpr const char* FileName = "preferences.json";

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);

// Writes any changes now. A failure is logged, and the changes wait for the next save.
void Save();
// Whether anything has changed since the last attempt to save.
bool HasChanges();
// Reads the data folder's file anew. An unreadable file counts as empty, and is replaced by an empty one; without a
// data folder nothing is kept.
void Load();
// Whether the last Load found a file that it could not read, so that the player's settings are back to the defaults.
bool WasReset();

} // namespace Engine::Preferences
