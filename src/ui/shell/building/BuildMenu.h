/*
 * A window whose list is refilled whenever it is enabled and on each research event it hears. Both
 * handlers ignore what the event carries, since populateList reads the unlocked structures afresh.
 */
#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Model {
struct ResearchCompletedEvent;
struct ResearchReceivedEvent;
} // namespace Model

namespace Game {

class DeployButton;

// Lists every structure that the player may build.
class BuildMenu : public Window {
public:
    Label* Title = nullptr;
    PooledList<DeployButton>* Content = nullptr;
    SceneObject* BouncingArrow = nullptr;

private:
    Node layout() override;
    void OnCreate() override;
    void OnEnable() override { populateList(); }
    void onResearchCompleted(const ResearchCompletedEvent&) { populateList(); }
    void onResearchReceived(const ResearchReceivedEvent&) { populateList(); }
    void populateList();
    void pointAt(DeployButton& button);

    // Set by layout, which must have run before pointAt.
    ScrollView* list = nullptr;
};

} // namespace Game
