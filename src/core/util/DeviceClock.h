#pragma once

#include <cstdint>

// The one place where the time of day is read. Tests and the driver can move or stop it. Safe on any thread.
namespace DeviceClock {

int64_t UtcTicks();
int64_t LocalTicks();

// Moves the clock, backwards if negative.
void Advance(int64_t ticks);

// Stops the clock at this time; from then on only Advance moves it.
void Freeze(int64_t utcTicks);

} // namespace DeviceClock
