/*
 * Loads the consumables into a table keyed by tiered id and answers lookups and filtered lists
 * from it. The table is filled in the callback of QueueAsyncLoad, so lookups depend on that having
 * run.
 */
#include "model/economy/items/ItemDatabase.h"

#include "core/state/Client.h"

namespace Model {

void ItemDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/Consumables", [this](const std::string& text) { processConsumableData(text); });
}

void ItemDatabase::processConsumableData(const std::string& databaseText) {
    // The whole table is loaded before the check, so a first tier may stand below its higher tiers
    // in the file. A timed boost "Speed2" needs an entry "Speed"; map boosts are exempt, since
    // they run no timer.
    definitionsById.Load(databaseText, &ConsumableDefinition::Id);

    // A timer takes its strength from the first tier.
    for (const Def<ConsumableDefinition>& boost : GetAllDefinitionsOfType(ConsumableTypes::Boost))
        if (!boost->IsMapBoost() && !definitionsById.Contains(boost->BaseId))
            throw DataError(fmt::format("the boost \"{}\" has no first tier", boost->Id));
}

Def<ConsumableDefinition> ItemDatabase::GetDefinitionById(std::string_view id) const {
    return definitionsById.Get(id, "ItemDatabase - GetDefinitionById - Definition Id");
}

std::optional<Loot> ItemDatabase::GetLootFromId(std::string_view id) const {
    if (!definitionsById.Contains(id))
        return std::nullopt;
    return Loot{.LootType = LootTypes::Item, .Id = std::string(id)};
}

std::vector<Def<ConsumableDefinition>> ItemDatabase::GetAllDefinitionsOfType(ConsumableTypes type) const {
    return definitionsById.Where([type](const ConsumableDefinition& item) { return item.ConsumableTypeEnum == type; });
}

std::vector<Def<ConsumableDefinition>> ItemDatabase::GetAllDefinitionsOnWorldMap() const {
    return definitionsById.Where(&ConsumableDefinition::ShowOnMap);
}

} // namespace Model
