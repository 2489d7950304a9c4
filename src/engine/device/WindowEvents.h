#pragma once

#include <chrono>

// Turns what happens to the window, and the signals that end a process, into input and lifecycle calls.
namespace Engine::WindowEvents {

// Call it before the window opens.
void Listen();

// Handles what has happened, waiting up to `patience` for something to. Returns whether it calls for a frame.
bool Handle(std::chrono::milliseconds patience);

} // namespace Engine::WindowEvents
