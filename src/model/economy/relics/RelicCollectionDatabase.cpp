/*
 * Fills the table of relic collections from the config text and looks them up by id.
 */
#include "model/economy/relics/RelicCollectionDatabase.h"

#include "core/state/Client.h"

namespace Model {

void RelicCollectionDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/RelicCollections", [this](const std::string& text) { processData(text); });
}

void RelicCollectionDatabase::processData(const std::string& databaseText) {
    // Cleared first, so that a second load replaces the table instead of adding to it.
    definitionsById.Clear();
    ForEachRecord<RelicCollectionDefinition::JsonData>(databaseText, [this](const auto& record) {
        // A disabled record is never constructed, so its relic count isn't checked and its id is
        // unknown to every lookup.
        if (record.Enabled)
            definitionsById.Add(record.Id, std::make_shared<RelicCollectionDefinition>(record));
    });
}

Def<RelicCollectionDefinition> RelicCollectionDatabase::GetDefinitionById(std::string_view id) const {
    return definitionsById.Get(id, "RelicCollectionDatabase - GetDefinitionById - Definition Id");
}

} // namespace Model
