#pragma once

#include "core/data/Def.h"
#include "model/goals/ObjectiveTypes.h"
#include "ui/shell/Window.h"

namespace Game {

class ObjectiveMetDialog : public Window {
public:
    void SetCampaignObjective(CampaignObjectiveTypes) {}
    void SetIslandObjective() {}

private:
    Node layout() override { return Stack(); }
};
} // namespace Game
