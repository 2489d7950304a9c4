#pragma once

#include "support/play/Hands.h"

#include <boost/describe/class.hpp>

namespace Play {

// How long an island took.
struct IslandReport {
    int Island = 0;
    int Visits = 1;
    int Moves = 0;
    int64_t ActiveSeconds = 0;
    int64_t TotalSeconds = 0;
    // The longest stretch of active play with nothing to do.
    int64_t LongestLull = 0;

    std::string ToString() const;
    BOOST_DESCRIBE_CLASS(IslandReport, (), (Island, Visits, Moves, ActiveSeconds, TotalSeconds, LongestLull), (), ())
};

// Plays at a person's pace: the first island in one sitting, later ones in short visits some hours apart.
// With OSTREL_DIARY set in the environment it prints every move.
class Player {
public:
    // Of the island in play, so far.
    IslandReport Report;

    explicit Player(Hands& hands) : hands(hands) {}

    // Makes the move, and takes as long over it as a person would.
    void Make(const Move& move);
    // Plays until the airship has left. Throws std::runtime_error if the island is lost or takes over a week.
    IslandReport FinishIsland();

private:
    bool isVisitOver() const;
    void takeBreak();
    void loadAirship();

    Hands& hands;
    int64_t secondsInVisit = 0;
    int64_t secondsInLull = 0;
};

} // namespace Play
