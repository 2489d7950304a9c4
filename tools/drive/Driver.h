#pragma once

#include "core/app/Launch.h"
#include "drive/DrivenClock.h"
#include "drive/ServerProcess.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string_view>

namespace Drive {

// Runs the real game without a display and plays it through the real input path. Frames run only inside these
// operations. One that cannot be done throws std::runtime_error.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr int WaitLimitInSeconds = 20;

    // Without a server host it starts a server of its own, whose clock moves with the game's. Both take their
    // seeds from the clock, so freezing it beforehand makes a run repeatable.
    explicit Driver(Game::LaunchOptions options);
    Driver(const Driver&) = delete;
    ~Driver();

    void Frames(int count);
    // Runs frames until the condition holds; false if it still does not after the wait limit.
    bool RunUntil(const std::function<bool()>& condition);
    // A name is an object's own, or the end of its path.
    void Wait(std::string_view name);

    // Each gesture then lets the server answer and windows ease in, for half a second at most.
    void Tap(std::string_view name);
    void TapTile(int x, int y);
    void TapAt(glm::vec2 point);
    // Without a duration the finger moves for a fifth of a second. It rests where it stops before it lifts.
    void Drag(glm::vec2 from, glm::vec2 to, double seconds = 0, double restSeconds = 0);
    // Above 1 the fingers spread.
    void Pinch(float factor);
    void Back();
    // With a pace, each gesture begins that many seconds after the one before began, as a quick player's do, without
    // looking first or settling after. Without one the driver looks and settles again.
    void Pace(std::optional<double> seconds);

    void Advance(double seconds);
    void Background();
    void Foreground();
    void Shot(const std::string& file);

    // Ends the game as closing its window does.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    // Null when the game talks to another server.
    ServerProcess* Server() { return server ? &*server : nullptr; }

private:
    struct Stroke {
        glm::vec2 From, To;
    };

    void frame();
    void awaitReplies();
    void settle();
    void lookBeforeTouching();
    void press();
    void settleAfterGesture();
    void stroke(std::initializer_list<Stroke> fingers, int steps = 0, int restingFrames = 0);

    std::optional<DrivenClock> clock;
    std::optional<ServerProcess> server;
    std::optional<double> pace;
    double lastPressAt = 0;
    bool isServerSlow = false;
    bool hasQuit = false;
};

} // namespace Drive
