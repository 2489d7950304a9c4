#pragma once

#include "ui/shell/Window.h"

namespace Game {

class JuicyButton;

// The choice of the island on which the next campaign starts.
class StartingIslandDialog : public Window {
public:
    Label* IslandNumber = nullptr;
    Label* FurthestIsland = nullptr;
    JuicyButton* LeftButton = nullptr;
    JuicyButton* RightButton = nullptr;

    // Offers the latest start that getting this far has earned.
    void SetData(int furthestIsland);
    void OnIncreaseMap();
    void OnDecreaseMap();
    void OnStartCampaign();
    void OnClose() { SetActive(false); }

private:
    void OnBackKey() override { OnClose(); }
    Node layout() override;
    void choose(int island);

    int currentIsland = 1;
    int maxIsland = 1;
};

} // namespace Game
