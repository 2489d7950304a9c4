#pragma once

#include "model/goals/ObjectiveTypes.h"
#include "ui/shell/Window.h"

namespace Game {

class VictoryConditionItem;

// Congratulates the player on a finished island, which unlocks the airship, or on one of the campaign's objectives.
class ObjectiveMetDialog : public Window {
public:
    Label* Title = nullptr;

    Game::VictoryConditionItem* VictoryConditionItem = nullptr;
    SceneObject* ExtraInfoArea = nullptr;
    Label* ExtraInfoDetails = nullptr;
    Label* ExtraInfoButtonText = nullptr;

    SceneObject* AirshipArea = nullptr;
    Picture* AirshipIcon = nullptr;
    Label* AirshipUnlockedText = nullptr;
    Label* AirshipUnlockedInfoText = nullptr;
    Label* AirshipButtonText = nullptr;

    void SetIslandObjective();
    void SetCampaignObjective(CampaignObjectiveTypes winningConditionType);
    void OnClose() { SetActive(false); }

private:
    Node layout() override;
    void OnBackKey() override { OnClose(); }
    void showAreas(bool isForCampaign);

    SceneObject* trophy = nullptr;
};

} // namespace Game
