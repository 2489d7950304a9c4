#include "engine/render/WorldSprite.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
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
    for (const HazardStrike* strike : TerrainViewManager::Instance->Object().GetAllInChildren<HazardStrike>())
        if (strike->Object().IsActive())
            shown.push_back(strike);
    return shown;
}

// The flood island of the campaign's first round, as the server builds it for a player who arrives there.
TEST(HazardsInSight, AFloodReachesThePlayersLandWithinHoursAndEachTileItTakesInSightIsMarked) {
    Sandbox game;
    CommandController::Instance().AdvanceToIsland(5, {});
    game.Driver.RunUntil([] { return !CommandController::Instance().HasRequestInFlight(); });
    game.Restart();
    game.ReturnToHud();
    TerrainManager& terrain = TerrainManager::Instance();
    ASSERT_EQ(terrain.Info.MapId, 5);
    ASSERT_EQ(terrain.Info.HazardType, HazardTypes::Flood);
    const TerrainEntity& base = *EntityManager::Instance().TryGetOldestOwnedBaseLocation();
    std::vector<TerrainEntity*> land = terrain.GetAllTerrainAt(base.X, base.Y, 0, 4);
    std::erase_if(land, [](const TerrainEntity* tile) { return tile->TerrainType == TerrainTypes::Water; });
    const auto flooded = [&] { return std::ranges::find(land, TerrainTypes::Water, &TerrainEntity::TerrainType); };

    int hazardSteps = 0;
    while (flooded() == land.end() && hazardSteps < 24 * 6) {
        game.Driver.Advance(10 * 60);
        ++hazardSteps;
    }
    ASSERT_LE(hazardSteps, 18 * 6) << "the flood must reach the base's land within hours";
    const glm::vec3 tile = TerrainViewManager::GetWorldPositionFromXYHexGrid((*flooded())->X, (*flooded())->Y);
    EXPECT_TRUE(std::ranges::any_of(strikesShown(), [&](const HazardStrike* strike) {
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
}

} // namespace
} // namespace Game
