#pragma once

#include "core/data/Def.h"
#include "ui/shell/Window.h"

namespace Game {

class TutorialManagerView : public Window {
public:
    static inline TutorialManagerView* Instance = nullptr;
    bool HasTutorialMessage = false;
    void HideTutorialProgressFromPopup() {}
    void ShowTutorialProgressIfActive() {}

private:
    Node layout() override { return Stack(); }
};
} // namespace Game
