#include "drive/DrivenClock.h"

#include "core/util/DeviceClock.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"

#include <algorithm>

namespace Drive {

namespace {

// The file runs this far ahead, so that it need not be written on every frame.
constexpr int64_t Lead = 5 * TicksPerSecond;

} // namespace

DrivenClock::DrivenClock(std::string path) : file(std::move(path)) {
    remembered = Text::TryParse<int64_t>(SafeFile::Read(file).value_or("")).value_or(0);
    DeviceClock::Freeze(std::clamp(remembered, DeviceClock::UtcTicks(), Ticks::Max));
}

void DrivenClock::Advance(int64_t ticks) {
    if (const int64_t then = DeviceClock::UtcTicks() + ticks; then > remembered)
        remember(then + Lead);
    DeviceClock::Advance(ticks);
}

void DrivenClock::Remember() {
    remember(DeviceClock::UtcTicks());
}

void DrivenClock::remember(int64_t utcTicks) {
    SafeFile::Write(file, std::to_string(utcTicks));
    remembered = utcTicks;
}

} // namespace Drive
