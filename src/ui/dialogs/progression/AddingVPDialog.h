#pragma once

#include "ui/shell/Window.h"

namespace Game {

class OstrelProgressionScreen;
class ResourceWidget;

// Pours freshly banked victory points into the progression screen under it, and pauses at every level gained.
class AddingVPDialog : public Window {
public:
    // What is still to be added.
    ResourceWidget* VictoryPoints = nullptr;
    // The share of the points that is added each second.
    float TimeToAdd = 0.5f;

    // The points are in the inventory already; the count starts from what it held before.
    void ShowAndStart(int64_t vpToBeAdded);
    void ContinueOrFinish();
    void FinishIfDone();

private:
    Node layout() override;
    // The count runs out by itself; the key does not skip it.
    void OnBackKey() override {}
    void OnUpdate() override;
    OstrelProgressionScreen& screen() const;
    void aimAtNextLevel();
    void showFigures();

    int64_t vpToAdd = 0;
    int64_t vpRemainingToAdd = 0;
    int64_t currentVP = 0;
    int64_t totalVP = 0;
    // Nothing at the highest level.
    std::optional<int64_t> vpTillNextLevel;
    int ostrelLevel = 0;
    bool waitForLevelUp = false;
};

} // namespace Game
