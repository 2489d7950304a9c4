/*
 * Loads the offers in two steps: processData builds the table and the sorted bundle list when the
 * text arrives, and Initialize then has each offer read its contents.
 */
#include "model/goals/ShopDatabase.h"

#include "core/state/Client.h"

#include <algorithm>

namespace Model {

void ShopDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/Shop", [this](const std::string& text) { processData(text); });
}

void ShopDatabase::processData(const std::string& databaseText) {
    limitedBundles.clear();
    definitions.Load(databaseText, &ShopDefinition::Id);
    for (const Def<ShopDefinition>& offer : definitions.All())
        if (offer->CategoryTypeEnum == CategoryTypes::LimitedBundles)
            limitedBundles.push_back(offer);
    // Stable, so bundles with the same Order keep their file order.
    std::ranges::stable_sort(limitedBundles, {}, &ShopDefinition::Order);
}

void ShopDatabase::Initialize() {
    definitions.Initialize(&ShopDefinition::Initialize);
}

Def<ShopDefinition> ShopDatabase::GetDefinitionById(std::string_view id) const {
    return definitions.Get(id, "ShopDatabase - GetDefinitionById - Definition Id");
}

} // namespace Model
