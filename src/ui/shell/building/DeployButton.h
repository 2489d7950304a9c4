#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct StructureDefinition;
}

namespace Game {

class CostArea;
class StatWidget;

// One row of the build menu: a structure, what it is good for and what it costs.
class DeployButton : public GameView {
public:
    Label* InfoName = nullptr;
    Label* InfoDescription = nullptr;
    Picture* Icon = nullptr;
    SceneObject* StatArea = nullptr;
    SceneObject* StatBackground = nullptr;
    Game::StatWidget* StatWidget = nullptr;
    Game::CostArea* CostArea = nullptr;
    SceneObject* NewBadge = nullptr;
    // Building takes no time, so these never show.
    SceneObject* TimerArea = nullptr;
    Label* Timer = nullptr;

    Def<Model::StructureDefinition> StructureDefinition;

    void SetDefinition(
        const Def<Model::StructureDefinition>& definition, const std::vector<std::string>& newStructures);
    void Select();

private:
    Node layout() override;
    void showMainStat(const Model::StructureDefinition& structure);
};

} // namespace Game
