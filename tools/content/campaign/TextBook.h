#pragma once

#include <boost/describe/class.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace Content {

// One text as the game reads it.
struct TextRecord {
    std::string Id;
    std::string Text;
    BOOST_DESCRIBE_CLASS(TextRecord, (), (Id, Text), (), ())
};

// All the texts of the game, merged from a folder of files that each map keys to texts.
class TextBook {
public:
    // Throws DataError for a key that two files define.
    explicit TextBook(const std::filesystem::path& folder);

    bool Has(const std::string& key) const { return texts.contains(key); }
    // Gives a key that has no text of its own the text of another, if that has one.
    void Inherit(const std::string& key, const std::string& fromKey);

    std::string ToConfigFile() const;

private:
    std::map<std::string, std::string> texts;
};

} // namespace Content
