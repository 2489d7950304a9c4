#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/economy/items/ConsumableDefinition.h"
#include "model/economy/loot/Loot.h"

#include <optional>

namespace Model {

// Every item in the content, by its tiered id. All lists are in file order.
class ItemDatabase : public Singleton<ItemDatabase> {
public:
    void QueueAsyncLoad();

    Def<ConsumableDefinition> GetDefinitionById(std::string_view id) const;
    // As GetDefinitionById, without a warning for a miss.
    Def<ConsumableDefinition> FindDefinition(std::string_view id) const { return definitionsById.Find(id); }
    // A loot entry for the item, with a count of 0.
    std::optional<Loot> GetLootFromId(std::string_view id) const;

    const std::vector<Def<ConsumableDefinition>>& GetAllDefinitions() const { return definitionsById.All(); }
    std::vector<Def<ConsumableDefinition>> GetAllDefinitionsOfType(ConsumableTypes type) const;
    std::vector<Def<ConsumableDefinition>> GetAllDefinitionsOnWorldMap() const;

private:
    void processConsumableData(const std::string& databaseText);

    DefinitionTable<ConsumableDefinition> definitionsById;
};

} // namespace Model
