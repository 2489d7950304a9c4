#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct ResourceDefinition;
}

namespace Game {

class StatWidget;

// One of the island's objectives, or a warning of what would lose it.
class MapObjectiveItem : public GameView {
public:
    SceneObject* CompletedCircle = nullptr;
    SceneObject* CompletedMark = nullptr;
    SceneObject* WarningCircle = nullptr;
    SceneObject* WarningMark = nullptr;
    Label* ObjectiveText = nullptr;
    StatWidget* ObjectiveStatGoal = nullptr;

    // The goal, if there is one, is an amount to produce each second.
    void Setup(const std::string& text, bool isCompleted, bool isWarning, const Def<ResourceDefinition>& statGoal,
        int64_t statGoalAmount);

private:
    Node layout() override;
};

} // namespace Game
