#pragma once

#include "engine/canvas/Button.h"

namespace Engine {

// A button that is on or off. The look is whatever the given function makes of the state.
class Toggle : public Button {
public:
    explicit Toggle(std::function<void(bool)> show);

    // Only for the player's changes.
    std::function<void(bool)> OnChange;

    bool IsOn() const { return on; }
    void SetOn(bool isOn);

private:
    std::function<void(bool)> show;
    bool on = false;
};

} // namespace Engine
