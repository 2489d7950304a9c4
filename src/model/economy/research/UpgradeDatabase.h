#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/OrderedStringMap.h"
#include "core/util/Singleton.h"
#include "model/economy/research/UpgradeDefinition.h"

namespace Model {

// The tech tree. All lists are in file order and include the disabled entries.
class UpgradeDatabase : public Singleton<UpgradeDatabase> {
public:
    using Families = OrderedStringMap<std::vector<Def<UpgradeDefinition>>>;

    void QueueAsyncLoad();

    Def<UpgradeDefinition> GetDefinitionById(std::string_view id) const;
    bool DoesDefinitionIdExist(std::string_view id) const { return definitionsById.Contains(id); }
    const std::vector<Def<UpgradeDefinition>>& GetAllDefinitions() const { return definitionsById.All(); }
    const Families& GetAllDefinitionsByUpgradeId() const { return definitionsByUpgradeId; }
    // The ids that are forgotten on leaving an island.
    const std::vector<std::string>& GetAllTempUpgrades() const { return tempUpgrades; }

private:
    void processData(const std::string& databaseText);

    DefinitionTable<UpgradeDefinition> definitionsById;
    Families definitionsByUpgradeId;
    std::vector<std::string> tempUpgrades;
};

} // namespace Model
