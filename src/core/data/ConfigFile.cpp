/*
 * Walks the records of a config file and puts a failing record's place in front of its error.
 */
#include "core/data/ConfigFile.h"

#include "core/util/DataError.h"

#include <fmt/core.h>

namespace Model::ConfigFile {
namespace {

// Records lead with their id, whatever its member is called.
std::string describe(Json::Value record, size_t index) {
    // Index 4 with a first member "Wood" gives "record 5 (Wood)"; a first member that is not a
    // string leaves just the number.
    if (record.IsObject() && record.MemberCount() > 0 && record.MemberValue(0).IsString())
        return fmt::format("record {} ({})", index + 1, record.MemberValue(0).String());
    return fmt::format("record {}", index + 1);
}

} // namespace

void ForEachValue(std::string_view databaseText, const std::function<void(Json::Value)>& visit) {
    const Json::Document document(databaseText);
    const Json::Value records = document.Root();
    for (size_t i = 0; i < records.ElementCount(); ++i) {
        try {
            visit(records.Element(i));
        } catch (const DataError& error) {
            // The rethrow ends the walk, so later records go unvisited while earlier ones have
            // already taken effect in the visitor.
            throw DataError(fmt::format("{}: {}", describe(records.Element(i), i), error.what()));
        }
    }
}

} // namespace Model::ConfigFile
