#pragma once

#include "core/data/Def.h"
#include "ui/shell/Window.h"

namespace Game {

class TutorialMessage : public Window {
public:
private:
    Node layout() override { return Stack(); }
};
} // namespace Game
