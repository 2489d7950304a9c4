#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Game {

class AddingVPDialog;
class LiveResourceWidget;
class OstrelLevelUpDialog;
class ProgressionItem;
class ResourceWidget;
class StartingIslandDialog;
class TabArea;
class TabView;

// The screen between campaigns, where victory points buy Ostrel upgrades. The way out is the next campaign.
class OstrelProgressionScreen : public Window {
public:
    Label* OstrelLevel = nullptr;
    Label* NextLevel = nullptr;
    Element* NextLevelFill = nullptr;
    ResourceWidget* NextLevelVP = nullptr;
    LiveResourceWidget* CurrentVPAmount = nullptr;
    ResourceWidget* TotalVPAmount = nullptr;

    ScrollView* ScrollRect = nullptr;
    Game::TabArea* TabArea = nullptr;
    TabView* UpgradesTab = nullptr;
    TabView* BonusesTab = nullptr;
    SceneObject* UpgradesContent = nullptr;
    SceneObject* BonusesContent = nullptr;

    Game::AddingVPDialog* AddingVPDialog = nullptr;
    Game::OstrelLevelUpDialog* OstrelLevelUpDialog = nullptr;
    Game::StartingIslandDialog* StartingIslandDialog = nullptr;

    // Shows these figures and the level that goes with them, whatever the inventory holds.
    void SetVictoryPoints(int64_t currentVP, int64_t totalVP);
    void ShowOstrelLevelUp(int level);
    void OnCampaignStart();

private:
    Node layout() override;
    // Its way on starts a new campaign, so the key waits for the button.
    void OnBackKey() override {}
    Node levelCard();
    void OnEnable() override;
    void populateData();
    void populateUpgrades(int level);
    void onUpgradesFinalized();

    PooledList<ProgressionItem>* upgradeItemPool = nullptr;
};

} // namespace Game
