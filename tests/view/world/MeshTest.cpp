/*
 * Checks the hex geometry, the meshes built from it, the world map picture and the split of the
 * land into runs. The CellMesh tests fill a small map, narrow one sector to a single cell and
 * count its triangles, so each expected number can be worked out by hand. Later changes to the
 * tiles must reach the view through events or the model's own methods before BuildMesh draws them.
 * The last test compares whole screens instead of counts.
 */
#include "core/state/GameEvents.h"
#include "engine/device/Application.h"
#include "engine/render/MeshRenderer.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"
#include "model/world/ZombieUpdateNode.h"
#include "support/game/Sandbox.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/map/WorldMapPicture.h"
#include "view/world/mesh/HexMesh.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using enum TerrainTypes;

TEST(HexMetrics, EveryPointOfATileLeadsBackToIt) {
    // The numbers fit a hexagon of outer radius 10: 8.660254 is half its width, by which row 1 is
    // shifted, and 15 is one and a half radii.
    EXPECT_EQ(HexMetrics::ToPosition(0, 1), glm::vec3(8.660254f, 0, 15));
    for (const auto& [x, z] : {std::pair{0, 0}, {3, 5}, {127, 126}})
        for (const glm::vec3& corner : HexMetrics::Corners)
            EXPECT_EQ(HexMetrics::FromPosition(HexMetrics::ToPosition(x, z) + corner * 0.97f),
                HexCoordinates::FromOffsetCoordinates(x, z));
}

TEST(HexMetrics, OutlineRingsMeetTheRim) {
    // With a corner at (8.660, 5), 7.794 is 0.9 of 8.660. The first point lies on the sloping
    // edge, as 10 - 0.9 * 5 = 5.5, the second is the corner drawn in to 0.9, and the third lies on
    // the upright edge.
    const glm::vec3 northEast[] = {{7.794f, 0, 5.5f}, {7.794f, 0, 4.5f}, {8.660f, 0, 4}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(HexMetrics::DualOuterBorders[3 + i].x, northEast[i].x, 0.001);
        EXPECT_NEAR(HexMetrics::DualOuterBorders[3 + i].z, northEast[i].z, 0.001);
    }
}

// A sector with one cell in it shows exactly what that cell builds.
class CellMesh : public testing::Test {
protected:
    static constexpr int Side = 11;

    // Starts the map afresh with every tile explored, so that no fog adds triangles. The view
    // stays empty until build is called.
    void fill(TerrainTypes type) {
        view.ClearState();
        EntityManager::Instance().ClearState();
        terrain.ClearState();
        terrain.SetMapSize(Side, Side);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                terrain.CreateTerrainEntity(type, x, y, 0).SetVisibleState(VisibleStates::Explored);
    }

    HexMesh& build(int x, int y) {
        view.InitializeTerrain();
        view.HasDirtyMesh = true;
        view.BuildMesh();
        TerrainCell* cell = view.GetTerrainAt(x, y);
        // The whole map is built first, so the cell has its neighbours; then the sector is cut
        // down to this cell and rebuilt. The sector stays narrowed, and a later BuildMesh draws
        // the same single cell.
        cell->ParentHexMesh->TerrainViewsInMesh = {cell};
        view.RebuildMeshes(false);
        return *cell->ParentHexMesh;
    }

    static size_t triangles(const std::shared_ptr<Mesh>& mesh) { return mesh->Data().Triangles.size() / 3; }
    TerrainEntity& tile(int x, int y) { return terrain.GetTerrainEntityAt(x, y); }

    // Members are initialised in the order they are declared, so the game must come before the
    // references that are taken from its managers.
    Sandbox game{Sandbox::Tutorial::Running};
    TerrainViewManager& view = *TerrainViewManager::Instance;
    TerrainManager& terrain = TerrainManager::Instance();
};

