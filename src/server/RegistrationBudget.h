#pragma once

#include <chrono>
#include <cstdint>

namespace Server {

// How many new players the server takes, counted over all connections: a burst at once, such as a class that starts
// together, and then a steady pace. A device that the server knows never draws on it, so a flood of made-up devices
// can keep newcomers waiting but never locks a player out.
class RegistrationBudget {
public:
    using Clock = std::chrono::steady_clock;
    // So that the time it takes to pay a whole burst back fits the clock.
    static constexpr int32_t MaxBurst = 1'000'000;

    struct Settings {
        int32_t Burst = 100;
        int32_t PerHour = 600;
    };

    // Throws std::invalid_argument for settings below 1 or a burst above the largest.
    explicit RegistrationBudget(Settings settings);

    // Whether one more may register now; if so, it is counted.
    bool TryTake(Clock::time_point now);
    // For a registration that was counted but never kept.
    void GiveBack();

private:
    Clock::duration interval;
    Clock::duration tolerance;
    // When the budget is whole again, once every registration so far has been paid back at the steady pace.
    Clock::time_point paidBackAt{};
};

} // namespace Server
