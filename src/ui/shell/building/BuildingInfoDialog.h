#pragma once

#include "ui/shell/Window.h"

namespace Model {
struct StructureDefinition;
class StructureEntity;
struct TerrainChangedEvent;
} // namespace Model

namespace Game {

class BuildingInfoAirship;
class BuildingStats;
class JuicyButton;
class LiveCostWidget;
class TerrainCell;

// One of the player's buildings: what it does, what boosts it, its next level, and whatever else it opens the door to.
class BuildingInfoDialog : public Window {
public:
    Label* Name = nullptr;
    Picture* Icon = nullptr;
    Label* LevelText = nullptr;
    SceneObject* FlavorTextArea = nullptr;
    Label* FlavorText = nullptr;

    BuildingStats* BuildingStatsArea = nullptr;
    SceneObject* BuildingBonusStatsGroup = nullptr;
    Label* BuildingBonusStatsText = nullptr;

    SceneObject* UpgradeArea = nullptr;
    Picture* UpgradeIcon = nullptr;
    BuildingStats* UpgradeStatsArea = nullptr;
    JuicyButton* UpgradeButton = nullptr;
    Label* UpgradeButtonText = nullptr;
    Element* UpgradeCostGrid = nullptr;
    std::vector<LiveCostWidget*> UpgradeCostList;

    SceneObject* FeatureButtonArea = nullptr;
    JuicyButton* TradeButton = nullptr;
    JuicyButton* LeaderStatsButton = nullptr;
    JuicyButton* BuildingManagementButton = nullptr;
    JuicyButton* CityOrdinancesButton = nullptr;
    Label* TradeButtonText = nullptr;
    Label* LeaderStatsButtonText = nullptr;
    Label* BuildingManagementButtonText = nullptr;
    Label* CityOrdinancesButtonText = nullptr;
    BuildingInfoAirship* AirshipInfo = nullptr;

    void SetInfo(TerrainCell& cell);
    void UpgradeBuilding();
    void OnBonusInfo();
    void Hide();
    // For the screens that lie over this dialog, which may have changed or removed its building.
    void RefreshOrHide();

private:
    Node layout() override;
    Node upgradeCard();
    Node featureButtons();
    void OnCreate() override;
    void OnBackKey() override { Hide(); }
    void OnUpdate() override;
    void onTerrainChanged(const TerrainChangedEvent& e);

    void showBonuses(const StructureDefinition& structure);
    void showFeatures(const StructureDefinition& structure);
    void showNextLevel(const StructureDefinition& next);
    bool isOnPlayerLand() const;

    TerrainCell* terrainCell = nullptr;
    std::shared_ptr<StructureEntity> building;
    std::vector<std::string> bonusDetails;
};

} // namespace Game
