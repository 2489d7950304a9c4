/*
 * Works out in the constructor which boosts, upgrades, leader stats and terrain bonus raise a
 * structure's output, and by how much. Each helper takes a share, where 0.2 means 20%, and returns
 * it to be summed into production or knowledge, adding a line to Details on the way. Shares add up
 * and do not compound: 0.2 and 0.1 make 30%, not 32%.
 */
#include "ui/shell/building/BuildingBonuses.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/world/StructureDefinition.h"

namespace Game {

BuildingBonuses::BuildingBonuses(const StructureDefinition& structure, TerrainTypes terrainType) {
    const Inventory& inventory = Client::Instance().Inventory;
    const auto& progression = OstrelProgressionManager::Instance();
    const bool hasInput = structure.InputPerSecond > 0;
    const bool hasOutput = structure.OutputPerSecond > 0;
    const bool hasKnowledge = structure.Knowledge >= 1;

    int64_t secondsLeft = 0;
    // The inventory gives multipliers, so 1 is taken off to get the share: 1.5 becomes 0.5, while
    // 1 becomes 0 and leaves no line. secondsLeft is there only because the calls ask for it.
    if (hasOutput)
        production += fromBoost("ProductionBoost", inventory.GetProductionMultiplier(secondsLeft) - 1);
    if (hasKnowledge)
        knowledge += fromBoost("ResearchBoost", inventory.GetKnowledgeBoostMultiplier(secondsLeft) - 1);

    // A structure with an input counts as a manufacturer even if it also has an output; one with
    // neither gets no worker or terrain bonus.
    if (hasInput || hasOutput) {
        production += fromWorkers(/*isManufacturer=*/hasInput);
        production += fromUpgrade(OstrelProgressionDatabase::GetTerrainBonusDefinitionNameByTerrainType(terrainType),
            progression.GetTerrainBonus(terrainType) - 1);
    }
    if (hasKnowledge) {
        knowledge += fromUpgrade("BonusKnowledge", progression.GetKnowledgeBonusFromOstrelUpgrade() - 1);
        // Leader stats already come as shares, so nothing is taken off here.
        knowledge += fromLeader("Label Stat Curios", progression.GetKnowledgeBonusFromLeaderStats());
    }
}

std::vector<std::string> BuildingBonuses::Totals() const {
    std::vector<std::string> lines;
    // A total of 0 gives no line, so an empty result means that nothing raises this building.
    if (production > 0)
        lines.push_back(Localize("Format Add X% Bonus Production", production * 100));
    if (knowledge > 0)
        lines.push_back(Localize("Format Add X% Bonus Knowledge", knowledge * 100));
    return lines;
}

double BuildingBonuses::fromWorkers(bool isManufacturer) {
    const auto& progression = OstrelProgressionManager::Instance();
    if (isManufacturer) {
        const double bought = fromUpgrade(
            "BonusManufacturedResources", progression.GetManufacturedProductionBonusFromOstrelUpgrade() - 1);
        return bought + fromLeader("Label Stat Curios", progression.GetManufacturedProductionBonusFromLeaderStats());
    }
    const double bought =
        fromUpgrade("BonusNaturalResources", progression.GetNaturalProductionBonusFromOstrelUpgrade() - 1);
    return bought + fromLeader("Label Stat Industrious", progression.GetNaturalProductionBonusFromLeaderStats());
}

double BuildingBonuses::fromBoost(std::string_view itemId, double share) {
    // 1.2 - 1 falls a hair short of 0.2, which must not read as 19%.
    constexpr double Slack = 1e-9;
    if (share <= 0)
        return 0;
    // An item without a definition has no name to show, so its line is left out, but its share
    // still counts towards the total.
    if (const auto item = ItemDatabase::Instance().GetDefinitionById(itemId))
        Details.push_back(
            Localize("Format Named Bonus X%", item->LocalizedName(), Numeric::ToInt64(share * 100 + Slack)));
    return share;
}

double BuildingBonuses::fromUpgrade(std::string_view idName, double share) {
    if (share <= 0)
        return 0;
    if (const auto upgrade = OstrelProgressionDatabase::Instance().FindOstrelUpgradeDefinitionByIdName(idName))
        Details.push_back(Localize("Format Named Bonus X%", upgrade->GetLocalizedName(), share * 100));
    return share;
}

double BuildingBonuses::fromLeader(std::string_view statKey, double share) {
    if (share <= 0)
        return 0;
    Details.push_back(
        Localize("Format Named Bonus X%", Localize("Format Leader Stat X", Localize(statKey)), share * 100));
    return share;
}

} // namespace Game
