/*
 * Looks up stored ids in the content databases and reports the missing ones. The lookups and
 * KeepKnownIds go through ReportUnknown, which logs at once or, while a DropTally lives, counts by
 * kind until the tally's destructor logs a line for each. The tally pointer and the counts are
 * globals without a lock, so concurrent use needs outside ordering.
 */
#include "model/economy/StoredState.h"

#include "core/util/Log.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <utility>

namespace Model::StoredState {

namespace {

struct Dropped {
    size_t Count = 0;
    std::string First;
};

// The tally that counts, if one lives, and what it has counted by kind.
const DropTally* counting = nullptr;
std::map<std::string, Dropped, std::less<>> droppedByKind;

void logDropped(std::string_view kind, std::string_view id) {
    Log::Warning(fmt::format("Dropped the {} \"{}\", which the content does not have", kind, id));
}

} // namespace

void ReportUnknown(std::string_view kind, std::string_view id) {
    if (!counting)
        return logDropped(kind, id);
    auto counted = droppedByKind.find(kind);
    if (counted == droppedByKind.end())
        counted = droppedByKind.emplace(std::string(kind), Dropped{}).first;
    Dropped& dropped = counted->second;
    if (dropped.Count++ == 0)
        dropped.First = id;
}

DropTally::DropTally() {
    // Only the outermost tally counts. One created inside it, as in KeepKnownIds, stays passive
    // and adds to the outer totals.
    if (!counting)
        counting = this;
}

DropTally::~DropTally() {
    if (counting != this)
        return;
    counting = nullptr;
    // The exchange empties the counts for the next tally, while the loop keeps the old map alive.
    for (const auto& [kind, dropped] : std::exchange(droppedByKind, {})) {
        if (dropped.Count == 1)
            logDropped(kind, dropped.First);
        else
            Log::Warning(fmt::format("Dropped {} saved {} ids that the content does not have, the first of them \"{}\"",
                dropped.Count, kind, dropped.First));
    }
}

Def<ResourceDefinition> FindResource(std::string_view id) {
    Def<ResourceDefinition> resource = ResourceDatabase::Instance().FindDefinition(id);
    if (!resource)
        ReportUnknown("resource", id);
    return resource;
}

Def<ConsumableDefinition> FindItem(std::string_view id) {
    Def<ConsumableDefinition> item = ItemDatabase::Instance().FindDefinition(id);
    if (!item)
        ReportUnknown("item", id);
    return item;
}

void KeepKnownIds(
    std::vector<std::string>& ids, std::string_view kind, const std::function<bool(std::string_view)>& isKnown) {
    std::set<std::string, std::less<>> seen;
    const DropTally tally;
    std::erase_if(ids, [&](const std::string& id) {
        // Duplicates go first, so an unknown id that occurs twice is reported once. With only "a"
        // known, a, b, a, b becomes a, and b counts once.
        if (!seen.insert(id).second)
            return true;
        if (isKnown(id))
            return false;
        ReportUnknown(kind, id);
        return true;
    });
}

void ReportUnreadable(std::string_view field, const DataError& error) {
    Log::Warning(fmt::format("Ignored the unreadable {} of the player's record: {}", field, error.what()));
}

} // namespace Model::StoredState
