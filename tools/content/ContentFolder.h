#pragma once

#include "core/util/Json.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Reading sources and writing what is made from them.
namespace Content {

// Throws DataError if there is no such file.
std::string ReadFile(const std::filesystem::path& file);

// Leaves a file that already holds these bytes untouched.
void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

// Every file under a folder, relative to it and sorted. Throws DataError if there is no such folder.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// Reads a JSON file, whose name is put in front of any error.
template <class T>
T ReadJson(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    try {
        return Json::Read<T>(text);
    } catch (const DataError& error) {
        throw DataError(file.string() + ": " + error.what());
    }
}

// A config file's text: an array with one record a line.
template <class Record>
std::string WriteRecords(const std::vector<Record>& records) {
    std::string text = "[";
    for (const Record& record : records)
        text += (text.size() > 1 ? ",\n" : "\n") + Json::Write(record);
    return text + "\n]\n";
}

} // namespace Content
