#pragma once

#include "engine/canvas/PooledList.h"
#include "model/goals/ObjectiveTypes.h"
#include "ui/shell/Window.h"

namespace Game {

class MapObjectiveItem;
class TabArea;
class TabView;
class VictoryConditionItem;

// What finishes this island and what threatens it, and on a second tab the objectives of the whole campaign.
class MapObjectivesDialog : public Window {
public:
    Label* Title = nullptr;
    ScrollView* ScrollRect = nullptr;
    Game::TabArea* TabArea = nullptr;
    TabView* IslandTab = nullptr;
    TabView* CampaignTab = nullptr;

    SceneObject* IslandContent = nullptr;
    Label* MapObjectiveInfo = nullptr;
    Label* MainObjectiveText = nullptr;
    PooledList<MapObjectiveItem>* ObjectiveItems = nullptr;
    SceneObject* HazardArea = nullptr;
    Picture* HazardIcon = nullptr;
    Label* HazardTitle = nullptr;
    Label* HazardInfo = nullptr;
    SceneObject* HazardFillArea = nullptr;
    Element* HazardFill = nullptr;
    Label* HazardFillText = nullptr;
    SceneObject* WarningArea = nullptr;
    Label* WarningText = nullptr;

    SceneObject* CampaignContent = nullptr;
    Label* CampaignObjectiveInfo = nullptr;

private:
    Node layout() override;
    Node islandContent();
    void OnEnable() override;
    void OnDisable() override { ScrollRect->SetEnabled(false); }
    void OnUpdate() override { updateCountdown(); }

    void populateList();
    void showHazard();
    void updateCountdown();
    void showIslandObjectives();
    MapObjectiveItem& addObjectiveRow();
    void showCampaignObjectives();

    PooledList<VictoryConditionItem>* conditions = nullptr;
    // What the card says while the hazard can strike, and once it can no more; empty for a hazard without waves.
    std::string nextWaveText, infoText, spentText;
    int lastTotalSeconds = -1;
};

} // namespace Game
