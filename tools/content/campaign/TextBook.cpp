/*
 * Merges the JSON files of a folder into one map, lets keys borrow texts from others, and writes
 * the result as records in the order of their keys.
 */
#include "content/campaign/TextBook.h"

#include "content/ContentFolder.h"
#include "core/util/Text.h"

#include <map>

namespace Content {

TextBook::TextBook(const std::filesystem::path& folder) {
    // Kept only to name both files when a key turns up twice.
    std::map<std::string, std::string> fileByKey;
    for (const std::string& file : ListFiles(folder)) {
        for (const auto& [key, text] : ReadJson<std::map<std::string, std::string>>(folder / file)) {
            if (const auto [first, isNew] = fileByKey.emplace(key, file); !isNew)
                throw DataError(Text::Format("the text \"{0}\" is in both {1} and {2}", key, first->second, file));
            texts[key] = text;
        }
    }
}

// The text is copied at once, so a chain of keys must be filled from its source onward. A text
// that is already there stays, as emplace does not overwrite.
void TextBook::Inherit(const std::string& key, const std::string& fromKey) {
    if (Has(fromKey))
        texts.emplace(key, texts.at(fromKey));
}

std::string TextBook::ToConfigFile() const {
    std::vector<TextRecord> records;
    for (const auto& [key, text] : texts)
        records.push_back({key, text});
    return WriteRecords(records);
}

} // namespace Content
