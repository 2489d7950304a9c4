/*
 * Turns a finished tap into a call on the cell beneath it, and the selected cells into buildings
 * or demolitions. SelectStructure and SelectDeleteMode set the mode, and IsTerrainValidForAction
 * judges a tile by it. SelectTerrain and DeselectTerrain keep selectedTerrain, which
 * AttachActionToSelection uses up and GetStructuresFromSelection only reads. Demolition may stop
 * for questions and starts over after each yes.
 */
#include "view/world/TerrainViewManager.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshCollider.h"
#include "model/economy/research/Upgrades.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/DeployMenu.h"
#include "ui/shell/widgets/CostArea.h"
#include "view/world/camera/WorldCoords.h"
#include "view/world/camera/WorldTouchManager.h"

namespace Game {

void TerrainViewManager::onTouchEnd(const TouchInfo& touch) {
    const Camera& camera = *Camera::Main();
    // A touch that the system took away, as when the window loses focus, was not meant as a tap.
    if (touch.GestureState != GestureStates::Tap || touch.Phase == TouchPhase::Canceled)
        return;
    // The ray must hit a mesh first, because the ground point worked out below exists even where
    // nothing is drawn.
    if (!MeshCollider::Raycast(camera.ScreenPointToRay(touch.Position)))
        return;
    // Stored before the cell is called, so that IsPointerOverUI answers for this tap while the
    // cell handles it.
    pointerPosition = touch.Position;
    const glm::vec3 ground = camera.Orthographic ? camera.ScreenToWorldPoint({touch.Position, camera.Position.y})
                                                 : WorldCoords::GetWorldPositionFromScreenPoint(touch.Position);
    // The ground point can lie beyond the map's edge, so this needs the Try form.
    if (TerrainCell* cell = TryGetTerrainAt(HexMetrics::FromPosition(ground)))
        cell->TouchEnded(touch.GestureState);
}

bool TerrainViewManager::IsPointerOverUI() const {
    return WorldTouchManager::IsTouchOverUIObject(pointerPosition);
}

void TerrainViewManager::SelectStructure(Def<StructureDefinition> definition) {
    IsSelectingStructure = true;
    isDeleteMode = false;
    StructureToAttach = std::move(definition);
    RebuildMeshes(true);
}

// With no structure to attach, CanPlaceOn refuses every tile and showSelectionCount leaves the
// cost area alone.
void TerrainViewManager::SelectDeleteMode() {
    IsSelectingStructure = isDeleteMode = true;
    StructureToAttach = nullptr;
    RebuildMeshes(true);
}

void TerrainViewManager::DeselectStructure() {
    IsSelectingStructure = false;
    StructureToAttach = nullptr;
    RebuildMeshes(true);
}

// False while no structure is chosen; the null test must come first because the structure is
// dereferenced.
bool TerrainViewManager::CanPlaceOn(const TerrainEntity& tile) const {
    return StructureToAttach && CanPlaceOn(*StructureToAttach, tile);
}

// The answer takes in the player's upgrades as well as the tile, so do not keep it across an
// upgrade.
bool TerrainViewManager::CanPlaceOn(const StructureDefinition& structure, const TerrainEntity& tile) {
    return !tile.InUse() && structure.IsValidForDomain(tile.DomainId) &&
           structure.IsValidTerrainForStructure(tile, Client::Instance().Upgrades.HasSandAnchors);
}

// Scans the whole map and measures in cells. On a tie the earlier tile wins: distances of 5, 3 and
// 3 give the second tile.
TerrainCell* TerrainViewManager::FindPlaceFor(const StructureDefinition& structure) const {
    const HexCoordinates middle =
        HexMetrics::FromPosition(WorldCoords::GetWorldPositionFromViewportPoint({0.5f, 0.5f}));
    TerrainCell* nearest = nullptr;
    int nearestDistance = 0;
    for (const TerrainEntity* tile : TerrainManager::Instance().GetTerrainCollection()) {
        // CanPlaceOn does not look at discovery, so unseen tiles are dropped here.
        if (tile->IsUndiscovered() || !CanPlaceOn(structure, *tile))
            continue;
        const int distance =
            HexCoordinates::DistanceBetweenTwoOffsetPositions(tile->X, tile->Y, middle.Column(), middle.Z);
        // The null test lets the first fitting tile in, since nearestDistance means nothing until
        // then.
        if (!nearest || distance < nearestDistance) {
            nearest = GetTerrainAt(tile->X, tile->Y);
            nearestDistance = distance;
        }
    }
    return nearest;
}

void TerrainViewManager::BringIntoView(const TerrainCell& cell) {
    // The bars at the top and the bottom of the screen hide part of the map.
    constexpr float Margin = 0.1f, Top = 0.15f, Bottom = 0.7f;
    const glm::vec3 point = Camera::Main()->WorldToViewportPoint(
        GetWorldPositionFromXYHexGrid(cell.TerrainEntity->X, cell.TerrainEntity->Y));
    // These are fractions of the view, so a cell at (0.5, 0.72) is on the screen and still gets
    // centred, as 0.72 is above 0.7.
    if (point.x < Margin || point.x > 1 - Margin || point.y < Top || point.y > Bottom)
        WorldCoords::CenterCameraOnTile(cell.TerrainEntity->X, cell.TerrainEntity->Y);
}

// Undiscovered tiles are refused in both modes, before the rules of either are asked.
bool TerrainViewManager::IsTerrainValidForAction(const TerrainEntity& tile) const {
    if (tile.IsUndiscovered())
        return false;
    return isDeleteMode ? EntityManager::Instance().GetDemolitionRefusal(tile).IsAllowed() : CanPlaceOn(tile);
}

// A cell is listed once, or it would be counted and built on twice. Cells stay in the order of
// selection, which decides the one that AttachActionToSelection returns.
void TerrainViewManager::SelectTerrain(TerrainCell& cell) {
    if (std::ranges::find(selectedTerrain, &cell) != selectedTerrain.end())
        return;
    selectedTerrain.push_back(&cell);
    showSelectionCount();
}

void TerrainViewManager::DeselectTerrain(TerrainCell& cell) {
    std::erase(selectedTerrain, &cell);
    showSelectionCount();
}

void TerrainViewManager::showSelectionCount() const {
    DeployMenu& deployBar = *UIManager::Instance->DeployMenu;
    const int count = static_cast<int>(selectedTerrain.size());
    if (StructureToAttach)
        deployBar.CostArea->SetPurchaseCount(count);
    deployBar.SetSelectCount(count);
}

// The list is emptied before the cells are told, so a call back into DeselectTerrain could not
// disturb the loop.
void TerrainViewManager::ClearSelectedTerrain() {
    for (TerrainCell* cell : std::exchange(selectedTerrain, {}))
        cell->SetIsSelected(false);
}

// Empty cells are skipped, so the result can be shorter than the selection, which stays as it was.
TerrainViewManager::StructureList TerrainViewManager::GetStructuresFromSelection() const {
    StructureList structures;
    for (const TerrainCell* cell : selectedTerrain)
        if (cell->TerrainEntity->InUse())
            structures.push_back(cell->TerrainEntity->Structure);
    return structures;
}

// DeselectStructure has to follow the loop, because it clears the structure being attached. The
// first cell is returned whatever its attempt came to.
TerrainCell* TerrainViewManager::AttachActionToSelection() {
    const std::vector<TerrainCell*> selection = std::exchange(selectedTerrain, {});
    for (TerrainCell* cell : selection)
        cell->TryAttachStructure(StructureToAttach);
    DeselectStructure();
    return selection.empty() ? nullptr : selection.front();
}

// Each yes calls this again with one more flag set. If both land and workers would go, (false,
// false) asks about land, (true, false) asks about workers, and (true, true) demolishes and
// reports true.
void TerrainViewManager::DemolishStructuresInList(const StructureList& structures, bool userAgreedDomain,
    bool userAgreedCitizens, const BoolResult& onSuccess, const VoidResult& onCancel) {
    // The island goes on while a question is open, so every answer starts the checks again.
    const auto again = [=, this](bool agreedDomain, bool agreedCitizens) {
        // Both lambdas capture copies of the list and the callbacks, as the caller's references
        // may be gone when the player answers.
        return [=, this] { DemolishStructuresInList(structures, agreedDomain, agreedCitizens, onSuccess, onCancel); };
    };
    const EntityManager::DemolitionPlan plan = EntityManager::Instance().PlanDemolition(structures);
    // This comes before the questions, so the player is not asked to agree to something that is
    // then refused. onCancel tells the caller that nothing was demolished.
    if (plan.Refusal.Reason == Refusal::Reasons::LastBase) {
        Report(onCancel);
        UIManager::Instance->ShowDomainRequiredDialog(true);
        return;
    }
    if (plan.TakesLand && !userAgreedDomain) {
        askBeforeDemolishing(
            "Title Confirm Domain Removal", "Label Confirm Domain Removal", again(true, userAgreedCitizens), onCancel);
        return;
    }
    // The land answer is passed on unchanged, so that question is not put twice.
    if (plan.LosesWorkers && !userAgreedCitizens) {
        askBeforeDemolishing(
            "Title Confirm Citizen Removal", "Label Confirm Citizen Removal", again(userAgreedDomain, true), onCancel);
        return;
    }

    // One demolition can take later ones of the list with it.
    for (const auto& structure : plan.Standing)
        if (structure->TerrainEntity && structure->TerrainEntity->Structure == structure)
            EntityManager::Instance().DemolishStructureFromTerrain(*structure->TerrainEntity);
    // False means that neither land nor workers were lost, not that the demolition failed.
    Report(onSuccess, plan.TakesLand || plan.LosesWorkers);
}

void TerrainViewManager::askBeforeDemolishing(
    const char* titleKey, const char* textKey, VoidResult onYes, const VoidResult& onCancel) {
    const auto hideThen = [this](VoidResult answer) {
        // The answer may come after this view has gone, and the yes callback uses the view, hence
        // Guard.
        return Guard([answer = std::move(answer)] {
            // Hiding comes first because the answer may open the next question in the same popup,
            // which a later hide would close.
            UIManager::Instance->HidePopupDialog();
            Report(answer);
        });
    };
    UIManager::Instance->ShowPopupDialog(
        Localize(titleKey), Localize(textKey), Localize("Button Yes"), hideThen(std::move(onYes)), hideThen(onCancel));
}

} // namespace Game
