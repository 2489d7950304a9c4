/*
 * Turns each co_await into a wake condition on the promise, made of a phase, a frame and times on
 * both clocks, which IsDue later compares with FrameTime.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/FrameTime.h"

namespace Engine {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    WakePhase = Phase::Step;
    WakeFrame = FrameTime::FrameCount + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    WakePhase = Phase::EndOfFrame;
    // The current frame will do, as its end is still to come. Awaited during that phase, it takes
    // effect a frame later.
    WakeFrame = FrameTime::FrameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    WakeTime = FrameTime::Now + wait.Seconds;
    // Even a wait of 0 seconds lasts until the next frame.
    return await_transform(NextFrame{});
}

std::suspend_always Routine::promise_type::await_transform(WaitUnscaled wait) {
    WakeUnscaledTime = FrameTime::UnscaledNow + wait.Seconds;
    return await_transform(NextFrame{});
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

bool Routine::IsDue(Phase phase) const {
    const promise_type& state = frame.promise();
    return !IsDone() && state.WakePhase == phase && FrameTime::FrameCount >= state.WakeFrame &&
           FrameTime::Now >= state.WakeTime && FrameTime::UnscaledNow >= state.WakeUnscaledTime;
}

} // namespace Engine
