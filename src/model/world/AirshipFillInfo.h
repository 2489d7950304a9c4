#pragma once

#include <cstdint>

namespace Model {

// How far the airship has got with loading, as of the moment this snapshot is made.
struct AirshipFillInfo {
    explicit AirshipFillInfo(int64_t startTime);

    // The ticks that a whole load takes.
    static int64_t FillDuration();

    // In ticks; negative once the airship is full.
    int64_t TimeRemaining = 0;
    // The share of the loading time that has passed; above 1 once the airship is full.
    float FillAmount = 0;
    // Gems to finish the load at once.
    int64_t FillCost = 0;
};

} // namespace Model
