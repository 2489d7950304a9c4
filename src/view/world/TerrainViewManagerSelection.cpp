#include "view/world/TerrainViewManager.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshCollider.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/DeployMenu.h"
#include "ui/shell/widgets/CostArea.h"
#include "view/world/camera/WorldCoords.h"
#include "view/world/camera/WorldTouchManager.h"

namespace Game {
namespace {

int64_t citizensHousedIn(const TerrainViewManager::StructureList& structures) {
    const int64_t extraPerHouse = OstrelProgressionManager::Instance().GetExtraCitizensPerHouse();
    int64_t total = 0;
    for (const auto& structure : structures)
        for (const auto& [type, amount] : structure->Definition->IncreaseMaxList)
            if (type == ResourceTypes::Citizen)
                total = Numeric::SaturatingAdd(total, Numeric::SaturatingAdd(extraPerHouse, amount));
    return total;
}

} // namespace

void TerrainViewManager::onTouchEnd(const TouchInfo& touch) {
    const Camera& camera = *Camera::Main();
    // A touch that the system took away, as when the window loses focus, was not meant as a tap.
    if (touch.GestureState != GestureStates::Tap || touch.Phase == TouchPhase::Canceled)
        return;
    if (!MeshCollider::Raycast(camera.ScreenPointToRay(touch.Position)))
        return;
    pointerPosition = touch.Position;
    const glm::vec3 ground = camera.Orthographic ? camera.ScreenToWorldPoint({touch.Position, camera.Position.y})
                                                 : WorldCoords::GetWorldPositionFromScreenPoint(touch.Position);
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

bool TerrainViewManager::CanPlaceOn(const TerrainEntity& tile) const {
    return StructureToAttach && !tile.InUse() && StructureToAttach->IsValidForDomain(tile.DomainId) &&
           StructureToAttach->IsValidTerrainForStructure(tile, Client::Instance().Upgrades.HasSandAnchors);
}

bool TerrainViewManager::IsTerrainValidForAction(const TerrainEntity& tile) const {
    if (tile.IsUndiscovered())
        return false;
    return isDeleteMode ? tile.InUse() && tile.DomainId == Domain::Player : CanPlaceOn(tile);
}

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

void TerrainViewManager::ClearSelectedTerrain() {
    for (TerrainCell* cell : std::exchange(selectedTerrain, {}))
        cell->SetIsSelected(false);
}

TerrainViewManager::StructureList TerrainViewManager::GetStructuresFromSelection() const {
    StructureList structures;
    for (const TerrainCell* cell : selectedTerrain)
        if (cell->TerrainEntity->InUse())
            structures.push_back(cell->TerrainEntity->Structure);
    return structures;
}

TerrainCell* TerrainViewManager::AttachActionToSelection() {
    const std::vector<TerrainCell*> selection = std::exchange(selectedTerrain, {});
    for (TerrainCell* cell : selection)
        cell->TryAttachStructure(StructureToAttach);
    DeselectStructure();
    return selection.empty() ? nullptr : selection.front();
}

void TerrainViewManager::DemolishStructuresInList(const StructureList& structures, bool userAgreedDomain,
    bool userAgreedCitizens, const BoolResult& onSuccess, const VoidResult& onCancel) {
    // The island goes on while a question is open, so every answer starts the checks again.
    const auto again = [=, this](bool agreedDomain, bool agreedCitizens) {
        return [=, this] { DemolishStructuresInList(structures, agreedDomain, agreedCitizens, onSuccess, onCancel); };
    };
    StructureList standing = structures;
    const auto hasGone = [](const std::shared_ptr<StructureEntity>& structure) {
        return !structure->TerrainEntity || structure->TerrainEntity->Structure != structure;
    };
    std::erase_if(standing, hasGone);

    const auto bases =
        std::ranges::count_if(standing, [](const auto& each) { return each->Definition->IsDomainGenerator; });
    if (bases > 0 && EntityManager::Instance().GetDomainBuildingsOwnedCount() <= bases) {
        Report(onCancel);
        UIManager::Instance->ShowDomainRequiredDialog(true);
        return;
    }
    if (bases > 0 && !userAgreedDomain) {
        askBeforeDemolishing(
            "Title Confirm Domain Removal", "Label Confirm Domain Removal", again(true, userAgreedCitizens), onCancel);
        return;
    }

    const bool losesWorkers =
        citizensHousedIn(standing) > Client::Instance().Inventory.GetResourceInfo(ResourceIds::Citizen).Value();
    if (losesWorkers && !userAgreedCitizens) {
        askBeforeDemolishing(
            "Title Confirm Citizen Removal", "Label Confirm Citizen Removal", again(userAgreedDomain, true), onCancel);
        return;
    }

    // One demolition can take later ones of the list with it.
    for (const auto& structure : standing)
        if (!hasGone(structure))
            EntityManager::Instance().DemolishStructureFromTerrain(*structure->TerrainEntity);
    Report(onSuccess, bases > 0 || losesWorkers);
}

void TerrainViewManager::askBeforeDemolishing(
    const char* titleKey, const char* textKey, VoidResult onYes, const VoidResult& onCancel) {
    const auto hideThen = [this](VoidResult answer) {
        return Guard([answer = std::move(answer)] {
            UIManager::Instance->HidePopupDialog();
            Report(answer);
        });
    };
    UIManager::Instance->ShowPopupDialog(
        Localize(titleKey), Localize(textKey), Localize("Button Yes"), hideThen(std::move(onYes)), hideThen(onCancel));
}

} // namespace Game
