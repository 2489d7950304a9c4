#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

// What a routine can co_await.
struct NextFrame {};
struct EndOfFrame {};
struct Wait {
    float Seconds = 0;
};
struct WaitUnscaled {
    float Seconds = 0;
};

// A coroutine stepped by the frame loop; see Component::StartRoutine. Take parameters by value, and write it as a
// function, not as a lambda: captures do not outlive the first co_await.
class [[nodiscard]] Routine {
public:
    enum class Phase { Step, EndOfFrame };

    struct promise_type {
        Phase WakePhase = Phase::Step;
        int64_t WakeFrame = 0;
        double WakeTime = 0;
        double WakeUnscaledTime = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // The routine ends, and the failure goes to whoever resumed it.
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(WaitUnscaled wait);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    bool IsDone() const { return frame.done(); }
    bool IsDue(Phase phase) const;
    void Resume() const { frame.resume(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

} // namespace Engine
