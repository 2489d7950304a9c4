/*
 * Loads the Ostrel upgrades and levels from two config assets and answers lookups on them. Each
 * asset has its own handler, which fills lookup tables and then a sorted list, so a query gives
 * useful answers only once the matching handler has run. The level queries rely on the ladder
 * being in ascending order, while the upgrade list is sorted for display.
 */
#include "model/economy/progression/OstrelProgressionDatabase.h"

#include "core/state/Client.h"

#include <algorithm>

namespace Model {

void OstrelProgressionDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset(
        "ConfigData/OstrelUpgrades", [this](const std::string& text) { processOstrelUpgradeData(text); });
    Client::LoadConfigAsset(
        "ConfigData/OstrelLevels", [this](const std::string& text) { processOstrelLevelData(text); });
}

void OstrelProgressionDatabase::processOstrelUpgradeData(const std::string& databaseText) {
    // Clearing first lets a second load replace the content instead of adding to it.
    ostrelUpgradeDefinitionsById.Clear();
    ostrelUpgradeDefinitionsByIdName.Clear();
    ForEachRecord<OstrelUpgradeDefinition::JsonData>(databaseText, [this](const auto& record) {
        // Inactive upgrades enter neither table, so the rest of the game sees them as unknown ids.
        if (!record.Active)
            return;
        const auto upgrade = std::make_shared<OstrelUpgradeDefinition>(record);
        // Both tables share one definition object, so a lookup by number and one by name give the
        // same upgrade.
        ostrelUpgradeDefinitionsById.Add(upgrade->Id, upgrade);
        ostrelUpgradeDefinitionsByIdName.Add(upgrade->IdName, upgrade);
    });
    ostrelUpgradeDefinitions = ostrelUpgradeDefinitionsById.All();
    // Upgrades with an equal Sort value keep the order in which the table returned them.
    std::ranges::stable_sort(ostrelUpgradeDefinitions, {}, &OstrelUpgradeDefinition::Sort);
}

void OstrelProgressionDatabase::processOstrelLevelData(const std::string& databaseText) {
    ostrelLevelDefinitionsByLevel.Load(databaseText, &OstrelLevelDefinition::Level);
    ostrelLevelDefinitions = ostrelLevelDefinitionsByLevel.All();
    // GetOstrelLevel stops at the first level out of reach and GetMaxOstrelLevel reads the last
    // element, so both need this order.
    std::ranges::sort(ostrelLevelDefinitions, {}, &OstrelLevelDefinition::Level);
    if (ostrelLevelDefinitions.empty())
        throw DataError("there is no level");
}

Def<OstrelUpgradeDefinition> OstrelProgressionDatabase::GetOstrelUpgradeDefinitionById(int id) const {
    return ostrelUpgradeDefinitionsById.Get(
        id, "OstrelProgressionDatabase - GetOstrelUpgradeDefinitionById - Definition Id");
}

Def<OstrelUpgradeDefinition> OstrelProgressionDatabase::GetOstrelUpgradeDefinitionByIdName(
    std::string_view idName) const {
    return ostrelUpgradeDefinitionsByIdName.Get(
        idName, "OstrelProgressionDatabase - GetOstrelUpgradeDefinitionByIdName - Definition Id");
}

Def<OstrelUpgradeDefinition> OstrelProgressionDatabase::FindOstrelUpgradeDefinitionByIdName(
    std::string_view idName) const {
    return ostrelUpgradeDefinitionsByIdName.Find(idName);
}

int OstrelProgressionDatabase::GetOstrelLevel(int64_t lifetimeVP) const {
    // Everyone has the first level, whatever its record asks.
    int level = 1;
    // The search starts at the second record. With totals of 0, 100 and 250, a lifetime of 120
    // passes 100, stops at 250 and gives level 2.
    for (size_t i = 1; i < ostrelLevelDefinitions.size() && ostrelLevelDefinitions[i]->TotalVP <= lifetimeVP; ++i)
        level = ostrelLevelDefinitions[i]->Level;
    return level;
}

Def<OstrelLevelDefinition> OstrelProgressionDatabase::GetOstrelLevelDefinitionByLevel(int level) const {
    return ostrelLevelDefinitionsByLevel.Get(
        level, "OstrelProgressionDatabase - GetOstrelLevelDefinitionByLevel - Definition Id");
}

Def<OstrelLevelDefinition> OstrelProgressionDatabase::FindLevelAfter(int level) const {
    // The comparison keeps the top level from asking for a record that does not exist. The next
    // level is looked up as exactly level + 1, so the ladder must have no gaps.
    return level < GetMaxOstrelLevel() ? GetOstrelLevelDefinitionByLevel(level + 1) : nullptr;
}

int OstrelProgressionDatabase::GetMaxOstrelLevel() const {
    // Without a ladder this is 1, the same level that GetOstrelLevel then gives.
    return ostrelLevelDefinitions.empty() ? 1 : ostrelLevelDefinitions.back()->Level;
}

// These names have to match the IdName values in the upgrade content. Fertile grass goes by the
// berries name.
std::string_view OstrelProgressionDatabase::GetTerrainBonusDefinitionNameByTerrainType(TerrainTypes terrainType) {
    switch (terrainType) {
    case TerrainTypes::Dirt: return "TerrainBonusDirt";
    case TerrainTypes::Grass: return "TerrainBonusGrass";
    case TerrainTypes::Forest: return "TerrainBonusForest";
    case TerrainTypes::Mountain: return "TerrainBonusMountain";
    case TerrainTypes::Sand: return "TerrainBonusSand";
    case TerrainTypes::FertileGrass: return "TerrainBonusBerries";
    case TerrainTypes::OreMountain: return "TerrainBonusOreMountain";
    default: return "";
    }
}

} // namespace Model
