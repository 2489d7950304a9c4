/*
 * Loads the tech tree and derives two views from it in file order: the levels grouped by family,
 * and the ids to forget between islands.
 */
#include "model/economy/research/UpgradeDatabase.h"

#include "core/state/Client.h"
#include "core/state/ModelHost.h"

namespace Model {

void UpgradeDatabase::QueueAsyncLoad() {
    const char* path = ModelHost::Current().IsPreMetaSaveGame() ? "ConfigData/OldUpgrades" : "ConfigData/Upgrades";
    Client::LoadConfigAsset(path, [this](const std::string& text) { processData(text); });
}

void UpgradeDatabase::processData(const std::string& databaseText) {
    // Both derived collections are appended to below, so without clearing them a second load would
    // hold its entries twice.
    definitionsByUpgradeId.clear();
    tempUpgrades.clear();
    definitionsById.Load(databaseText, &UpgradeDefinition::Id);

    for (const Def<UpgradeDefinition>& research : definitionsById.All()) {
        definitionsByUpgradeId[research->UpgradeId].push_back(research);
        // An IslandCost entry takes its prerequisite along: if A2 requires B1, both A2 and B1 are
        // listed.
        if (research->IslandCost)
            tempUpgrades.insert(tempUpgrades.end(), {research->Id, research->RequiredUpgrade});
    }
    tempUpgrades.insert(tempUpgrades.end(), {"MapObjectiveZombies", "MapObjectiveEscape"});
}

Def<UpgradeDefinition> UpgradeDatabase::GetDefinitionById(std::string_view id) const {
    return definitionsById.Get(id, "UpgradeDatabase - GetDefinitionById - Definition Id");
}

} // namespace Model
