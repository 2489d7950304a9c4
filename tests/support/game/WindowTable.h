#pragma once

#include "support/game/Sandbox.h"

#include <functional>
#include <vector>

namespace Game {

// One way of getting a window on screen.
struct WindowCase {
    // The object that must show. Text after "#" tells two cases of one window apart.
    std::string Name;
    std::function<void()> Open;
    // A button to tap next, for a window that only another one opens.
    std::string Button;
};

// Sets the scene, and lists every window that the game has.
std::vector<WindowCase> EveryWindow(Sandbox& game);

// Closes the modals too, which a return to the HUD leaves open.
void CloseEveryWindow(Sandbox& game);

} // namespace Game
