#pragma once

#include "ui/shell/GameView.h"

namespace Model {
struct ProcessGameUpdateEvent;
class StructureEntity;
} // namespace Model

namespace Game {

class JuicyButton;

// The airship's panel in the building dialog: how far it is loaded, a quick fill for gems, and the way off the island.
class BuildingInfoAirship : public GameView {
public:
    Label* AirshipLoadInfo = nullptr;
    Label* AirshipLoadedText = nullptr;
    Label* TimeRemainingText = nullptr;
    Label* TimeRemainingTimeText = nullptr;
    Element* TimeRemainingFill = nullptr;
    JuicyButton* QuickFillButton = nullptr;
    Label* QuickFill = nullptr;
    Label* QuickFillCost = nullptr;
    Picture* CostIcon = nullptr;
    Label* LeaveNowText = nullptr;

    void Setup(std::shared_ptr<StructureEntity> structure);
    void OnQuickFill();
    void OnLeaveIsland();

private:
    Node layout() override;
    void OnCreate() override;
    void onProcessGameUpdate(const ProcessGameUpdateEvent&) { refresh(); }
    void refresh();
    void showFull(int64_t capacity);

    std::shared_ptr<StructureEntity> airship;
    bool isFull = false;
};

} // namespace Game
