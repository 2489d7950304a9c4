#pragma once

// The JSON library's own reading and writing, against which tests hold the game's: its bytes are the ones that saves
// have always had.

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ReferenceJson {

inline std::optional<rapidjson::Document> Parse(std::string_view text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    if (document.HasParseError())
        return std::nullopt;
    return document;
}

inline std::string Write(const rapidjson::Value& value, bool isPretty) {
    rapidjson::StringBuffer buffer;
    if (isPretty) {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        value.Accept(writer);
    } else {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        value.Accept(writer);
    }
    return {buffer.GetString(), buffer.GetSize()};
}

// Empty if the library writes the text's values back to the same bytes, and does the same for every string in it that
// is itself a JSON array or object; otherwise where the first difference lies.
inline std::string Difference(std::string_view text, bool isPretty) {
    const auto document = Parse(text);
    if (!document)
        return "the library cannot read the text";
    if (const std::string written = Write(*document, isPretty); written != text) {
        const auto mismatch = std::mismatch(text.begin(), text.end(), written.begin(), written.end());
        const size_t at = static_cast<size_t>(mismatch.first - text.begin());
        return fmt::format(
            "at byte {}: \"{}\" where the library writes \"{}\"", at, text.substr(at, 40), written.substr(at, 40));
    }

    std::vector<const rapidjson::Value*> values{&*document};
    while (!values.empty()) {
        const rapidjson::Value& value = *values.back();
        values.pop_back();
        if (value.IsArray()) {
            for (const auto& element : value.GetArray())
                values.push_back(&element);
        } else if (value.IsObject()) {
            for (const auto& member : value.GetObject())
                values.push_back(&member.value);
        } else if (value.IsString() && value.GetStringLength() > 0 &&
                   (value.GetString()[0] == '[' || value.GetString()[0] == '{')) {
            if (std::string inner = Difference({value.GetString(), value.GetStringLength()}, false); !inner.empty())
                return "inside a nested text, " + inner;
        }
    }
    return "";
}

} // namespace ReferenceJson
