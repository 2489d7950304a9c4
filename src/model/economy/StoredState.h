#pragma once

#include "core/data/Def.h"
#include "core/util/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Model {
struct ConsumableDefinition;
struct ResourceDefinition;
} // namespace Model

// Saves and the server's record can be older than the content. What no longer fits is dropped, and the rest loads.
namespace Model::StoredState {

// Logs that an id is dropped because the content has no such thing, as in ("resource", "Amber").
void ReportUnknown(std::string_view kind, std::string_view id);

// While one lives, ReportUnknown counts what it is told by kind, and the tally logs one line for each kind as it
// goes, with the count: a damaged save of any length then costs a few lines in the log. Main thread only; a tally
// made while another lives leaves the counting to that one.
class DropTally {
public:
    DropTally();
    DropTally(const DropTally&) = delete;
    ~DropTally();
};

// Lookups that report a miss in that way, and in no other.
Def<ResourceDefinition> FindResource(std::string_view id);
Def<ConsumableDefinition> FindItem(std::string_view id);

// Keeps the first of each id in a saved list, and drops and reports those for which isKnown is false.
void KeepKnownIds(
    std::vector<std::string>& ids, std::string_view kind, const std::function<bool(std::string_view)>& isKnown);

void ReportUnreadable(std::string_view field, const DataError& error);

// Reads one of the JSON texts inside the server's record. One that is empty or malformed holds nothing.
template <class T>
T ReadRecordField(std::string_view field, std::string_view text) {
    try {
        return Json::ReadIfAny<T>(text).value_or(T{});
    } catch (const DataError& error) {
        ReportUnreadable(field, error);
        return {};
    }
}

} // namespace Model::StoredState
