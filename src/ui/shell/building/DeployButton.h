#pragma once

#include "core/data/Def.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/Window.h"

namespace Game {

class DeployButton : public Window {
public:
    Def<Model::StructureDefinition> StructureDefinition;

private:
    Node layout() override { return Stack(); }
};
} // namespace Game
