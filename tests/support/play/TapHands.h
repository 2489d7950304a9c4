#pragma once

#include "drive/Driver.h"
#include "support/play/Hands.h"

namespace Play {

// Plays the real game and its server with taps and the clock alone. A process can start the game only once.
class TapHands : public Hands {
public:
    Drive::Driver Driver;

    // Starts the game on that data folder. In a new folder the time of the start decides every roll.
    TapHands(const std::string& dataFolder, int64_t startTicks);

    // Leaves the result on the screen; the next move closes it.
    void Make(const Move& move) override;
    void Watch(int64_t seconds) override;
    void Leave(int64_t seconds) override;

    // Closes windows until the map is clear, and taps away any message that waits for that.
    void ReturnToMap();
    // Closes the window on top. False if the map is clear already.
    bool CloseWindow();
    void WaitForPlay();
    static bool CanTap(std::string_view name);

private:
    void makeOnTile(const Move& move, std::string_view button);

    // When the player last stopped to watch. Taps take time too, which comes off the next wait.
    int64_t lastWatched = 0;
};

} // namespace Play
