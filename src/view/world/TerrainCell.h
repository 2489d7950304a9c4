#pragma once

#include "core/data/Def.h"
#include "model/world/TerrainEntity.h"
#include "view/world/camera/GestureStates.h"
#include "view/world/mesh/HexCellMeshData.h"

namespace Game {

// The view of one tile. Dialogs are handed the cell that they act on; a pointer to one stays valid as long as the
// terrain view does.
class TerrainCell {
public:
    Model::TerrainEntity* TerrainEntity = nullptr;
    // Which texture of the terrain sheet the ground shows.
    int TextureID = 0;
    HexMesh* ParentHexMesh = nullptr;
    int DoodadVariant = 1;
    glm::vec3 Position{};
    bool IsBorderOfWorld = false;
    HexCoordinates Coordinates;
    Game::HexCellMeshData HexCellMeshData{*this};

    TerrainCell() = default;
    TerrainCell(const TerrainCell&) = delete;

    // Starts afresh as the view of this tile, in no sector yet.
    void SetData(Model::TerrainEntity& tile);
    void SetTextureID(TerrainTypes type);
    void SetGridPosition(int x, int z);
    // Where that column and row would be at this cell's height.
    glm::vec3 GetGridPositionInWorld(int x, int z) const;
    void SetDoodadVariant();

    bool IsUnderwater() const { return TerrainEntity->TerrainType == TerrainTypes::Water; }
    int Elevation() const { return IsUnderwater() ? HexMetrics::WaterElevation : HexMetrics::LandElevation; }
    // Null outside the map.
    TerrainCell* GetNeighbor(HexDirection direction) const;
    HexEdgeType GetEdgeType(HexDirection direction) const;
    HexEdgeType GetEdgeType(const TerrainCell& otherCell) const;

    void UpdateVisibleStateArt() { redraw(); }
    void UpdateDomainId() { redraw(); }
    // After an encounter: redraws the tile if whatever stood on it has gone.
    void UpdateBattleResult();
    void UpdateRuinsResult() { UpdateBattleResult(); }

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool selected);
    // Builds here if the cell is selected, and deselects it.
    void TryAttachStructure(const Def<StructureDefinition>& definition);

    // A tap opens the tile's dialog, changes the selection or gathers loot.
    void TouchEnded(GestureStates gestureState);

private:
    void redraw();
    void handleContextPopup();
    void handleActionPlacement();
    void handleTerrainLoot();

    bool isSelected = false;
};

} // namespace Game
