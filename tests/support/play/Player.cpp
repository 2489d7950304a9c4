/*
 * Plays one island from start to flight, asking the strategy for a move, carrying it out through
 * the hands and charging the time a person would need for it. The seconds spent decide when a
 * visit ends and the game is put away for some hours. Totals gather in Report, which is handed
 * over and emptied after the flight.
 */
#include "support/play/Player.h"

#include "core/util/EnumUtil.h"
#include "core/util/Ticks.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "support/play/Strategy.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Play {
namespace {

constexpr int64_t Minute = 60, Hour = 60 * Minute;
constexpr int64_t LongestVisit = 20 * Minute;
// A player who has had nothing to do for this long puts the game away.
constexpr int64_t Patience = 2 * Minute;
// Four visits fit in a day at most, and research is chosen with this length in mind before
// leaving.
constexpr int64_t Absence = 6 * Hour;
constexpr int64_t LongestIsland = 7 * 24 * Hour;

// Looking, thinking and tapping.
int64_t secondsFor(Move::Kinds kind) {
    switch (kind) {
        using enum Move::Kinds;
    case Gather:
    case Scout: return 5;
    case Upgrade: return 6;
    default: return 10;
    }
}

bool isRace() {
    return TerrainManager::Instance().Info.HazardType == HazardTypes::ZombieInvasion;
}

} // namespace

std::string IslandReport::ToString() const {
    return fmt::format("Island {}: {} min of play in {} visit(s) over {:.1f} h; {} moves, longest lull {} s", Island,
        ActiveSeconds / Minute, Visits, 1.0 * TotalSeconds / Hour, Moves, LongestLull);
}

void Player::Make(const Move& move) {
    const bool isIdle = move.Kind == Move::Kinds::Wait;
    // Printed before the move is made, so a refused move is the last line of the diary. The time
    // is that of play and absence together: 5025 seconds show as 1:23:45.
    if (!isIdle && std::getenv("OSTREL_DIARY"))
        fmt::print("{}:{:02}:{:02} {} {} {}\n", Report.TotalSeconds / Hour, Report.TotalSeconds / Minute % 60,
            Report.TotalSeconds % Minute, EnumUtil<Move::Kinds>::Name(move.Kind), move.Id,
            move.Tile ? fmt::format("at {},{}", move.Tile->X, move.Tile->Y) : "");

    const int64_t seconds = secondsFor(move.Kind);
    if (!isIdle)
        hands.Make(move);
    hands.Watch(seconds);
    Report.Moves += !isIdle;
    Report.ActiveSeconds += seconds;
    Report.TotalSeconds += seconds;
    secondsInVisit += seconds;
    // Waits add up and any real move starts again from zero. Twelve waits of 10 seconds reach the
    // 120 of Patience.
    secondsInLull = isIdle ? secondsInLull + seconds : 0;
    Report.LongestLull = std::max(Report.LongestLull, secondsInLull);
}

IslandReport Player::FinishIsland() {
    const TerrainManager& terrain = TerrainManager::Instance();
    // Set before the loop, because isVisitOver() reads it.
    Report.Island = terrain.Info.IslandNumber;
    for (Move move = ChooseMove(); move.Kind != Move::Kinds::Fly; move = ChooseMove()) {
        if (terrain.Info.HasLostAllDomain || terrain.Info.HasLostFriendlyTribe)
            throw std::runtime_error("lost to the hazard: " + Report.ToString());
        // The second limit is 28 absences' worth of visits, 560 minutes, and catches a player who
        // keeps playing without taking breaks.
        if (Report.TotalSeconds > LongestIsland || Report.ActiveSeconds > LongestIsland / Absence * LongestVisit)
            throw std::runtime_error("stuck: " + Report.ToString());
        isVisitOver() ? takeBreak() : Make(move);
    }
    loadAirship();
    // Chosen afresh, since loading may have put the game away and restored it from its save.
    Make(ChooseMove());
    // The lull needs no reset, as the flight has just ended it in Make().
    secondsInVisit = 0;
    return std::exchange(Report, {});
}

// The first island and a zombie race are played in one sitting.
bool Player::isVisitOver() const {
    return Report.Island > 1 && !isRace() && (secondsInVisit >= LongestVisit || secondsInLull >= Patience);
}

void Player::takeBreak() {
    // Only research is started on the way out; any other choice is dropped and decided again on
    // return.
    if (const Move last = ChooseMove(Absence); last.Kind == Move::Kinds::Research)
        Make(last);
    hands.Leave(Absence);
    Report.TotalSeconds += Absence;
    ++Report.Visits;
    secondsInVisit = secondsInLull = 0;
}

void Player::loadAirship() {
    if (isRace())
        return;
    // The division drops part seconds, so one is added to be sure of arriving after the filling
    // ends: 90.5 seconds left become 91.
    const int64_t seconds = EntityManager::Instance().GetAirshipFillInfo()->TimeRemaining / TicksPerSecond + 1;
    hands.Leave(seconds);
    Report.TotalSeconds += seconds;
}

} // namespace Play
