/*
 * Keeps the settings in memory in three maps, one for each kind of value, which Load fills from a
 * JSON file and Save writes back whole. Setting or deleting a key touches only memory and raises
 * the changed flag. A failed save lowers that flag but raises lastSaveFailed, so HasChanges turns
 * false while the next call to Save still tries again.
 */
#include "engine/device/Preferences.h"

#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/ProcessState.h"
#include "core/util/SafeFile.h"
#include "engine/device/Device.h"

#include <map>
#include <system_error>

namespace Engine::Preferences {

namespace {

// A key is in one of the three at most.
struct Values {
    std::map<std::string, int> Integers;
    std::map<std::string, float> Numbers;
    std::map<std::string, std::string> Texts;
    BOOST_DESCRIBE_CLASS(Values, (), (Integers, Numbers, Texts), (), ())
};

// The settings take a few hundred bytes, and the statistics kept at quit a few kilobytes. A longer file is damaged.
constexpr size_t MaxBytes = 1 << 20;

Values values;
bool changed = false;
bool lastSaveFailed = false;
bool wasReset = false;

const ProcessState::Resetter reset([] {
    values = {};
    changed = false;
    lastSaveFailed = false;
    wasReset = false;
});

// Adds the three counts rather than joining them with ||, which would stop at the first map that
// held the key.
bool erase(const std::string& key) {
    return values.Integers.erase(key) + values.Numbers.erase(key) + values.Texts.erase(key) > 0;
}

template <class T>
T get(const std::map<std::string, T>& table, const std::string& key, const T& fallback) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : fallback;
}

template <class T>
void set(std::map<std::string, T>& table, const std::string& key, const T& value) {
    // Setting an equal value is no change and causes no save. The contains check comes first
    // because operator[] would insert a missing key.
    if (table.contains(key) && table[key] == value)
        return;
    // Clears the key from the other maps too: after SetInt("a", 1) and SetString("a", "x"),
    // GetInt("a") gives its fallback.
    erase(key);
    table[key] = value;
    changed = true;
}

} // namespace

bool HasKey(const std::string& key) {
    return values.Integers.contains(key) || values.Numbers.contains(key) || values.Texts.contains(key);
}

int GetInt(const std::string& key, int fallback) {
    return get(values.Integers, key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return get(values.Numbers, key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return get(values.Texts, key, fallback);
}

void SetInt(const std::string& key, int value) {
    set(values.Integers, key, value);
}

void SetFloat(const std::string& key, float value) {
    set(values.Numbers, key, value);
}

void SetString(const std::string& key, const std::string& value) {
    set(values.Texts, key, value);
}

void DeleteKey(const std::string& key) {
    // With |= a missing key leaves an earlier unsaved change flagged.
    changed |= erase(key);
}

void Save() {
    // Without a data folder this returns before the flags are lowered, so the changes stay marked
    // as unsaved.
    if (!(changed || lastSaveFailed) || Device::DataFolder().empty())
        return;
    changed = lastSaveFailed = false;
    try {
        SafeFile::Write(Device::DataPath(FileName), Json::Write(values, Json::Style::Pretty));
    } catch (const std::system_error& failure) {
        lastSaveFailed = true;
        Log::Error(std::string("Cannot save the preferences: ") + failure.what());
    }
}

bool HasChanges() {
    return changed;
}

void Load() {
    // Unsaved changes are dropped here, even when there is no folder to read from.
    values = {};
    changed = lastSaveFailed = wasReset = false;
    if (Device::DataFolder().empty())
        return;
    try {
        // Assigned only after reading and parsing succeed, so on failure the values are still the
        // empty ones set above, and Save writes those.
        values = Json::Read<Values>(SafeFile::Read(Device::DataPath(FileName), MaxBytes).value_or("{}"));
    } catch (const std::runtime_error& failure) {
        Log::Warning(std::string("Starting with fresh preferences: ") + failure.what());
        // Written afresh at once, so that the next start finds them readable and says nothing more.
        wasReset = changed = true;
        Save();
    }
}

bool WasReset() {
    return wasReset;
}

} // namespace Engine::Preferences
