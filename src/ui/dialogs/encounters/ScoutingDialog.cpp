/*
 * Shows how far a tile is from the nearest base and what scouting it costs, then sends the scouts.
 * SetInfo stores the cell and fills the window according to why scouting is refused, if it is.
 * ScoutLocation asks for the refusal again when tapped, and either names the missing resources in
 * a popup or scouts and returns to the action menu.
 */
#include "ui/dialogs/encounters/ScoutingDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/Text.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "ui/dialogs/encounters/EncounterLayout.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/widgets/LiveCostWidget.h"
#include "view/world/TerrainCell.h"

#include <algorithm>
#include <cctype>

namespace Game {
namespace {

// Position matters: the entry at an index belongs to the cost widget at that index, which SetInfo
// fills from the same position of the price.
constexpr std::array Provisions{ResourceIds::Wood, ResourceIds::Food};

// What the player is short of, named in the price's order as a sentence names it.
std::string shortfall(const std::vector<ResourceCost>& price) {
    std::vector<std::string> names;
    for (const ResourceCost& line : price) {
        // Each line of the price is tested by itself, so having enough wood does not hide a lack
        // of food.
        if (Client::Instance().Inventory.HasResources({line}, 1))
            continue;
        std::string name = line.Resource->LocalizedName();
        // The parameter is unsigned because std::tolower is undefined for negative values other
        // than EOF, which plain chars of accented letters can be.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        names.push_back(std::move(name));
    }
    // Two names go into a localized phrase, as the joining word differs between languages. A
    // single name comes out of Join unchanged.
    return names.size() == 2 ? Localize("Format Two Things", names[0], names[1]) : Text::Join(names, ", ");
}

} // namespace

Node ScoutingDialog::layout() {
    Node price = Theme::CenteredRow().Gap(28);
    // Creates one widget for each provision and binds it to the matching slot of ScoutCostList.
    for (size_t i = 0; i < Provisions.size(); ++i)
        price.Add(Make<LiveCostWidget>().As(Binding(ScoutCostList[i], Provisions[i])));
    return Theme::Dialog(Key{"Title Scouting"}, OnTap(&ScoutingDialog::Hide),
        Encounter::Introduction("Art/ResourceIcons/scouting icon.png", Theme::Body(Key{"Label Scouting Info"})),
        Theme::Card(Theme::SectionTitle(BIND(DistanceText)), std::move(price),
            Theme::PrimaryButton(BIND(ScoutButtonText), OnTap(&ScoutingDialog::ScoutLocation)).As(BIND(ScoutButton))));
}

void ScoutingDialog::SetInfo(TerrainCell& cell) {
    terrainCell = &cell;
    const TerrainManager& terrain = TerrainManager::Instance();
    const Refusal refusal = terrain.GetScoutingRefusal(*cell.TerrainEntity);
    const bool isResearched = refusal.Reason != Refusal::Reasons::NeedsResearch;
    // A price that cannot be paid yet leaves the button to say so when tapped.
    ScoutButton->SetInteractable(isResearched);
    ScoutButtonText->SetText(Encounter::ButtonCaption("Button Scout", refusal));

    const int distance = EntityManager::Instance().GetClosestBaseDistanceToTerrainEntity(*cell.TerrainEntity);
    // Until the research is done, distance and price are hidden and the button's caption names
    // what is required.
    DistanceText->SetActive(isResearched);
    DistanceText->SetText(Localize("Format Distance From Base X", distance));
    const std::vector<ResourceCost> price = terrain.GetScoutingPrice(*cell.TerrainEntity);
    // The price needs at least as many entries as there are widgets, in the order of Provisions.
    for (size_t i = 0; i < ScoutCostList.size(); ++i) {
        ScoutCostList[i]->SetActive(isResearched);
        ScoutCostList[i]->SetCost(price[i]);
    }
}

void ScoutingDialog::ScoutLocation() {
    TerrainManager& terrain = TerrainManager::Instance();
    const TerrainEntity& tile = *terrainCell->TerrainEntity;
    // Asked anew because resources may have changed since SetInfo. A lack of them opens the popup
    // and leaves this dialog in place; otherwise it closes if the attempt succeeds, and stays if
    // it does not.
    if (terrain.GetScoutingRefusal(tile).Reason == Refusal::Reasons::CannotAfford)
        UIManager::Instance->ShowPopupDialog(Localize("Title Whoops"),
            Localize("Error - Not Enough For Scouting", shortfall(terrain.GetScoutingPrice(tile))),
            Localize("Button Okay"), {});
    else if (terrain.TryScoutingTerrain(*terrainCell->TerrainEntity))
        Hide();
}

void ScoutingDialog::Hide() {
    UIManager::Instance->ShowActionMenu();
}

} // namespace Game
