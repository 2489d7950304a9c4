#pragma once

#include "support/game/Sandbox.h"

#include <functional>
#include <vector>

namespace Game {

// The window that the back key leaves on top, for a window that returns to the map.
inline const std::string Map = "ActionMenu";
// For a window that keeps the back key: its way on would spend, end or skip something, or a reward is waiting.
inline const std::string Stays;

// One way of getting a window on screen, over the window that it opens from.
struct WindowCase {
    // The object that must show. Text after "#" tells two cases of one window apart.
    std::string Name;
    std::function<void()> Open;
    // A button to tap next, for a window that only another one opens.
    std::string Button;
    // The window that shows once the back key has closed this one.
    std::string AfterBack = Map;
};

// Sets the scene, and lists every window that the game has.
std::vector<WindowCase> EveryWindow(Sandbox& game);

// Closes the modals too, which a return to the HUD leaves open.
void CloseEveryWindow(Sandbox& game);

} // namespace Game
