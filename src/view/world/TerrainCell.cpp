/*
 * Ties one tile of the model to its drawing and to what a tap on it does. SetData derives texture,
 * position and doodad from the tile and must come first, since the elevation is read from it.
 * Later changes of look go through redraw, which only marks sector meshes for a later build.
 * IsSelectingStructure in TerrainViewManager splits the taps: while it is off they open dialogs
 * and gather loot, while it is on they toggle the selection.
 */
#include "view/world/TerrainCell.h"

#include "core/util/FastRandom.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainDatabase.h"
#include "model/world/TerrainManager.h"
#include "ui/shell/UIManager.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/mesh/HexMesh.h"

namespace Game {
namespace {

// Zero means that the terrain has no variants, and SetDoodadVariant then leaves the number as it
// is.
int doodadVariantCount(TerrainTypes type) {
    switch (type) {
    case TerrainTypes::Forest: return 6;
    case TerrainTypes::FertileGrass: return 4;
    case TerrainTypes::Mountain: return 3;
    default: return 0;
    }
}

} // namespace

void TerrainCell::SetData(Model::TerrainEntity& tile) {
    // Assigned before the setters below, which read the tile's terrain for the height and the
    // doodad.
    TerrainEntity = &tile;
    ParentHexMesh = nullptr;
    DoodadVariant = 1;
    isSelected = false;
    SetGridPosition(tile.X, tile.Y);
    SetTextureID(tile.TerrainType);
    const TerrainManager& terrain = TerrainManager::Instance();
    IsBorderOfWorld = tile.X == 0 || tile.Y == 0 || tile.X == terrain.MapWidth - 1 || tile.Y == terrain.MapHeight - 1;
    SetDoodadVariant();
}

void TerrainCell::SetTextureID(TerrainTypes type) {
    TextureID = TerrainDatabase::Instance().GetTerrainTextureId(type);
}

void TerrainCell::SetGridPosition(int x, int z) {
    Position = GetGridPositionInWorld(x, z);
    Coordinates = HexCoordinates::FromOffsetCoordinates(x, z);
}

glm::vec3 TerrainCell::GetGridPositionInWorld(int x, int z) const {
    return HexMetrics::ToPosition(x, z) + glm::vec3(0, static_cast<float>(Elevation()) * HexMetrics::ElevationStep, 0);
}

void TerrainCell::SetDoodadVariant() {
    // Seeding with the tile's place gives it the same variant on each load: column 3, row 2 seeds
    // 2003. The added 1 makes the variants count from 1.
    if (const int count = doodadVariantCount(TerrainEntity->TerrainType))
        DoodadVariant = FastRandom(TerrainEntity->X + TerrainEntity->Y * 1000).Next(count) + 1;
}

TerrainCell* TerrainCell::GetNeighbor(HexDirection direction) const {
    return TerrainViewManager::Instance->TryGetTerrainAt(Coordinates.GetNeighbor(direction));
}

HexEdgeType TerrainCell::GetEdgeType(HexDirection direction) const {
    const TerrainCell* neighbor = GetNeighbor(direction);
    // At the rim of the map the cell is compared with itself, which gives the edge between equal
    // heights.
    return GetEdgeType(neighbor ? *neighbor : *this);
}

HexEdgeType TerrainCell::GetEdgeType(const TerrainCell& otherCell) const {
    return HexMetrics::GetEdgeType(Elevation(), otherCell.Elevation());
}

// The neighbours' bridges and outlines depend on this cell too, and they may lie in other sectors.
void TerrainCell::redraw() {
    // A cell without a sector has nothing to mark yet. The sectors are filled with all cells in
    // one go, so once this cell has one, its neighbours do too.
    if (!ParentHexMesh)
        return;
    ParentHexMesh->MarkDirty();
    for (const HexDirection direction : HexDirections)
        if (const TerrainCell* neighbor = GetNeighbor(direction))
            neighbor->ParentHexMesh->MarkDirty();
}

void TerrainCell::UpdateBattleResult() {
    if (!TerrainEntity->InUse())
        SetIsSelected(false);
}

void TerrainCell::SetIsSelected(bool selected) {
    // Redraws even if the value stays the same; UpdateBattleResult relies on that to refresh a
    // tile that was not selected.
    isSelected = selected;
    redraw();
}

void TerrainCell::TryAttachStructure(const Def<StructureDefinition>& definition) {
    if (!isSelected)
        return;
    SetIsSelected(false);
    EntityManager::Instance().TryAttachStructureToTerrain(*TerrainEntity, definition);
}

void TerrainCell::TouchEnded(GestureStates gestureState) {
    if (gestureState != GestureStates::Tap)
        return;
    // Each handler checks the selection mode itself, so at most the first and third, or the second
    // alone, act on one tap.
    handleContextPopup();
    handleActionPlacement();
    handleTerrainLoot();
}

void TerrainCell::handleContextPopup() {
    if (TerrainViewManager::Instance->IsSelectingStructure || TerrainEntity->IsUndiscovered())
        return;
    UIManager& ui = *UIManager::Instance;
    const StructureEntity* structure = TerrainEntity->Structure.get();
    // The order decides: a tile that is merely discovered offers scouting whatever stands on it,
    // and allies are told apart before the enemy case, because both have an EnemyDefinition.
    if (TerrainEntity->VisibleState == VisibleStates::Discovered)
        ui.ShowScoutingMenu(*this);
    else if (!structure)
        return;
    else if (structure->EnemyDefinition && structure->EnemyDefinition->IsAlly())
        ui.ShowFriendlyTribeInfoDialog(*this);
    else if (structure->EnemyDefinition)
        ui.ShowEnemyInfoDialog(*this);
    else if (structure->Definition->IsRuins)
        ui.ShowRuinsDialog(*this);
    else
        ui.ShowBuildingMenu(*this);
}

void TerrainCell::handleActionPlacement() {
    TerrainViewManager& view = *TerrainViewManager::Instance;
    if (!view.IsSelectingStructure || view.IsPointerOverUI() || !view.IsTerrainValidForAction(*TerrainEntity))
        return;
    SetIsSelected(!isSelected);
    if (isSelected)
        view.SelectTerrain(*this);
    else
        view.DeselectTerrain(*this);
}

void TerrainCell::handleTerrainLoot() {
    if (!TerrainViewManager::Instance->IsSelectingStructure)
        TerrainEntity->TryGetTerrainLoot();
}

} // namespace Game
