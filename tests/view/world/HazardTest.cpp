/*
 * Runs one flood from start to end in a sandbox game: it fills the player's land with buildings,
 * advances the clock until a tile turns to water, then checks the tile, the buildings lost and the
 * marks shown over the land. The helpers read the shared manager instances, so they need a live
 * Sandbox. The counts taken before the flood are the measure for the losses after it.
 */
#include "engine/render/WorldSprite.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"
#include "support/game/Sandbox.h"
#include "view/world/HazardStrike.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/mesh/HexMetrics.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <algorithm>

namespace Game {
namespace {

std::vector<const HazardStrike*> strikesShown() {
    std::vector<const HazardStrike*> shown;
    // A strike counts while its scene object is active, so one that has been switched off but is
    // still among the children is left out.
    for (const HazardStrike* strike : TerrainViewManager::Instance->Object().GetAllInChildren<HazardStrike>())
        if (strike->Object().IsActive())
            shown.push_back(strike);
    return shown;
}

// Puts a building on every free tile of the player's land that one of them suits, as a busy player would have.
int64_t buildEverywhere() {
    int64_t built = 0;
    for (TerrainEntity* tile : TerrainManager::Instance().GetTerrainCollection()) {
        if (tile->InUse() || tile->DomainId != Domain::Player)
            continue;
        // The first suitable definition in the database's order wins, and the break keeps a tile
        // from getting a second building.
        for (const auto& building : StructureDatabase::Instance().GetAllDefinitions()) {
            if (building->Buildable && !building->IsDomainGenerator &&
                std::ranges::count(building->ValidTerrain, tile->TerrainType) > 0) {
                EntityManager::Instance().AttachStructureToTerrain(*tile, building, Domain::Player);
                ++built;
                break;
            }
        }
    }
    return built;
}

int64_t buildingsOfThePlayer() {
    return std::ssize(EntityManager::Instance().GetStructuresInDomain(Domain::Player));
}

// The flood island of the campaign's first round, as the server builds it for a player who arrives there.
TEST(HazardsInSight, AFloodComesOverThePlayersLandWithinHoursTakesWhatStandsThereAndMarksEachTileInSight) {
    Sandbox game;
    game.SailTo(5);
    TerrainManager& terrain = TerrainManager::Instance();
    ASSERT_EQ(terrain.Info.MapId, 5);
    ASSERT_EQ(terrain.Info.HazardType, HazardTypes::Flood);
    const TerrainEntity& base = *EntityManager::Instance().TryGetOldestOwnedBaseLocation();
    std::vector<TerrainEntity*> land = terrain.GetTerrainCollection();
    // This thins out a copy of the terrain's list. It is taken while the tiles are still dry, so
    // any water found in it later came during the test.
    std::erase_if(land, [](const TerrainEntity* tile) {
        return tile->DomainId != Domain::Player || tile->TerrainType == TerrainTypes::Water;
    });
    ASSERT_GT(buildEverywhere(), 0);
    const int64_t buildings = buildingsOfThePlayer();
    const auto flooded = [&] { return std::ranges::find(land, TerrainTypes::Water, &TerrainEntity::TerrainType); };

    int hazardSteps = 0;
    // Six steps of ten minutes make an hour. The loop gives up after 144 steps, and the assertion
    // below allows 108, so a flood that never comes fails there before the end iterator is
    // dereferenced.
    while (flooded() == land.end() && hazardSteps < 24 * 6) {
        game.Driver.Advance(10 * 60);
        ++hazardSteps;
    }
    ASSERT_LE(hazardSteps, 18 * 6) << "the flood must come onto the base's land within hours";
    EXPECT_FALSE((*flooded())->InUse()) << "the building there went with it";
    const glm::vec3 tile = TerrainViewManager::GetWorldPositionFromXYHexGrid((*flooded())->X, (*flooded())->Y);
    EXPECT_TRUE(std::ranges::any_of(strikesShown(), [&](const HazardStrike* strike) {
        // Height is left out of the distance: the mark has to lie over the tile, at whatever
        // height it is drawn.
        return glm::distance(glm::vec2(strike->Icon->Position.x, strike->Icon->Position.z), glm::vec2(tile.x, tile.z)) <
               HexMetrics::InnerRadius;
    }));
    game.Driver.Frames(3 * 60);
    EXPECT_THAT(strikesShown(), testing::IsEmpty());

    // What the player cannot see leaves no mark.
    TerrainEntity& hidden = *terrain.GetAllTerrainAt(base.X, base.Y, 4, 4).front();
    hidden.SetVisibleState(VisibleStates::Undiscovered);
    hidden.Flood();
    EXPECT_THAT(strikesShown(), testing::IsEmpty());

    // It takes the western edge of the land, and leaves the hall and what stands around it.
    for (int hour = 0; hour < 2 * 24; ++hour)
        game.Driver.Advance(60 * 60);
    const int64_t lost = buildings - buildingsOfThePlayer();
    EXPECT_GT(lost, 0);
    EXPECT_LT(lost, buildings / 4);
    EXPECT_EQ(base.TerrainType, TerrainTypes::Grass);
    EXPECT_FALSE(terrain.Info.HasLostAllDomain);
    // A tile of the old land may be water only if it lies west of the base: with the base at X 10,
    // water at X 9 passes and at X 10 fails.
    for (const TerrainEntity* own : land)
        EXPECT_TRUE(own->TerrainType != TerrainTypes::Water || own->X < base.X) << own->X << ',' << own->Y;
}

} // namespace
} // namespace Game