TEST_F(CellMesh, LandAndWaterBuildTheirShareOfEveryJoint) {
    constexpr size_t Fan = 12, Bridge = 4, Corner = 1;
    fill(Grass);
    // Inland that is 12 + 3 * 4 + 2 = 26 triangles; on the eastern edge, with one bridge and both
    // corners gone, 20.
    EXPECT_EQ(triangles(build(4, 4).LandMesh), Fan + 3 * Bridge + 2 * Corner);
    EXPECT_EQ(triangles(build(Side - 1, 4).LandMesh), Fan + 2 * Bridge);

    // No event is needed here, since build lays out the whole view again. The water neighbour
    // costs the land one more bridge: 12 + 4 * 4 + 2 = 30.
    tile(5, 4).TerrainType = Water;
    EXPECT_EQ(triangles(build(4, 4).LandMesh), Fan + 4 * Bridge + 2 * Corner);
    const HexMesh& pond = build(5, 4);
    EXPECT_EQ(triangles(pond.WaterMesh), Fan);
    // All six neighbours are land, so every side of the pond is shore: 6 * (4 + 1) = 30 triangles,
    // and the open water keeps just its fan.
    EXPECT_EQ(triangles(pond.WaterShoreMesh), 6 * (Bridge + Corner));
    EXPECT_FLOAT_EQ(pond.WaterShoreMesh->Bounds().Min.y, 1.7f);

    // Six to the centre, two a bridge and one a corner; the map's edge adds more of both.
    fill(Water);
    struct Case {
        int x, y;
        size_t bridges, corners;
    };
    // The inland cell gives 6 + 2 * 3 + 2 = 14 triangles, and the corner at (0, 10) gives 6 + 2 *
    // 7 + 5 = 25.
    for (const Case c : {Case{4, 4, 3, 2}, {0, 3, 4, 4}, {Side - 1, 4, 3, 2}, {4, Side - 1, 4, 3}, {0, Side - 1, 7, 5}})
        EXPECT_EQ(triangles(build(c.x, c.y).WaterMesh), 6 + 2 * c.bridges + c.corners) << c.x << ',' << c.y;
}

TEST_F(CellMesh, FogAndOutlinesFollowSightAndDomain) {
    constexpr size_t Cap = 4, Edge = 4;
    fill(Forest);
    EXPECT_EQ(triangles(build(4, 4).DarkenMesh), 0U);
    EXPECT_EQ(triangles(build(Side - 1, Side - 1).DarkenMesh), 3 * Cap);
    // The two tiles share a domain, so the side between them gets no outline: five sides of four
    // triangles make 20.
    tile(4, 4).DomainId = tile(5, 4).DomainId = Domain::Player;
    EXPECT_EQ(triangles(build(4, 4).DarkenMesh), 5 * Edge);

    tile(4, 4).SetVisibleState(VisibleStates::Discovered);
    const HexMesh& shaded = build(4, 4);
    EXPECT_EQ(triangles(shaded.DarkenMesh), Cap + 5 * Edge);
    EXPECT_EQ(shaded.ForegroundMesh->Data().Colors.at(0), (Color{0.3f, 0.3f, 0.3f}));

    // A tile on the border of the undiscovered keeps its cap but loses both the outline and the
    // sprites, which a discovered tile still shows darkened.
    tile(4, 4).SetVisibleState(VisibleStates::UndiscoveredBorder);
    const HexMesh& hidden = build(4, 4);
    EXPECT_EQ(triangles(hidden.DarkenMesh), Cap);
    EXPECT_TRUE(hidden.ForegroundMesh->IsEmpty());
}

TEST_F(CellMesh, AChangeRedrawsTheSectorsThatItTouchesAndNoOthers) {
    fill(Grass);
    // Called for its side effect: it lays out the view and leaves the sectors clean, so a dirty
    // flag afterwards comes from the conquest.
    build(0, 0);
    tile(7, 2).TryConquerDomain(Domain::Player, false);
    EXPECT_TRUE(view.GetTerrainAt(8, 2)->ParentHexMesh->IsDirty);
    EXPECT_FALSE(view.GetTerrainAt(7, 9)->ParentHexMesh->IsDirty);

    tile(9, 9).TerrainType = Water;
    // The type was written straight into the tile, so the event is raised by hand to tell the view
    // of it.
    EventManager::Instance().Raise(TerrainChangedEvent{.TerrainEntity = &tile(9, 9)});
    view.BuildMesh();
    EXPECT_EQ(view.GetTerrainAt(9, 9)->Position.y, 1);
    EXPECT_FALSE(view.GetTerrainAt(9, 9)->ParentHexMesh->WaterMesh->IsEmpty());
}

