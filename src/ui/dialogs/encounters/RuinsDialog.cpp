/*
 * Presents ruins on a tile and, once they are explored, fetches their loot and shows it. SetRuins
 * stores the cell that Explore later works on, so it must come first. Closing the window or
 * failing to explore leads to the action menu.
 */
#include "ui/dialogs/encounters/RuinsDialog.h"

#include "core/util/RuntimeEnums.h"
#include "model/economy/loot/Loot.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "net/commands/CommandController.h"
#include "ui/dialogs/encounters/EncounterLayout.h"
#include "ui/shell/UIManager.h"
#include "view/world/TerrainCell.h"

namespace Game {

Node RuinsDialog::layout() {
    return Theme::Dialog(Key{"Title Unexplored Ruins"}, OnTap(&RuinsDialog::OnClose),
        Encounter::Introduction(BIND(RuinsIcon),
            Column(Theme::Heading(BIND(RuinsName)), Theme::Body(BIND(RuinsDescription))).Gap(Theme::SmallGap)),
        Theme::PrimaryButton(Key{"Button Explore"}, OnTap(&RuinsDialog::Explore)).Named("ExploreButton"));
}

void RuinsDialog::SetRuins(TerrainCell& cell) {
    terrainCell = &cell;
    const StructureDefinition& ruins = *cell.TerrainEntity->Structure->Definition;
    RuinsName->SetText(ruins.LocalizedName());
    RuinsDescription->SetText(ruins.LocalizedFlavor());
    RuinsIcon->Sprite = SpriteAt(ruins.UIIcon);
}

void RuinsDialog::Explore() {
    if (!EntityManager::Instance().TryExploreRuins(terrainCell->TerrainEntity->Id))
        return OnClose();
    // Runs when the server has answered. The cell is copied into the handler, so the right tile is
    // updated even if SetRuins has stored another one meanwhile. The window itself stays open
    // until the loot is there.
    const auto onLoot = [this, cell = terrainCell](const std::vector<Loot>& loot) {
        cell->UpdateRuinsResult();
        UIManager::Instance->ShowLootResultsDialog(loot, false);
        SetActive(false);
    };
    CommandController::Instance().GetLoot(RuntimeEnums::GetEnum("Ruins"), UIManager::Instance->WaitForServer(onLoot));
}

void RuinsDialog::OnClose() {
    UIManager::Instance->ShowActionMenu();
}

} // namespace Game
