#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// One state of an animation player. Without a duration it is a resting pose.
struct AnimationState {
    std::string Name{};
    // The trigger that leads here from any state.
    std::string Trigger{};
    float Seconds = 0;
    // Given the progress from 0 to 1, on entry and on every frame while the state plays.
    std::function<void(float)> Pose{};
    // The state that follows; a state that names itself loops.
    std::string Next{};
    std::function<void()> OnEnter{};
};

// Plays one state at a time. Hiding the object stops it; showing it again plays the default state, if there is one.
class Animator : public Component {
public:
    std::string DefaultState;

    Animator& AddState(AnimationState state);
    // Both throw for a name that no state has. While the animator is not running, the state waits until it is.
    void Play(std::string_view stateName);
    void SetTrigger(std::string_view trigger);
    // Empty when nothing plays.
    std::string_view CurrentState() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void enterFirst(std::string AnimationState::*key, std::string_view value);
    void enter(const AnimationState& state);

    std::deque<AnimationState> states;
    const AnimationState* current = nullptr;
    float elapsed = 0;
};

// Curves that map progress from 0 to 1 onto a livelier course.
namespace Ease {

float Out(float progress);
// Overshoots a little before it settles.
float OutBack(float progress);
// Up to 1 and back down to 0.
float Bounce(float progress);

} // namespace Ease

} // namespace Engine
