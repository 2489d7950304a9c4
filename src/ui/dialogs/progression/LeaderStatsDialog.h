/*
 * Declares a window with controls for four leader stats, next to tabbed info and bonus content.
 * The tap handlers are told which stat they concern, and each stat has its own entry in one shared
 * array. The widget pointers start out null, so nothing may use them before the layout has filled
 * them.
 */
#pragma once

#include "engine/canvas/PooledList.h"
#include "model/economy/progression/LeaderStatInfo.h"
#include "ui/shell/Window.h"

#include <array>

namespace Game {

class ConfirmStatResetDialog;
class JuicyButton;
class TabArea;
class TabView;
class TwoTextView;

// Where the leader's points are spent. Until the dialog closes and tells the server, they can be taken back.
class LeaderStatsDialog : public Window {
public:
    Label* PointsText = nullptr;
    JuicyButton* ResetButton = nullptr;

    ScrollView* ScrollRect = nullptr;
    // The member bears the name of its type, so the type needs the Game:: prefix; without it, the
    // name would change its meaning inside the class.
    Game::TabArea* TabArea = nullptr;
    TabView* InfoTab = nullptr;
    TabView* BonusesTab = nullptr;
    SceneObject* InfoContent = nullptr;
    SceneObject* BonusesContent = nullptr;

    Game::ConfirmStatResetDialog* ConfirmStatResetDialog = nullptr;

    void OnAddStatTapped(LeaderStatTypes stat);
    void OnRemoveStatTapped(LeaderStatTypes stat);
    void OnResetPointsTapped();
    void OnClose();
    // Lets other classes fill the dialog again, since populateData is private.
    void Refresh() { populateData(); }

private:
    struct StatControls {
        Label* Points = nullptr;
        JuicyButton* AddButton = nullptr;
        JuicyButton* RemoveButton = nullptr;
        int SpentThisVisit = 0;
    };

    Node layout() override;
    Node statCard(size_t index);
    void OnEnable() override;
    void OnBackKey() override;

    StatControls& controlsOf(LeaderStatTypes stat);
    void populateData();
    void updateStats();
    void updateBonusText();

    // In the order of LeaderStatTypes.
    std::array<StatControls, 4> stats;
    PooledList<TwoTextView>* bonusInfoPool = nullptr;
};

} // namespace Game
