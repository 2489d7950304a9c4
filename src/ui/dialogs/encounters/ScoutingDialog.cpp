#include "ui/dialogs/encounters/ScoutingDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "ui/dialogs/encounters/EncounterLayout.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/widgets/LiveCostWidget.h"
#include "view/world/TerrainCell.h"

namespace Game {
namespace {

constexpr const char* ScoutingResearch = "Scouting1";
constexpr std::array Provisions{ResourceIds::Wood, ResourceIds::Food};

} // namespace

Node ScoutingDialog::layout() {
    Node price = Theme::CenteredRow().Gap(28);
    for (size_t i = 0; i < Provisions.size(); ++i)
        price.Add(Make<LiveCostWidget>().As(Binding(ScoutCostList[i], Provisions[i])));
    return Theme::Dialog(Key{"Title Scouting"}, OnTap(&ScoutingDialog::Hide),
        Encounter::Introduction("Art/ResourceIcons/scouting icon.png", Theme::Body(Key{"Label Scouting Info"})),
        Theme::Card(Theme::SectionTitle(BIND(DistanceText)), std::move(price),
            Theme::PrimaryButton(BIND(ScoutButtonText), OnTap(&ScoutingDialog::ScoutLocation)).As(BIND(ScoutButton))));
}

void ScoutingDialog::SetInfo(TerrainCell& cell) {
    terrainCell = &cell;
    const bool canScout = Client::Instance().Upgrades.IsResearched(ScoutingResearch);
    ScoutButton->SetInteractable(canScout);
    ScoutButtonText->SetText(Encounter::ButtonCaption("Button Scout", ScoutingResearch));

    const int distance = EntityManager::Instance().GetClosestBaseDistanceToTerrainEntity(*cell.TerrainEntity);
    const int64_t cost = TerrainManager::Instance().GetScoutingCost(distance);
    DistanceText->SetActive(canScout);
    DistanceText->SetText(Localize("Format Distance From Base X", distance));
    for (size_t i = 0; i < Provisions.size(); ++i) {
        ScoutCostList[i]->SetActive(canScout);
        ScoutCostList[i]->SetCost(
            ResourceDatabase::Instance().GetDefinitionById(Provisions[i]), cost, 1.0, 1, false, 0);
    }
}

void ScoutingDialog::ScoutLocation() {
    if (TerrainManager::Instance().TryScoutingTerrain(*terrainCell->TerrainEntity))
        Hide();
}

void ScoutingDialog::Hide() {
    UIManager::Instance->ShowActionMenu();
}

} // namespace Game
