/*
 * Builds one level of a tech tree entry from its JSON row and works out its island-dependent cost
 * and its texts. The texts are looked up on first request and then kept, so descriptionOf needs
 * the structure table at that time rather than at construction.
 */
#include "model/economy/research/UpgradeDefinition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/world/StructureDatabase.h"

namespace Model {
namespace {

std::string familyName(const UpgradeDefinition& research) {
    return Localize(Text::Format("Structure {0} Name", research.UpgradeId));
}

std::string nameOf(const UpgradeDefinition& research) {
    // Scouting1 has a text of its own; Scouting2 is put together from the family's structure name
    // and the number 2.
    if (research.Level == 1)
        return Localize(Text::Format("Upgrade {0} Name", research.Id));
    return Localize("Format Upgrade Name With Level", familyName(research), research.Level);
}

std::string descriptionOf(const UpgradeDefinition& research) {
    const std::string ownText = Text::Format("Upgrade {0} Desc", research.Id);
    if (research.Level == 1 && LocalizationDatabase::Instance().HasText(ownText))
        return Localize(ownText);

    // The name comes from the family's first level whatever level is described, and from the
    // family text when there is no such structure.
    const Def<StructureDefinition> structure =
        StructureDatabase::Instance().GetDefinitionById(Text::Format("{0}1", research.UpgradeId));
    const std::string name = structure ? structure->LocalizedName() : familyName(research);
    switch (research.Level) {
    case 1: return Localize("Format Upgrade Desc With First Level", name);
    case 2: return Localize("Format Upgrade Desc With Level", name, research.Level);
    // Everything but levels 1 and 2 reads as the final level.
    default: return Localize("Format Upgrade Desc With Final Level", name, research.Level);
    }
}

} // namespace

UpgradeDefinition::UpgradeDefinition(const JsonData& data)
    : Id(Text::Format("{0}{1}", data.UpgradeId, data.Level)),
      UpgradeId(data.UpgradeId),
      Level(data.Level),
      Sort(data.Sort),
      Disabled(data.Disabled),
      HiddenTilReq(data.HiddenTilReq),
      RequiredUpgrade(data.RequiredUpgrade),
      RequiredTask(data.RequiredTask),
      RequiredBuilding(data.RequiredBuilding),
      Cost(data.Cost),
      Icon(Text::Format("Art/Structures/{0}.png", data.Icon)),
      IslandCost(data.IslandCost) {}

int64_t UpgradeDefinition::GetCost(int islandNumber) const {
    if (!IslandCost)
        return Cost;
    // With a cost of 100 and a factor of 0.5, island 3 asks 100 + 3 * 50 = 250, and island 0 the
    // plain 100.
    const int64_t perIsland = Numeric::Scale(Cost, Client::Instance().CurrentVariables->ResearchFactorPerIsland);
    return Numeric::SaturatingAdd(Cost, Numeric::SaturatingMultiply(perIsland, islandNumber));
}

const std::string& UpgradeDefinition::GetUpgradeName() const {
    if (!localizedName)
        localizedName = nameOf(*this);
    return *localizedName;
}

const std::string& UpgradeDefinition::GetUpgradeDesc() const {
    if (!localizedDescription)
        localizedDescription = descriptionOf(*this);
    return *localizedDescription;
}

} // namespace Model
