#pragma once

#include "core/util/Singleton.h"
#include "core/util/Text.h"

#include <map>
#include <optional>
#include <string>

namespace Model {

// Every text that the player sees, by key.
class LocalizationDatabase : public Singleton<LocalizationDatabase> {
public:
    LocalizationDatabase();

    // With forceLoad the locale's file that ships with the program is read at once; a bad one throws DataError.
    void SetLocale(const std::string& locale, bool forceLoad);
    // Masks every loaded text from now on, so that one which is written into the code stands out.
    void EnableLocTest() { isTestingLoc = true; }
    void QueueAsyncLoad();

    // A missing key gives the default, or a marker that names the key.
    std::string GetText(std::string_view id, std::optional<std::string_view> defaultText = std::nullopt) const;
    bool HasText(std::string_view id) const { return stringsById.contains(id); }
    // True until a file has been loaded.
    bool IsEmpty() const { return stringsById.empty(); }
    // "3 hours", or the minutes when there are no hours.
    std::string GetTimeFrameText(int minutes, int hours) const;

private:
    void processData(const std::string& databaseText);

    std::map<std::string, std::string, std::less<>> stringsById;
    std::string loadedLocale;
    bool isTestingLoc = false;
};

// The text of a key, with its placeholders filled by the values, if any are given.
template <class... Values>
std::string Localize(std::string_view id, const Values&... values) {
    const std::string text = LocalizationDatabase::Instance().GetText(id);
    return sizeof...(Values) == 0 ? text : Text::Format(text, values...);
}

} // namespace Model
