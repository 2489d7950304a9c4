/*
 * Shows the buildings of one kind as sorted rows and upgrades or demolishes them singly or
 * together. SetStructures hands over the list, and populateRows sorts it and builds the rows. An
 * upgrade that succeeds ends in relist, which rebuilds the rows and has the management screen ask
 * anew. So does a demolition, unless it may have taken other buildings as well, in which case the
 * whole screen is shown afresh.
 */
#include "ui/shell/building/BuildingManagementGroup.h"

#include "core/data/LocalizationDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/BuildingManagementItem.h"
#include "ui/shell/building/BuildingManagementScreen.h"
#include "ui/shell/theme/Theme.h"
#include "view/world/TerrainViewManager.h"

#include <algorithm>

namespace Game {
namespace {

bool tryUpgrade(const StructureEntity& structure) {
    return EntityManager::Instance().TryUpgradeStructureOnTerrain(*structure.TerrainEntity);
}

} // namespace

Node BuildingManagementGroup::layout() {
    constexpr auto Small = Theme::ButtonSize::Small;
    Node upgradeAll =
        Theme::PrimaryButton(BIND(UpgradeAllText), OnTap(&BuildingManagementGroup::UpgradeAllStructures), Small);
    Node demolishAll = Theme::DangerButton(
        BIND(DemolishAllText), [this] { DemolishAllStructures(false); }, Small);
    Node massActions = Row(upgradeAll.As(BIND(UpgradeAllButton)), demolishAll.As(BIND(DemolishAllButton)));
    Node header = Row(Theme::SectionTitle(BIND(BuildingName)).TextAlign(Align::Start).Grow(),
        massActions.Gap(8).As(BIND(MassActionArea)));
    return Theme::Card(
        header.Gap(8).Padding({8, 0}), Theme::Divider(), ListOf<BuildingManagementItem>(Column(), [this] {
            return Make<BuildingManagementItem>(*this);
        }).As(BIND(Content)));
}

void BuildingManagementGroup::SetStructures(StructureList list) {
    structures = std::move(list);
    if (!structures.empty())
        BuildingName->SetText(structures.front()->Definition->LocalizedName());
    UpgradeAllText->SetText(Localize("Button Upgrade All"));
    DemolishAllText->SetText(Localize("Button Demolish All"));
    populateRows();
}

void BuildingManagementGroup::populateRows() {
    Content->Clear();
    // An empty list has to leave here, because the first structure is read further down; the group
    // hides itself instead.
    if (structures.empty())
        return SetActive(false);

    // Pairs compare by level first and by creation time only on a tie: level 1 built at time 50
    // comes before level 2 built at time 10.
    std::ranges::stable_sort(
        structures, {}, [](const auto& each) { return std::pair(each->Definition->Level, each->CreationTime); });
    bool canUpgradeAny = false;
    for (size_t index = 0; index < structures.size(); ++index) {
        BuildingManagementItem& row = Content->Add(Text::Format("Building: {0}", index));
        // Rows are counted from one here, so index 1 is the second row and thus an even one.
        row.SetStructure(structures[index], /*isEvenRow=*/index % 2 == 1);
        canUpgradeAny = canUpgradeAny || row.CanBeUpgraded;
    }

    // Buildings that hold territory never go as a group.
    const bool canDemolishAll = !structures.front()->Definition->IsDomainGenerator;
    UpgradeAllButton->SetActive(canUpgradeAny);
    DemolishAllButton->SetActive(canDemolishAll);
    MassActionArea->SetActive(canUpgradeAny || canDemolishAll);
}

void BuildingManagementGroup::UpdateUpgradeStatus() {
    for (BuildingManagementItem* row : Content->Rows())
        row->UpdateUpgradeState();
}

void BuildingManagementGroup::UpgradeStructure(const BuildingManagementItem& buildingItem) {
    if (tryUpgrade(*buildingItem.Structure))
        relist();
}

void BuildingManagementGroup::UpgradeAllStructures() {
    bool hasUpgradedAny = false;
    // The attempt stands left of the || so that it is made for every structure; the other way
    // round, the first success would skip all the rest. The rows are rebuilt only after the loop,
    // since that sorts the very list it walks through.
    for (const auto& structure : structures)
        hasUpgradedAny = tryUpgrade(*structure) || hasUpgradedAny;
    if (hasUpgradedAny)
        relist();
}

void BuildingManagementGroup::relist() {
    populateRows();
    // The rows stand in another order, at other prices: the tap that changed them changes nothing more.
    UIManager::Instance->BuildingManagementScreen->AskAnew();
}

void BuildingManagementGroup::DemolishStructure(const BuildingManagementItem& buildingItem, bool /*userAgreed*/) {
    demolish({buildingItem.Structure});
}

void BuildingManagementGroup::DemolishAllStructures(bool /*userAgreed*/) {
    demolish(structures);
}

void BuildingManagementGroup::demolish(const StructureList& doomed) {
    // Captures a copy of doomed, which may refer to structures itself, from which the next line
    // erases, or to the temporary list made in DemolishStructure, which may be gone when the
    // callback runs.
    const auto onDemolished = [this, doomed](bool mayHaveTakenOthers) {
        std::erase_if(structures, [&](const auto& each) { return std::ranges::find(doomed, each) != doomed.end(); });
        if (!mayHaveTakenOthers)
            return relist();
        // Other groups may still list buildings that went too, so rebuilding this one would not be
        // enough.
        UIManager::Instance->BuildingManagementScreen->SetActive(false);
        UIManager::Instance->ShowBuildingManagementScreen();
    };
    TerrainViewManager::Instance->DemolishStructuresInList(
        doomed, /*userAgreedDomain=*/false, /*userAgreedCitizens=*/false, Guard(onDemolished), {});
}

} // namespace Game
