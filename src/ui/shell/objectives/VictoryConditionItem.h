#pragma once

#include "model/goals/ObjectiveManager.h"
#include "ui/shell/GameView.h"

namespace Game {

// One of the campaign's objectives, with its progress. A locked one keeps its secret.
class VictoryConditionItem : public GameView {
public:
    Picture* Icon = nullptr;
    Label* Title = nullptr;
    SceneObject* InfoArea = nullptr;
    Label* Description = nullptr;
    SceneObject* ProgressArea = nullptr;
    Label* ProgressText = nullptr;
    Element* ProgressImage = nullptr;
    SceneObject* CompletedMark = nullptr;

    void SetStatus(const ObjectiveManager::ObjectiveStatus& status);

private:
    Node layout() override;
};

} // namespace Game
