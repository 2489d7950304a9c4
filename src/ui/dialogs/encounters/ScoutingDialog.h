#pragma once

#include "ui/shell/Window.h"

#include <array>

namespace Game {

class JuicyButton;
class LiveCostWidget;
class TerrainCell;

// Offers to send scouts to a tile at the edge of sight.
class ScoutingDialog : public Window {
public:
    Label* DistanceText = nullptr;
    // Wood, then food.
    std::array<LiveCostWidget*, 2> ScoutCostList{};
    JuicyButton* ScoutButton = nullptr;
    Label* ScoutButtonText = nullptr;

    void SetInfo(TerrainCell& cell);
    void ScoutLocation();
    void Hide();

private:
    Node layout() override;
    void OnBackKey() override { Hide(); }

    TerrainCell* terrainCell = nullptr;
};

} // namespace Game
