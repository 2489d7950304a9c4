/*
 * Plays long random sessions against the real game and checks that the player can always go on and
 * that a restart changes nothing. Both tests hand playRounds a testbed and a callback. Each round
 * lets the callback prepare the island, acts, restarts the game, compares, and finds the way on
 * before the next round begins.
 */
#include "core/util/SafeFile.h"
#include "engine/device/Application.h"
#include "model/goals/RetentionManager.h"
#include "model/world/EntityManager.h"
#include "robustness/RandomPlayer.h"
#include "robustness/Testbed.h"

namespace Game {
namespace {

// Five rounds make a run: 2,000 actions, 400 at a time.
constexpr int ActionsInRun = 2'000;
constexpr int ActionsInRound = 400;
constexpr size_t BuildingsOfARichIsland = 30;

// What the game shows is what a restart brings back: the island from the save, and the rest from the server.
void expectRestartChangesNothing(Testbed& bed) {
    // All of this has to be read before the restart. A due reward excuses the holdings from the
    // comparison, and being away from the island excuses the fingerprint.
    const Holdings holdings = CurrentHoldings();
    const std::string island = IslandFingerprint();
    const bool isOnIsland = Sandbox::IsShown("ActionMenu");
    const bool isRewardDue = RetentionManager::Instance().HasNewMonthlyReward();
    bed.Game.Restart();
    if (!isRewardDue) {
        EXPECT_EQ(CurrentHoldings(), holdings);
    }
    if (isOnIsland) {
        EXPECT_EQ(IslandFingerprint(), island);
    }
    EXPECT_FALSE(SafeFile::Exists(bed.Game.Folder / "ss/data.qmd.unreadable-1"));
}

void playRounds(Testbed& bed, const std::function<void()>& beforeRound) {
    RandomPlayer player(bed.Game.Driver, bed.Random);
    for (int done = 0; done < ActionsInRun; done += ActionsInRound) {
        beforeRound();
        // A failed assertion leaves playRounds at once, so a stuck player is not played on.
        ASSERT_TRUE(player.Play(ActionsInRound));
        Application::SubmitDrawCalls();
        expectRestartChangesNothing(bed);
        ASSERT_TRUE(player.FindTheWayOn());
    }
    if (std::getenv("OSTREL_SHOW_ACTIONS"))
        for (const auto& [kind, count] : player.Taps())
            std::cerr << "tapped " << kind << ' ' << count << '\n';
}

using NewPlayer = testing::TestWithParam<int>;

TEST_P(NewPlayer, CanAlwaysGoOn) {
    Testbed bed(GetParam(), Sandbox::Tutorial::Running);
    playRounds(bed, [] {});
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, NewPlayer, testing::Values(1, 2, 3));

// The parameter is the island to start on. Between them they have every hazard.
using RichPlayer = testing::TestWithParam<int>;

TEST_P(RichPlayer, CanAlwaysGoOn) {
    Testbed bed(100 + GetParam(), Sandbox::Tutorial::Skipped);
    bed.FillThePurse();
    playRounds(bed, [&] {
        const size_t buildings = EntityManager::Instance().GetStructuresInDomain(Domain::Player).size();
        // With 29 buildings, or with the action menu out of sight, the player gets a fresh, filled
        // island. With 30 and the menu on show, the round carries on with what the last one left.
        if (buildings < BuildingsOfARichIsland || !Sandbox::IsShown("ActionMenu")) {
            bed.Game.SailTo(GetParam());
            bed.FillTheIsland();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, RichPlayer, testing::Values(1, 4, 5, 7, 8, 10, 14));

} // namespace
} // namespace Game
