#include "model/economy/StoredState.h"

#include "core/util/Log.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"

#include <fmt/core.h>

#include <set>

namespace Model::StoredState {

void ReportUnknown(std::string_view kind, std::string_view id) {
    Log::Warning(fmt::format("Dropped the {} \"{}\", which the content does not have", kind, id));
}

Def<ResourceDefinition> FindResource(std::string_view id) {
    Def<ResourceDefinition> resource = ResourceDatabase::Instance().GetDefinitionById(id);
    if (!resource)
        ReportUnknown("resource", id);
    return resource;
}

Def<ConsumableDefinition> FindItem(std::string_view id) {
    Def<ConsumableDefinition> item = ItemDatabase::Instance().GetDefinitionById(id);
    if (!item)
        ReportUnknown("item", id);
    return item;
}

void KeepKnownIds(
    std::vector<std::string>& ids, std::string_view kind, const std::function<bool(std::string_view)>& isKnown) {
    std::set<std::string, std::less<>> seen;
    std::erase_if(ids, [&](const std::string& id) {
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
