#pragma once

#include "core/data/Def.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/Window.h"
#include "ui/shell/widgets/CostArea.h"

namespace Game {

class DeployMenu : public Window {
public:
    Game::CostArea* CostArea = nullptr;
    void SetSelectCount(int) {}
    void SetDeployStructure(const Def<StructureDefinition>&) {}
    void SetDeleteMode() {}
    void ClearDeployStructure() {}

private:
    Node layout() override { return Stack(Make<Game::CostArea>().As(BIND(CostArea))); }
};
} // namespace Game
