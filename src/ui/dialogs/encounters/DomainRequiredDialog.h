#pragma once

#include "ui/shell/Window.h"

namespace Game {

// Explains that the last building which holds territory must stay.
class DomainRequiredDialog : public Window {
public:
    // Closing then leaves whatever lies beneath, instead of returning to the HUD.
    bool IsPopup = false;

    void Close();

private:
    Node layout() override;
    void OnBackKey() override { Close(); }
};

} // namespace Game
