/*
 * Holds the store's offers, with a second list for the limited bundles.
 */
#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/goals/ShopDefinition.h"

namespace Model {

// Everything that the store can offer.
class ShopDatabase : public Singleton<ShopDatabase> {
public:
    void QueueAsyncLoad();
    // Call this after the load has delivered its text and the item table is ready, because reading
    // the contents looks consumables up in ItemDatabase.
    void Initialize();

    Def<ShopDefinition> GetDefinitionById(std::string_view id) const;
    // In file order.
    const std::vector<Def<ShopDefinition>>& GetAllDefinitions() const { return definitions.All(); }
    // Sorted by Order.
    const std::vector<Def<ShopDefinition>>& GetAllLimitedBundleDefinitions() const { return limitedBundles; }

private:
    void processData(const std::string& databaseText);

    DefinitionTable<ShopDefinition> definitions;
    std::vector<Def<ShopDefinition>> limitedBundles;
};

} // namespace Model
