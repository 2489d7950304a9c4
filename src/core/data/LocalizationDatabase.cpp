/*
 * Loads the texts of one locale into a map and looks them up by key. SetLocale notes the locale
 * and can read its packaged file at once, while QueueAsyncLoad asks Client for the file of the
 * locale noted last. Both ways end in processData, which replaces the whole map, and GetText reads
 * from that map.
 */
#include "core/data/LocalizationDatabase.h"

#include "core/data/DefinitionTable.h"
#include "core/state/Client.h"
#include "core/state/ModelHost.h"

#include <cctype>

namespace Model {
namespace {

struct LocalizationDefinition {
    std::string Id;
    std::string Text;
    BOOST_DESCRIBE_CLASS(LocalizationDefinition, (), (Id, Text), (), ())
};

std::string fileOf(const std::string& locale) {
    return "ConfigData/Localization-" + locale;
}

// Blanks, line breaks and placeholders stay, so the masked text still lays out and formats like the real one.
std::string masked(std::string text) {
    // "Buy {0}!" becomes "### {0}#": the flag is set at "{" and cleared at "}", and both braces
    // are kept.
    bool isInPlaceholder = false;
    for (char& c : text) {
        if (isInPlaceholder || c == '{')
            isInPlaceholder = c != '}';
        else if (std::isgraph(static_cast<unsigned char>(c)))
            c = '#';
    }
    return text;
}

} // namespace

LocalizationDatabase::LocalizationDatabase() {
    SetLocale("EN", false);
}

void LocalizationDatabase::SetLocale(const std::string& locale, bool forceLoad) {
    if (locale == loadedLocale)
        return;
    loadedLocale = locale;
    if (!forceLoad)
        return;
    const std::string path = fileOf(locale) + ".json";
    const std::optional<std::string> bytes = ModelHost::Current().ReadPackagedFile(path);
    if (!bytes)
        throw DataError(path + ": the file is missing");
    processData(Text::DecodeAscii(*bytes));
}

void LocalizationDatabase::QueueAsyncLoad() {
    // The locale is read when the load is queued, and the texts change when the callback runs.
    Client::LoadConfigAsset(fileOf(loadedLocale), [this](const std::string& text) { processData(text); });
}

void LocalizationDatabase::processData(const std::string& databaseText) {
    // The old texts stay if the file is bad: the dialog that says so needs them.
    decltype(stringsById) texts;
    ForEachRecord<LocalizationDefinition>(databaseText, [&](LocalizationDefinition record) {
        // The key is copied, not moved, so that the message can still name it when the insertion
        // is refused.
        if (!texts.try_emplace(record.Id, std::move(record.Text)).second)
            throw DataError(fmt::format("the key \"{}\" occurs twice", record.Id));
    });
    stringsById = std::move(texts);
}

std::string LocalizationDatabase::GetText(std::string_view id, std::optional<std::string_view> defaultText) const {
    const auto found = stringsById.find(id);
    if (found == stringsById.end())
        return defaultText ? std::string(*defaultText) : fmt::format("[loc:{} not found]", id);
    // Defaults and the marker for a missing key are returned above, so they are not masked.
    return isTestingLoc ? masked(found->second) : found->second;
}

std::string LocalizationDatabase::GetTimeFrameText(int minutes, int hours) const {
    // Hours win and the minutes are then dropped: 90 minutes with 1 hour gives the singular hour
    // text. Zero minutes takes the plural.
    if (hours > 0)
        return Text::Format(GetText(hours == 1 ? "Format Time Hour" : "Format Time Hours"), hours);
    return Text::Format(GetText(minutes == 1 ? "Format Time Minute" : "Format Time Minutes"), minutes);
}

} // namespace Model
