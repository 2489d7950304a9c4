#pragma once

#include "ui/shell/GameView.h"

namespace Game {

// A view that the back key can close.
class Window : public GameView {
public:
    bool IsBackButtonEnabled = true;

protected:
    virtual void OnBackKey() {}
    // Every frame in which the back key was not handled.
    virtual void OnUpdate() {}

private:
    void OnFrame() final;
};

} // namespace Game
