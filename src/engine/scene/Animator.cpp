/*
 * Runs a state machine on the frame clock. Play and SetTrigger look a state up through enterFirst,
 * enter makes it current and restarts its time, and OnFrame advances the time, poses and moves on
 * to Next. The current state is a pointer into a deque, where adding at the end leaves existing
 * elements in place, so AddState is possible during play.
 */
#include "engine/scene/Animator.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Engine {

Animator& Animator::AddState(AnimationState state) {
    states.push_back(std::move(state));
    return *this;
}

void Animator::Play(std::string_view stateName) {
    enterFirst(&AnimationState::Name, stateName);
}

void Animator::SetTrigger(std::string_view trigger) {
    enterFirst(&AnimationState::Trigger, trigger);
}

std::string_view Animator::CurrentState() const {
    return current ? std::string_view(current->Name) : std::string_view();
}

void Animator::OnEnable() {
    // A state chosen while the animator was not running has had neither its pose nor OnEnter;
    // entering it again delivers both.
    if (current) {
        enter(*current);
    } else if (!DefaultState.empty()) {
        Play(DefaultState);
    }
}

void Animator::OnDisable() {
    current = nullptr;
}

void Animator::OnFrame() {
    if (!current) {
        return;
    }
    const AnimationState& state = *current;
    const bool loops = state.Next == state.Name && state.Seconds > 0;
    if (elapsed < state.Seconds) {
        elapsed += FrameTime::Delta;
        if (loops) {
            // Keeps the remainder, so a loop holds its rhythm: 1.1 seconds into a 1 second state
            // continue at 0.1.
            elapsed = std::fmod(elapsed, state.Seconds);
        } else if (state.Pose) {
            Scene::Instance().RequestSmoothFrame();
        }
        if (state.Pose) {
            state.Pose(std::min(elapsed / state.Seconds, 1.0f));
        }
    }
    // The pose may have entered another state or hidden the object, which clears the current one;
    // the old state's Next must not override that.
    if (current == &state && elapsed >= state.Seconds && !state.Next.empty()) {
        Play(state.Next);
    }
}

void Animator::enterFirst(std::string AnimationState::*key, std::string_view value) {
    const auto state = std::ranges::find(states, value, key);
    if (state == states.end()) {
        throw std::logic_error("No animation answers to \"" + std::string(value) + '"');
    }
    enter(*state);
}

void Animator::enter(const AnimationState& state) {
    current = &state;
    elapsed = 0;
    if (!IsRunning()) {
        return;
    }
    if (state.Pose) {
        state.Pose(0);
        Scene::Instance().RequestSmoothFrame();
    }
    if (state.OnEnter) {
        state.OnEnter();
    }
}

float Ease::Out(float progress) {
    const float left = 1 - progress;
    return 1 - left * left * left;
}

float Ease::OutBack(float progress) {
    constexpr float Overshoot = 1.7f;
    const float left = 1 - progress;
    // Starts at 1 + (1.7 - 2.7) = 0, stands at about 1.09 halfway and ends at 1.
    return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
}

float Ease::Bounce(float progress) {
    return std::sin(progress * std::numbers::pi_v<float>);
}

} // namespace Engine
