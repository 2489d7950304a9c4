#pragma once

// The audio device. Until it is open, and if it cannot be opened, everything plays on in silence.
namespace Engine::Audio {

// How many decoded clips can sound at once.
inline constexpr int ChannelCount = 16;

void Open();
void Close();
bool IsOpen();

// Holds every sound where it is, also those started during the pause.
void SetPaused(bool paused);
bool IsPaused();
// A second hold, for while the window is minimised. Sound plays when neither applies.
void SetInBackground(bool inBackground);
// Applies the holds to a sound that has just started.
void ApplyHolds();

} // namespace Engine::Audio
