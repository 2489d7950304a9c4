/*
 * Runs the deploy bar, from picking a structure or the delete mode to confirming or cancelling.
 * The choice itself is kept in TerrainViewManager: a set StructureToAttach means building, an
 * empty one means demolishing, and ConfirmDeploy branches on that. Opening the bar hides the
 * tutorial's message, so a confirmed build and CancelDeploy both bring it back through
 * restoreTutorialMessage.
 */
#include "ui/shell/UIManager.h"

#include "core/services/AudioManager.h"
#include "model/economy/research/UnlockManager.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/building/DeployButton.h"
#include "ui/shell/building/DeployMenu.h"
#include "ui/shell/tutorial/TutorialManagerView.h"
#include "ui/shell/tutorial/TutorialMessage.h"
#include "view/world/TerrainViewManager.h"

namespace Game {

void UIManager::SelectDeployButton(const DeployButton& button) {
    // A copy, since closing the build menu may hand the button back to its pool.
    selectStructure(Def<StructureDefinition>(button.StructureDefinition));
}

void UIManager::selectStructure(const Def<StructureDefinition>& definition) {
    TerrainViewManager& terrainView = *TerrainViewManager::Instance;
    const TerrainCell* place = terrainView.FindPlaceFor(*definition);
    // Leaves before anything is selected or closed, so the menus stay as they were behind the
    // popup.
    if (!place) {
        ShowErrorPopup("Error - No Room To Build");
        return;
    }
    terrainView.SelectStructure(definition);
    openDeployBar();
    DeployMenu->SetDeployStructure(definition);
    TerrainViewManager::BringIntoView(*place);
}

void UIManager::SelectDeleteButton() {
    TerrainViewManager::Instance->SelectDeleteMode();
    openDeployBar();
    DeployMenu->SetDeleteMode();
}

void UIManager::openDeployBar() {
    // Goes before the bar is activated, since it closes the listed windows of every layer but the
    // modal one.
    hideAllMenus(false);
    DeployMenu->SetActive(true);
    TutorialMessage->SetActive(false);
}

void UIManager::restoreTutorialMessage() {
    if (TutorialManagerView::Instance && TutorialManagerView::Instance->HasTutorialMessage)
        TutorialMessage->SetActive(true);
}

void UIManager::ConfirmDeploy() {
    TerrainViewManager& terrainView = *TerrainViewManager::Instance;
    const Def<StructureDefinition> definition = terrainView.StructureToAttach;
    if (!definition) {
        const auto onDemolished = [this](bool /*didRemoveOtherBuildings*/) {
            AudioManager::Instance->PlayDemolish();
            CancelDeploy();
        };
        // Both callbacks end in CancelDeploy, so the bar is not closed here but when one of them
        // runs.
        terrainView.DemolishStructuresInList(terrainView.GetStructuresFromSelection(), false, false,
            Guard(onDemolished), Guard([this] { CancelDeploy(); }));
        return;
    }

    // A refusal leaves the bar and the selection as they are. Demolishing has returned above and
    // is not held to this check.
    if (!DeployMenu->CanConfirm())
        return;
    restoreTutorialMessage();
    const EntityManager& entities = EntityManager::Instance();
    // Taken before the attach for comparison: 2 before and 3 after reports a build, 2 and 2 stays
    // silent, and 2 and 5 still reports just once.
    const int ownedBefore = entities.GetStructuresOwnedByTypeCount(definition);
    TerrainCell* firstCell = terrainView.AttachActionToSelection();
    // Only what was really built counts as built.
    if (entities.GetStructuresOwnedByTypeCount(definition) > ownedBefore) {
        UnlockManager::Instance().OnNewStructureBuilt(definition->Id);
        AudioManager::Instance->PlayBuildSound();
    }
    // The model may have refused the tile, and then there is no airship to show.
    if (firstCell && firstCell->TerrainEntity->InUse() && definition->BuildingId == "Airship")
        ShowBuildingMenu(*firstCell);
    else
        ShowActionMenu();
}

void UIManager::CancelDeploy() {
    restoreTutorialMessage();
    TerrainViewManager::Instance->DeselectStructure();
    TerrainViewManager::Instance->ClearSelectedTerrain();
    DeployMenu->ClearDeployStructure();
    ShowActionMenu();
}

} // namespace Game
