#pragma once

#include <cstdint>

namespace Engine {

// The clock of the frame loop, in seconds. It stands still during a frame.
struct FrameTime {
    // Speed of the scaled clock: 1 is real time, 0 pauses it.
    static inline float Scale = 1;

    static inline int64_t FrameCount = 0;
    static inline double Now = 0;
    static inline double UnscaledNow = 0;
    static inline float Delta = 0;
    static inline float UnscaledDelta = 0;
    // Delta averaged over the last few frames.
    static inline float SmoothDelta = 0;

    static void Advance(float seconds);
};

} // namespace Engine
