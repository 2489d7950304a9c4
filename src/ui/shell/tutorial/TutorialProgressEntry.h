#pragma once

#include "ui/shell/GameView.h"

namespace Model {
class TutorialCondition;
}

namespace Game {

// One line of the tutorial's checklist, which ticks itself when its condition is met.
class TutorialProgressEntry : public GameView {
public:
    Label* ConditionText = nullptr;
    SceneObject* ConditionMetMarker = nullptr;

    void SetData(std::shared_ptr<TutorialCondition> condition, bool isCompleted, int id);
    void UnregisterEvents();

private:
    Node layout() override;
    void OnDestroy() override { UnregisterEvents(); }
    void onConditionMet();

    std::shared_ptr<TutorialCondition> tutorialCondition;
    int entryId = 0;
    bool registedEvents = false;
};

} // namespace Game
