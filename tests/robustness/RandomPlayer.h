#pragma once

#include "core/services/GameNamespace.h"
#include "core/util/FastRandom.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace Drive {
class Driver;
}

namespace Engine {
class SceneObject;
}

namespace Game {

// Plays without a plan and without patience. It favours the controls that it has used least, so that it gets into
// every window, and often acts again before the game has finished answering.
class RandomPlayer {
public:
    RandomPlayer(Drive::Driver& driver, FastRandom& random) : driver(driver), random(random) {}

    // One tap, drag, back key, jump of the clock or absence.
    void Act();
    // Gets back to the HUD or the start of a campaign by taps and waiting alone.
    testing::AssertionResult FindTheWayOn();
    // Acts that many times, and checks now and then that there is a way on. An exception from a frame is a failure.
    testing::AssertionResult Play(int actionCount);

    // How often each kind of control has been tapped.
    const std::map<std::string, int>& Taps() const { return taps; }

private:
    bool tapControl(bool wantsOut);
    void tapTile();
    void tapWithTwoFingers();
    void drag();
    void moveTheClock();
    void stepAway();

    void touch(glm::vec2 point);
    void hurryOn();
    glm::vec2 anyPoint();
    void note(std::string action);
    testing::AssertionResult failure(std::string_view what) const;

    Drive::Driver& driver;
    FastRandom& random;
    std::map<std::string, int> taps;
    std::deque<std::string> lastActions;
};

} // namespace Game
