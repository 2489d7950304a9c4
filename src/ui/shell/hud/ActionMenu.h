/*
 * Declares the HUD's button view and maps each game event to the refresh it calls for. The widget
 * pointers are null until layout() has bound them.
 */
#pragma once

#include "ui/shell/GameView.h"

namespace Model {
struct GameStartedEvent;
struct ProcessGameUpdateEvent;
struct ResearchUnlockedEvent;
struct StructureUnlockedEvent;
} // namespace Model

namespace Game {

// The HUD's buttons, with their badges and the tutorial's arrows. The badges stay current while it is hidden.
class ActionMenu : public GameView {
public:
    SceneObject* BuildButton = nullptr;
    SceneObject* UpgradeButton = nullptr;
    SceneObject* DemolishButton = nullptr;

    SceneObject* NewBuildOptionBadge = nullptr;
    SceneObject* NewUpgradeOptionBadge = nullptr;
    SceneObject* NewStoreItemAvailableBadge = nullptr;
    SceneObject* NewItemsAvailableBadge = nullptr;
    // None of the update methods below touches this badge.
    SceneObject* NewObjectiveMetBadge = nullptr;
    SceneObject* DailyRewardAvailableBadge = nullptr;

    SceneObject* BuildBouncingArrow = nullptr;
    SceneObject* ResearchBouncingArrow = nullptr;
    SceneObject* StoreBouncingArrow = nullptr;

    void ShowTutorialArrows();

private:
    Node layout() override;
    void OnCreate() override;

    // The refresh is split in two so that the frequent game update can skip the search for
    // available research.
    void updateRealTime();
    void updateResearchBadge();
    void updateAll();
    void onStructureUnlocked(const StructureUnlockedEvent&) { updateAll(); }
    void onResearchUnlocked(const ResearchUnlockedEvent&) { updateResearchBadge(); }
    // A started game can change everything the badges read, so both halves are refreshed.
    void onGameStarted(const GameStartedEvent&) { updateAll(); }
    void onProcessGameUpdate(const ProcessGameUpdateEvent&) { updateRealTime(); }
};

} // namespace Game
