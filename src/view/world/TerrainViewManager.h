#pragma once

#include "engine/scene/SceneObjectPool.h"
#include "net/commands/ResultDelegates.h"
#include "view/world/TerrainCell.h"
#include "view/world/mesh/TerrainMaterials.h"

#include <optional>

namespace Model {
struct StructureUpgradedEvent;
struct TerrainChangedEvent;
struct TerrainDomainIdChangedEvent;
struct TerrainLootSpawnEvent;
struct TerrainOccupantChangedEvent;
struct TerrainVisibleStateChangedEvent;
} // namespace Model

namespace Game {

class FloatingResource;
class HazardStrike;
class TouchInfo;

// Draws the island in play, one cell a tile, and turns taps on it into dialogs, selections and loot.
// Events only mark sectors; each is rebuilt at most once a frame.
class TerrainViewManager : public Component {
public:
    using StructureList = std::vector<std::shared_ptr<StructureEntity>>;

    // A sector's size in cells, and the grid's size in sectors.
    // Among the downloaded files.
    static constexpr const char* TerrainSheetPath = "Terrain/core.png";
    static constexpr int HEX_MESH_WIDTH = 8;
    static constexpr int HEX_MESH_HEIGHT = 8;
    static constexpr int TERRAIN_IN_MESH_COUNT = HEX_MESH_WIDTH * HEX_MESH_HEIGHT;
    static constexpr int SECTOR_WIDTH = MaxMapSide / HEX_MESH_WIDTH;
    static constexpr int SECTOR_HEIGHT = MaxMapSide / HEX_MESH_HEIGHT;

    static inline TerrainViewManager* Instance = nullptr;

    // From the far end of the map to the near; empty until the first build.
    std::vector<HexMesh*> HexMeshList;
    // How every sector's meshes look.
    const TerrainMaterials& Materials() const { return materials; }
    bool TerrainInitialized = false;
    bool HasDirtyMesh = false;
    // While placing or demolishing, taps select cells. StructureToAttach is null unless placing.
    bool IsSelectingStructure = false;
    Def<StructureDefinition> StructureToAttach;

    TerrainViewManager();

    // The start-up calls these four in order.
    void PrepareForLoad();
    void InitializeTerrain();
    void LoadArt();
    void BuildMesh();
    // The sheet that LoadArt gives the land, once it has arrived.
    const std::shared_ptr<Texture>& TerrainSheet() const { return terrainTexture; }

    void RebuildMeshes(bool ignoreTerrain);
    void MarkHexMeshDirtyFromCoordinates(int x, int y);
    void ClearState();
    void ClearStateForNewGame() { ClearState(); }

    // At height 0.
    static glm::vec3 GetWorldPositionFromXYHexGrid(int x, int y) { return HexMetrics::ToPosition(x, y); }
    static int GetIndexFromCoordinates(HexCoordinates coordinates) {
        return TileId(coordinates.Column(), coordinates.Z);
    }

    // Null where the map has no tile. Only the Try form takes coordinates outside the grid.
    TerrainCell* GetTerrainAt(int x, int z) const { return terrainCellGrid[TileId(x, z)]; }
    TerrainCell* GetTerrainAt(HexCoordinates coordinates) const {
        return GetTerrainAt(coordinates.Column(), coordinates.Z);
    }
    TerrainCell* TryGetTerrainAt(HexCoordinates coordinates) const;
    std::vector<TerrainCell*> GetAllTerrainAt(int centerX, int centerY, int minRadius, int maxRadius) const;

    void OnFloatingResourceFinished(FloatingResource& floatingResource);
    void OnHazardStrikeFinished(HazardStrike& strike);

    // Changing the mode keeps the selection.
    void SelectStructure(Def<StructureDefinition> definition);
    void SelectDeleteMode();
    void DeselectStructure();

    bool CanPlaceOn(const TerrainEntity& tile) const;
    static bool CanPlaceOn(const StructureDefinition& structure, const TerrainEntity& tile);
    // The seen tile nearest the middle of the view that the structure could go on; null when there is none.
    TerrainCell* FindPlaceFor(const StructureDefinition& structure) const;
    // Moves the camera over the cell unless the player can see it already.
    static void BringIntoView(const TerrainCell& cell);
    bool IsTerrainValidForAction(const TerrainEntity& tile) const;
    bool IsPointerOverUI() const;
    void SelectTerrain(TerrainCell& cell);
    void DeselectTerrain(TerrainCell& cell);
    void ClearSelectedTerrain();
    StructureList GetStructuresFromSelection() const;

    // Builds on every selected cell and leaves placement mode. Returns the first of them, or null.
    TerrainCell* AttachActionToSelection();
    // Asks first if territory or working citizens would go; onSuccess then receives true.
    void DemolishStructuresInList(const StructureList& structures, bool userAgreedDomain, bool userAgreedCitizens,
        const BoolResult& onSuccess, const VoidResult& onCancel);

protected:
    void OnCreate() override;
    void OnEnable() override { registerEvents(true); }
    void OnDisable() override { registerEvents(false); }
    void OnStart() override;
    void OnFrame() override { BuildMesh(); }
    void OnDestroy() override;

private:
    void createSectors();
    void registerEvents(bool isRegistering);
    void onTerrainVisibleStateChanged(const TerrainVisibleStateChangedEvent& e);
    void onTerrainDomainIdChanged(const TerrainDomainIdChangedEvent& e);
    void onTerrainChanged(const TerrainChangedEvent& e);
    void onTerrainOccupantChanged(const TerrainOccupantChangedEvent& e);
    void onStructureUpgraded(const StructureUpgradedEvent& e);
    void onTerrainLootSpawn(const TerrainLootSpawnEvent& e);

    void onTouchEnd(const TouchInfo& touch);
    void showSelectionCount() const;
    void askBeforeDemolishing(const char* titleKey, const char* textKey, VoidResult onYes, const VoidResult& onCancel);

    const NoiseTexture noiseSource;
    TerrainMaterials materials;
    std::shared_ptr<Texture> terrainTexture;
    // A cell for every slot, reused by each island; the grid points at those in use.
    std::vector<TerrainCell> cells;
    std::vector<TerrainCell*> terrainCellGrid;
    std::vector<TerrainCell*> selectedTerrain;
    bool isDeleteMode = false;
    glm::vec2 pointerPosition{};
    std::optional<SceneObjectPool<FloatingResource>> floatingResourcePool;
    std::optional<SceneObjectPool<HazardStrike>> hazardStrikePool;
};

} // namespace Game
