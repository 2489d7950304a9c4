// The whole campaign through the model alone, with the shipped content and the server's own islands.

#include "core/util/Ticks.h"
#include "model/goals/ObjectiveManager.h"
#include "model/world/CampaignMapInfo.h"
#include "model/world/TerrainManager.h"
#include "support/play/ModelHands.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>

#include <iostream>
#include <set>

namespace Play {
namespace {

using namespace testing;

constexpr int64_t Minute = 60, Hour = 60 * Minute;

// The day on which the player starts, which decides the islands and the loot.
class Campaign : public TestWithParam<int> {};

TEST_P(Campaign, EveryObjectiveAndHazardCanBeBeatenInGoodTime) {
    ModelHands hands(Ticks::UnixEpoch + GetParam() * TicksPerDay);
    Player player(hands);
    const TerrainManager& terrain = TerrainManager::Instance();

    std::set<MapObjectiveTypes> objectives;
    std::set<HazardTypes> hazards;
    for (bool wasZombieIsland = false; !wasZombieIsland;) {
        wasZombieIsland = terrain.Info.MapId == CampaignMapInfo::ZombieIslandId;
        objectives.insert(ObjectiveManager::Instance().CurrentMapObjective());
        hazards.insert(terrain.Info.HazardType);

        const IslandReport report = player.FinishIsland();
        std::cout << report.ToString() << std::endl;
        ASSERT_EQ(terrain.Info.IslandNumber, report.Island + 1);
        if (report.Island == 1)
            EXPECT_THAT(report.ActiveSeconds, AllOf(Ge(30 * Minute), Le(45 * Minute)));
        else
            EXPECT_LE(report.TotalSeconds, 72 * Hour);
    }
    EXPECT_THAT(objectives, SizeIs(static_cast<size_t>(MapObjectiveTypes::COUNT)));
    EXPECT_THAT(hazards, SizeIs(static_cast<size_t>(HazardTypes::COUNT)));
}

INSTANTIATE_TEST_SUITE_P(Playthrough, Campaign, Values(20'000, 20'003));

} // namespace
} // namespace Play
