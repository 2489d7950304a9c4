#pragma once

#include "support/play/Player.h"
#include "support/play/TapHands.h"

namespace Play {

// Does what the tutorial's message and arrows say, as they are on the screen, and otherwise plays on.
class Pupil {
public:
    Pupil(TapHands& hands, Player& player) : hands(hands), player(player) {}

    // As in "Welcome-2"; empty while no step is showing.
    static std::string CurrentStep();

    // Plays until the step that is showing has ended. Throws std::runtime_error if it does not.
    void FinishStep();

private:
    void obey();
    std::string followArrows(std::string_view hudButton, std::string_view rowPrefix);

    TapHands& hands;
    Player& player;
    // What the arrows of this step led to.
    std::string wantedBuilding;
};

} // namespace Play