// None of these changes moves a domain, changes the ground or goes through the selection.
TEST_F(CellMesh, ASpriteComesAndGoesWithWhatStandsOnTheTile) {
    fill(Grass);
    const Mesh& sprites = *build(4, 4).ForegroundMesh;
    // Returns a copy of the texture coordinates, so an earlier drawing can be compared after the
    // mesh has been rebuilt. It does not set HasDirtyMesh, so the change to the tile must have
    // asked for the redraw itself.
    const auto drawn = [&] {
        view.BuildMesh();
        return sprites.Data().UV;
    };
    const auto place = [&](std::string_view id) {
        EntityManager::Instance().AttachStructureToTerrain(
            tile(4, 4), StructureDatabase::Instance().GetDefinitionById(id), Domain::Player);
    };
    const auto overrun = [&](void (ZombieUpdateNode::*change)()) {
        ZombieUpdateNode node(tile(4, 4));
        (node.*change)();
        node.FinalizeChanges();
    };

    place("Barricade1");
    EXPECT_FALSE(drawn().empty());
    overrun(&ZombieUpdateNode::DamageBarricade);
    EXPECT_TRUE(drawn().empty());

    place("House1");
    const auto house = drawn();
    overrun(&ZombieUpdateNode::ConvertToZombieHouse);
    EXPECT_NE(drawn(), house);
    EntityManager::Instance().DemolishStructureFromTerrain(tile(4, 4));
    EXPECT_TRUE(drawn().empty());
}

TEST_F(CellMesh, TheWorldMapCentresTheIslandAndTintsItsDomains) {
    fill(Grass);
    tile(3, 5).DomainId = Domain::Player;
    tile(4, 5).SetVisibleState(VisibleStates::UndiscoveredBorder);
    const WorldMapPicture picture;
    const auto colorAt = [&](int x, int y, bool showDomain) {
        const glm::ivec2 center = picture.CenterOf(x, y);
        // CenterOf and the bitmap count rows from opposite ends, hence the flipped y.
        return picture.Draw(showDomain).At(center.x, WorldMapPicture::Side - 1 - center.y);
    };
    EXPECT_EQ(colorAt(3, 5, false), colorAt(0, 0, true));
    // The tint is an even mix with full blue: a blue of 55 would become (55 + 255) / 2 = 155.
    EXPECT_EQ(colorAt(3, 5, true).B, (colorAt(0, 0, true).B + 255) / 2);
    EXPECT_EQ(colorAt(4, 5, true).A, 0);
    EXPECT_EQ(picture.TileAt(picture.CenterOf(10, 5)), glm::ivec2(10, 5));
    EXPECT_EQ(picture.TileAt({0, 0}), std::nullopt);

    terrain.SetMapSize(40, 60);
    EXPECT_EQ(WorldMapPicture().CellSize, 8);
    // The island is centred: 60 * 8 + 2 * 16 and 40.5 * 8 + 2 * 94 both make 512, the half cell
    // being the shift of every other row.
    EXPECT_EQ(WorldMapPicture().Offset, glm::ivec2(94, 16));
}

// Each run of land is drawn with a material that does only what its triangles need, and must look the same as if
// every triangle took the full blend and worked out its tile for every pixel.
TEST(LandRuns, CoverTheLandAndLookAsTheFullBlendDoes) {
    const Sandbox game;
    Sandbox::ShowMixedIsland(24);
    const Bitmap inRuns = Application::CaptureScreen();
    std::vector<size_t> runSizes(LandRunCount);
    for (HexMesh* sector : TerrainViewManager::Instance->HexMeshList) {
        if (sector->TerrainViewsInMesh.empty())
            continue;
        size_t next = 0;
        for (int blend = 0; blend < LandRunCount; ++blend) {
            MeshRenderer& run = *sector->LandRuns()[blend];
            // The runs must lie end to end in the mesh: a gap would leave land undrawn, and an
            // overlap would draw it twice.
            EXPECT_EQ(run.FirstTriangle, next);
            next += run.TriangleCount;
            runSizes[blend] += run.TriangleCount;
            // A single tile's triangles carry its centre in place of the terrains that the full blend reads.
            run.Material = sector->LandRuns()[blend == SingleTile ? SingleTerrain : ThreeTerrains]->Material;
        }
        EXPECT_EQ(next, sector->LandMesh->TriangleCount());
    }
    // Each kind of run must occur somewhere on the island, or the comparison of the screens would
    // say nothing about it.
    EXPECT_THAT(runSizes, testing::Each(testing::Gt(0)));
    EXPECT_TRUE(Application::CaptureScreen().Pixels == inRuns.Pixels);
}

} // namespace
} // namespace Game
