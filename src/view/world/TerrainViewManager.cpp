/*
 * Holds the view of the whole map: a fixed store of cells, a grid of pointers to those in use, the
 * sector meshes that draw them, and pools for short-lived effects. InitializeTerrain fills the
 * grid from TerrainManager, and the first BuildMesh that finds HasDirtyMesh set creates the
 * sectors. From then on model events mark sectors dirty for the next BuildMesh. InitializeTerrain
 * starts with ClearState, so a new map can replace an old one, while the cells stay allocated and
 * pointers to them remain valid.
 */
#include "view/world/TerrainViewManager.h"

#include "core/assets/AsyncLoader.h"
#include "core/assets/AtlasDatabase.h"
#include "core/state/GameEvents.h"
#include "core/util/DataError.h"
#include "engine/render/MeshRenderer.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/TerrainManager.h"
#include "view/world/FloatingResource.h"
#include "view/world/HazardStrike.h"
#include "view/world/camera/WorldTouchManager.h"
#include "view/world/mesh/HexMesh.h"

namespace Game {
namespace {

// Enough to make coasts wander, yet little enough that outlines and sprites stay on their tiles.
constexpr float NoiseAmplitude = 0.14f;
constexpr glm::vec3 FloatingResourceOffset{0, 6, 3};
// A long absence or a wide lava ring changes many tiles at once; a few marks tell of it as well as all of them.
constexpr size_t MostHazardStrikes = 32;

// Far larger than any island, so the camera never sees its edge.
std::shared_ptr<Mesh> endlessPlane() {
    constexpr float Near = -1500, Far = 4000, Height = HexMetrics::LandElevation;
    const auto plane = std::make_shared<Mesh>("Unknown Mesh");
    plane->Set({.Vertices = {{Near, Height, Near}, {Near, Height, Far}, {Far, Height, Far}, {Far, Height, Near}},
        .Triangles = {0, 1, 2, 0, 2, 3}});
    return plane;
}

int sectorIndex(int x, int y) {
    using View = TerrainViewManager;
    // Rows of sectors count backwards: tiles with y below HEX_MESH_HEIGHT land in the last row,
    // which starts at (SECTOR_HEIGHT - 1) * SECTOR_WIDTH. Columns count forwards with x.
    return (View::SECTOR_HEIGHT - 1 - y / View::HEX_MESH_HEIGHT) * View::SECTOR_WIDTH + x / View::HEX_MESH_WIDTH;
}

} // namespace

// Sized once for the largest map, as a TerrainCell can be neither copied nor moved. The grid takes
// its size from cells, so cells must be declared before it in the class.
TerrainViewManager::TerrainViewManager()
    : noiseSource(1, NoiseAmplitude), cells(MaxMapSide * MaxMapSide), terrainCellGrid(cells.size()) {}

void TerrainViewManager::OnCreate() {
    HexMetrics::NoiseSource = &noiseSource;
    Instance = this;
    auto& unknown = Object().Add<MeshRenderer>();
    unknown.Mesh = endlessPlane();
    unknown.Material = materials.Unknown;
    floatingResourcePool.emplace(FloatingResource::Create, Object(), 1);
    hazardStrikePool.emplace(HazardStrike::Create, Object(), 1);
    // Reads both pools, so it has to follow their creation.
    ClearState();
}

void TerrainViewManager::OnStart() {
    WorldTouchManager::Instance->OnTouchEnd.push_back(Guard([this](const TouchInfo& touch) { onTouchEnd(touch); }));
}

void TerrainViewManager::OnDestroy() {
    // A newer manager may have taken over Instance already, and its pointer must survive the end
    // of this one.
    if (Instance == this)
        Instance = nullptr;
}

void TerrainViewManager::PrepareForLoad() {
    // This only queues the load; terrainTexture is filled later, in the callback.
    AsyncLoader::Instance->QueueAsyncLoadTexture(
        AsyncLoader::ContentUrl(TerrainSheetPath), Guard([this](const AsyncLoader::AsyncLoadAsset& asset) {
            if (!asset.Texture)
                throw DataError(std::string(TerrainSheetPath) + ": the picture is missing or unreadable");
            terrainTexture = asset.Texture;
        }));
}

void TerrainViewManager::InitializeTerrain() {
    ClearState();
    const TerrainManager& terrain = TerrainManager::Instance();
    for (TerrainEntity* tile : terrain.GetTerrainCollection()) {
        // The store is indexed by tile id and the grid by hex coordinates. Grid slots without a
        // tile stay null, as ClearState left them.
        TerrainCell& cell = cells[TileId(tile->X, tile->Y)];
        cell.SetData(*tile);
        terrainCellGrid[GetIndexFromCoordinates(cell.Coordinates)] = &cell;
    }
    TerrainManager::Instance().MarkGoalTiles();
    // Set last: until then BuildMesh does nothing and events bring up neither marks nor pop-ups.
    TerrainInitialized = true;
}

void TerrainViewManager::LoadArt() {
    // Has to wait until the load queued by PrepareForLoad is done, or the materials get no terrain
    // texture.
    materials.SetArt(terrainTexture, AtlasDatabase::Instance->GetAtlasTexture("GameArt"));
}

void TerrainViewManager::createSectors() {
    // All sectors are made, even those that will hold no tile, because sectorIndex is used
    // directly as a position in this list.
    for (int i = 0; i < SECTOR_WIDTH * SECTOR_HEIGHT; ++i)
        HexMeshList.push_back(&Object().CreateChild("HexMesh").Add<HexMesh>(materials));
    for (TerrainCell* cell : terrainCellGrid)
        if (cell)
            HexMeshList[sectorIndex(cell->TerrainEntity->X, cell->TerrainEntity->Y)]->AddTerrain(*cell);
}

void TerrainViewManager::BuildMesh() {
    if (!TerrainInitialized || !HasDirtyMesh)
        return;
    // Cleared before the work, so that a mark made during the passes still asks for another build.
    HasDirtyMesh = false;
    if (HexMeshList.empty())
        createSectors();
    // Each pass covers all sectors before the next begins, so a later pass finds the earlier ones
    // finished in neighbouring sectors too.
    for (const auto pass : {&HexMesh::Triangulate, &HexMesh::TriangulateWater, &HexMesh::TriangulateWaterShore,
             &HexMesh::TriangulateForeground})
        for (HexMesh* sector : HexMeshList)
            (sector->*pass)();
}

// Before the first build there are no sectors to mark, and this comes down to a plain BuildMesh.
void TerrainViewManager::RebuildMeshes(bool ignoreTerrain) {
    for (HexMesh* sector : HexMeshList)
        ignoreTerrain ? sector->MarkDirtyFeatures() : sector->MarkDirty();
    BuildMesh();
}

void TerrainViewManager::MarkHexMeshDirtyFromCoordinates(int x, int y) {
    // Without sectors nothing is lost by skipping the mark: the first build reads the tiles as
    // they are by then.
    if (!HexMeshList.empty())
        HexMeshList[sectorIndex(x, y)]->MarkDirty();
}

void TerrainViewManager::ClearState() {
    floatingResourcePool->AddActiveObjectsToPool();
    hazardStrikePool->AddActiveObjectsToPool();
    // The exchange empties the list before any sector is destroyed, so nothing reaches a dying
    // sector through it. The empty list also makes the next BuildMesh create new sectors.
    for (HexMesh* sector : std::exchange(HexMeshList, {}))
        sector->CleanAndDestroy();
    IsSelectingStructure = isDeleteMode = TerrainInitialized = HasDirtyMesh = false;
    StructureToAttach = nullptr;
    selectedTerrain.clear();
    // The cells outlive their sectors, so each one in use must drop its pointer, or redraw would
    // follow it to a destroyed mesh.
    for (TerrainCell*& slot : terrainCellGrid)
        if (TerrainCell* cell = std::exchange(slot, nullptr))
            cell->ParentHexMesh = nullptr;
}

TerrainCell* TerrainViewManager::TryGetTerrainAt(HexCoordinates coordinates) const {
    const int x = coordinates.Column(), z = coordinates.Z;
    // The limit is the largest map, not the current one, so a place that passes the test may still
    // have no cell.
    return x >= 0 && x < MaxMapSide && z >= 0 && z < MaxMapSide ? GetTerrainAt(x, z) : nullptr;
}

std::vector<TerrainCell*> TerrainViewManager::GetAllTerrainAt(
    int centerX, int centerY, int minRadius, int maxRadius) const {
    std::vector<TerrainCell*> found;
    // Tiles without a cell are left out, so the result can be shorter than the model's list.
    for (const TerrainEntity* tile : TerrainManager::Instance().GetAllTerrainAt(centerX, centerY, minRadius, maxRadius))
        if (TerrainCell* cell = GetTerrainAt(tile->X, tile->Y))
            found.push_back(cell);
    return found;
}

void TerrainViewManager::registerEvents(bool isRegistering) {
    // One list serves both to add and to remove the listeners, so a new handler needs a single
    // line here.
    EventManager& events = EventManager::Instance();
    events.RegisterListener(this, &TerrainViewManager::onTerrainVisibleStateChanged, isRegistering);
    events.RegisterListener(this, &TerrainViewManager::onTerrainDomainIdChanged, isRegistering);
    events.RegisterListener(this, &TerrainViewManager::onTerrainChanged, isRegistering);
    events.RegisterListener(this, &TerrainViewManager::onTerrainOccupantChanged, isRegistering);
    events.RegisterListener(this, &TerrainViewManager::onStructureUpgraded, isRegistering);
    events.RegisterListener(this, &TerrainViewManager::onTerrainLootSpawn, isRegistering);
}

void TerrainViewManager::onTerrainVisibleStateChanged(const TerrainVisibleStateChangedEvent& e) {
    if (TerrainCell* cell = GetTerrainAt(e.TerrainEntity->X, e.TerrainEntity->Y))
        cell->UpdateVisibleStateArt();
}

void TerrainViewManager::onTerrainDomainIdChanged(const TerrainDomainIdChangedEvent& e) {
    if (TerrainCell* cell = GetTerrainAt(e.X, e.Y))
        cell->UpdateDomainId();
}

void TerrainViewManager::onTerrainChanged(const TerrainChangedEvent& e) {
    const TerrainEntity& tile = *e.TerrainEntity;
    if (TerrainCell* cell = GetTerrainAt(tile.X, tile.Y)) {
        cell->SetTextureID(tile.TerrainType);
        // The place is the same, but its height follows the terrain, so a change between land and
        // water moves the cell.
        cell->SetGridPosition(tile.X, tile.Y);
        cell->SetDoodadVariant();
        cell->UpdateVisibleStateArt();
    }
    // Only hazards change a tile's terrain, and the player sees each do it on the land in sight.
    if (TerrainInitialized && tile.VisibleState >= VisibleStates::Discovered &&
        hazardStrikePool->ActiveObjects.size() < MostHazardStrikes) {
        HazardStrike& strike = *hazardStrikePool->GetFromPool();
        strike.Object().SetParent(Object());
        // Spawn comes before the activation, so that the first frame does not measure time from
        // the object's previous use.
        strike.Spawn(GetWorldPositionFromXYHexGrid(tile.X, tile.Y), TerrainManager::Instance().Info.HazardType);
        strike.SetActive(true);
    }
}

void TerrainViewManager::onTerrainOccupantChanged(const TerrainOccupantChangedEvent& e) {
    // Marks just the tile's own sector, unlike a cell's redraw, which marks those of its
    // neighbours as well.
    MarkHexMeshDirtyFromCoordinates(e.TerrainEntity->X, e.TerrainEntity->Y);
}

void TerrainViewManager::onStructureUpgraded(const StructureUpgradedEvent& e) {
    MarkHexMeshDirtyFromCoordinates(e.TerrainEntity->X, e.TerrainEntity->Y);
}

void TerrainViewManager::onTerrainLootSpawn(const TerrainLootSpawnEvent& e) {
    const Def<ResourceDefinition> resource = ResourceDatabase::Instance().GetDefinitionById(e.ResourceID);
    // An unknown resource id only costs the pop-up.
    if (!TerrainInitialized || !resource)
        return;
    FloatingResource& popup = *floatingResourcePool->GetFromPool();
    popup.Object().SetParent(Object());
    popup.Spawn(GetWorldPositionFromXYHexGrid(e.X, e.Y) + FloatingResourceOffset, *resource, e.Count);
    popup.SetActive(true);
}

void TerrainViewManager::OnFloatingResourceFinished(FloatingResource& floatingResource) {
    // The pop-up calls this from its own OnFrame, so it is returned to the pool for reuse and not
    // destroyed in the middle of its call.
    floatingResourcePool->AddToPoolAndRemoveFromActiveObjects(&floatingResource);
}

void TerrainViewManager::OnHazardStrikeFinished(HazardStrike& strike) {
    hazardStrikePool->AddToPoolAndRemoveFromActiveObjects(&strike);
}

} // namespace Game
