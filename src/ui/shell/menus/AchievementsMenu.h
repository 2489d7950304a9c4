#pragma once

#include "ui/shell/GameView.h"

namespace Game {

// The game has no achievements, so this window is empty and never opens.
class AchievementsMenu : public GameView {
private:
    Node layout() override { return Stack(); }
};

} // namespace Game
