#pragma once

#include "core/data/Def.h"
#include "ui/shell/Window.h"

namespace Game {
class TerrainCell;
class BuildingInfoDialog : public Window {
public:
    void SetInfo(TerrainCell&) {}
    void RefreshOrHide() {}

private:
    Node layout() override { return Stack(); }
};
} // namespace Game
