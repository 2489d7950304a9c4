#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Game {

class GameResultCategory;
class JuicyButton;
class ResourceWidget;

// The end of a campaign: its victory points and statistics. The only way on is to bank the points, doubled or not.
class GameResultDialog : public Window {
public:
    ResourceWidget* IslandVP = nullptr;
    ResourceWidget* CampaignVP = nullptr;
    ResourceWidget* EventBonusVP = nullptr;
    ResourceWidget* PassiveBonusVP = nullptr;
    ResourceWidget* TotalVP = nullptr;
    SceneObject* CampaignVPArea = nullptr;
    SceneObject* EventBonusVPArea = nullptr;
    SceneObject* PassiveBonusVPArea = nullptr;
    Label* EventBonusVPText = nullptr;
    Label* PassiveBonusVPText = nullptr;

    PooledList<GameResultCategory>* StatArea = nullptr;

    JuicyButton* GetMoreVPButton = nullptr;
    Label* BonusCost = nullptr;
    Picture* BonusCostIcon = nullptr;

    // Follows showing. The server writes each entry as "type,amount", and an event's as "type,amount,event".
    void SetResults(const std::vector<std::string>& vpResults);
    void OnEndCampaign() { bankVictoryPoints(false); }
    void OnEndCampaignWithBonus();

private:
    Node layout() override;
    // Either way on ends the campaign, so the key waits for a button.
    void OnBackKey() override {}
    Node breakdown();
    void OnEnable() override;
    void fillStatistics();
    void bankVictoryPoints(bool isDoubling);
};

} // namespace Game
