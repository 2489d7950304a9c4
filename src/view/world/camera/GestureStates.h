#pragma once

namespace Game {

// What a finger on the screen is doing. An invalid one began on the interface or has just ended a pinch.
enum class GestureStates { Invalid, Tap, Drag, Zoom };

} // namespace Game
