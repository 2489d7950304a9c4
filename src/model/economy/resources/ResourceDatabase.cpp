/*
 * Loads the resource table and answers queries on it, handing out shared definitions. Loading
 * fills the table and takes the food and supply list from it at once; Initialize must follow,
 * since only then can reagent ids be looked up among all the loaded resources.
 */
#include "model/economy/resources/ResourceDatabase.h"

#include "core/state/Client.h"

namespace Model {

void ResourceDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/Resources", [this](const std::string& text) { processData(text); });
}

void ResourceDatabase::processData(const std::string& databaseText) {
    definitionsById.Load(databaseText, &ResourceDefinition::Id);
    // The list is rebuilt from the table on every load, so it matches the entries just read.
    supplyAndFoodResourceList = definitionsById.Where(&ResourceDefinition::IsFoodOrSupply);
}

void ResourceDatabase::Initialize() {
    definitionsById.Initialize([](ResourceDefinition& resource) {
        // Other kinds keep an empty ReagentList, whatever their ReagentIds say.
        if (resource.IsFoodOrSupply())
            resource.Initialize();
    });
}

Def<ResourceDefinition> ResourceDatabase::GetDefinitionById(std::string_view id) const {
    return definitionsById.Get(id, "ResourceDatabase - GetDefinitionById - Definition Id");
}

std::vector<Def<ResourceDefinition>> ResourceDatabase::GetPacifistResourcesUpToTier(int tier) const {
    return definitionsById.Where(
        [tier](const ResourceDefinition& resource) { return resource.Tier <= tier && resource.PacifistWeight > 0; });
}

std::vector<Def<ResourceDefinition>> ResourceDatabase::GetManufactureObjectiveResourcesUpToTier(int tier) const {
    return definitionsById.Where(
        [tier](const ResourceDefinition& resource) { return resource.ObjTier > 0 && resource.ObjTier <= tier; });
}

} // namespace Model
