#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/economy/progression/OstrelLevelDefinition.h"
#include "model/economy/progression/OstrelUpgradeDefinition.h"
#include "model/world/WorldTypes.h"

namespace Model {

// The active Ostrel upgrades and the ladder of Ostrel levels.
class OstrelProgressionDatabase : public Singleton<OstrelProgressionDatabase> {
public:
    void QueueAsyncLoad();

    Def<OstrelUpgradeDefinition> GetOstrelUpgradeDefinitionById(int id) const;
    Def<OstrelUpgradeDefinition> GetOstrelUpgradeDefinitionByIdName(std::string_view idName) const;
    // For the bonuses, where an upgrade that the content leaves out is worth no warning.
    Def<OstrelUpgradeDefinition> FindOstrelUpgradeDefinitionByIdName(std::string_view idName) const;
    // In display order.
    const std::vector<Def<OstrelUpgradeDefinition>>& GetAllOstrelUpgradeDefinitions() const {
        return ostrelUpgradeDefinitions;
    }

    int GetOstrelLevel(int64_t lifetimeVP) const;
    Def<OstrelLevelDefinition> GetOstrelLevelDefinitionByLevel(int level) const;
    // Null at the highest level.
    Def<OstrelLevelDefinition> FindLevelAfter(int level) const;
    int GetMaxOstrelLevel() const;

    // The IdName of the upgrade that improves production on this terrain, or the empty text.
    static std::string_view GetTerrainBonusDefinitionNameByTerrainType(TerrainTypes terrainType);

private:
    void processOstrelUpgradeData(const std::string& databaseText);
    void processOstrelLevelData(const std::string& databaseText);

    DefinitionTable<OstrelUpgradeDefinition, int> ostrelUpgradeDefinitionsById;
    DefinitionTable<OstrelUpgradeDefinition> ostrelUpgradeDefinitionsByIdName;
    std::vector<Def<OstrelUpgradeDefinition>> ostrelUpgradeDefinitions;
    DefinitionTable<OstrelLevelDefinition, int> ostrelLevelDefinitionsByLevel;
    std::vector<Def<OstrelLevelDefinition>> ostrelLevelDefinitions;
};

} // namespace Model
