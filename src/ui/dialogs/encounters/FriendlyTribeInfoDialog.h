#pragma once

#include "ui/shell/Window.h"

namespace Model {
struct ResourceChangedEvent;
}

namespace Game {

class CostArea;
class JuicyButton;
class TerrainCell;

// A friendly tribe's base, rubble, building site or monument, and what it would take to help.
class FriendlyTribeInfoDialog : public Window {
public:
    Label* Name = nullptr;
    Picture* Icon = nullptr;
    Label* FlavorText = nullptr;
    Label* AssistanceInfoText = nullptr;
    SceneObject* AssistanceArea = nullptr;
    Label* AssistanceText = nullptr;
    CostArea* AssistCostArea = nullptr;
    JuicyButton* AssistButton = nullptr;

    void SetInfo(TerrainCell& cell);
    void Assist();

private:
    Node layout() override;
    void OnCreate() override;
    void onResourceChanged(const ResourceChangedEvent&) { updateAssistButton(); }
    void describe(const std::string& allyId);
    void updateAssistButton();

    TerrainCell* terrainCell = nullptr;
};

} // namespace Game
