#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Model {
struct ProcessGameUpdateEvent;
}

namespace Game {

class MonthlyRewardItem;

// This month's calendar of rewards, with the claimed days ticked off and a countdown to the next.
class MonthlyRewardsDialog : public Window {
public:
    PooledList<MonthlyRewardItem>* Content = nullptr;
    Label* NextRewardInfo = nullptr;
    Label* NextRewardTime = nullptr;

    void UpdateTimer();
    void OnClose();

private:
    Node layout() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnBackKey() override { OnClose(); }
    void populateList();
    void onGameUpdate(const ProcessGameUpdateEvent&) { UpdateTimer(); }

    bool timerActive = false;
};

} // namespace Game
