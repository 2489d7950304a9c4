#pragma once

#include "ui/shell/Window.h"

namespace Game {

// The links to the FAQ and to support, and the id that support will ask for.
class HelpMenu : public Window {
public:
    Label* PlayerId = nullptr;

    void OnSupportPressed();

private:
    Node layout() override;
    void OnEnable() override;
    void OnBackKey() override;
};

} // namespace Game
