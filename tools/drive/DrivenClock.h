#pragma once

#include <cstdint>
#include <string>

namespace Drive {

// Takes over the device clock, which then moves only when told to. It keeps its reading in a file, so that a later
// run never starts earlier, even after a kill.
class DrivenClock {
public:
    explicit DrivenClock(std::string file);

    void Advance(int64_t ticks);
    // Notes the exact time, for an orderly end.
    void Remember();

private:
    void remember(int64_t utcTicks);

    std::string file;
    int64_t remembered = 0;
};

} // namespace Drive
