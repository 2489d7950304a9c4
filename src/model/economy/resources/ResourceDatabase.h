#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/economy/resources/ResourceDefinition.h"

namespace Model {

// Every resource in the content. All lists are in file order.
class ResourceDatabase : public Singleton<ResourceDatabase> {
public:
    void QueueAsyncLoad();
    // The second pass: resolves the reagents of food and supplies.
    void Initialize();

    Def<ResourceDefinition> GetDefinitionById(std::string_view id) const;
    // As GetDefinitionById, without a warning for a miss.
    Def<ResourceDefinition> FindDefinition(std::string_view id) const { return definitionsById.Find(id); }
    const std::vector<Def<ResourceDefinition>>& GetAllDefinitions() const { return definitionsById.All(); }
    std::vector<Def<ResourceDefinition>> GetAllSupplyAndFoodResources() const { return supplyAndFoodResourceList; }
    std::vector<Def<ResourceDefinition>> GetPacifistResourcesUpToTier(int tier) const;
    std::vector<Def<ResourceDefinition>> GetManufactureObjectiveResourcesUpToTier(int tier) const;

private:
    void processData(const std::string& databaseText);

    DefinitionTable<ResourceDefinition> definitionsById;
    std::vector<Def<ResourceDefinition>> supplyAndFoodResourceList;
};

} // namespace Model
