/*
 * Derives both times from one pair of atomics: UtcTicks applies the shift or the frozen time, and
 * LocalTicks builds on its result, so moving or stopping the clock affects both alike.
 */
#include "core/util/DeviceClock.h"

#include "core/util/ProcessState.h"
#include "core/util/Ticks.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace DeviceClock {
namespace {

std::atomic<bool> isFrozen = false;
// Added to the system's time, or the whole time while frozen.
std::atomic<int64_t> shift = 0;

const ProcessState::Resetter reset([] {
    isFrozen = false;
    shift = 0;
});

} // namespace

int64_t UtcTicks() {
    if (isFrozen)
        return shift;
    using Tick = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
    return Ticks::UnixEpoch + sinceEpoch.count() + shift;
}

int64_t LocalTicks() {
    const int64_t utc = UtcTicks();
    const std::time_t seconds = (utc - Ticks::UnixEpoch) / TicksPerSecond;
    std::tm local{};
    // The offset is the one in force at that moment, summer time included: a tm_gmtoff of 3600
    // adds one hour of ticks.
    localtime_r(&seconds, &local);
    return utc + local.tm_gmtoff * TicksPerSecond;
}

void Advance(int64_t ticks) {
    shift += ticks;
}

void Freeze(int64_t utcTicks) {
    shift = utcTicks;
    isFrozen = true;
}

} // namespace DeviceClock
