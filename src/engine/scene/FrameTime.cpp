#include "engine/scene/FrameTime.h"

#include "core/util/ProcessState.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// After a stall, animations carry on from where they were instead of jumping to their end.
constexpr float LongestScaledStep = 1.0f / 3;
constexpr float Smoothing = 0.2f;

const ProcessState::Resetter reset([] {
    FrameTime::Scale = 1;
    FrameTime::FrameCount = 0;
    FrameTime::Now = FrameTime::UnscaledNow = 0;
    FrameTime::Delta = FrameTime::UnscaledDelta = FrameTime::SmoothDelta = 0;
});

} // namespace

void FrameTime::Advance(float seconds) {
    UnscaledDelta = seconds;
    UnscaledNow += seconds;
    Delta = std::min(seconds, LongestScaledStep) * Scale;
    Now += Delta;
    SmoothDelta = FrameCount == 0 ? Delta : std::lerp(SmoothDelta, Delta, Smoothing);
    ++FrameCount;
}

} // namespace Engine
