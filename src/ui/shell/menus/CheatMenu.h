/*
 * Declares a window whose commands have empty bodies, so calling one changes nothing and its
 * arguments are ignored. The layout is the one method that does work: it builds the dialog and its
 * time bar.
 */
#pragma once

#include "ui/shell/Window.h"

namespace Game {

// A debug window whose commands are all switched off. Players cannot reach it.
class CheatMenu : public Window {
public:
    // Both pointers are null until the layout has run. The bar stays hidden even after
    // ToggleTimeBar.
    SceneObject* TimeBar = nullptr;
    Label* TimeBarText = nullptr;

    void GiveMaxResources() {}
    void ClearResources() {}
    void GiveAllItems() {}
    void ClearBoosts() {}
    void CollectAllRelics() {}
    void AlmostCollectAllRelics() {}
    void DesyncFromServer() {}
    void ResetRateUs() {}
    void ChangeBorderStyle() {}
    void RevealMap() {}
    void GiveAirship() {}
    void ToggleTimeBar() {}
    void AdvanceTime(int /*minutes*/) {}
    void NextMap() {}
    void SkipToMap(const std::string& /*input*/) {}
    void RestartMap() {}
    void SwitchQuickHazards() {}
    void TogglePerfTracker(bool) {}
    void ToggleFreeBuildings(bool) {}
    void ToggleInstantUpgrade(bool) {}
    void ToggleGrid(bool) {}
    void ToggleLighterGrid(bool) {}
    void ToggleFastMode(bool) {}
    void ToggleTapMultipler(bool) {}

private:
    Node layout() override;
};

} // namespace Game
