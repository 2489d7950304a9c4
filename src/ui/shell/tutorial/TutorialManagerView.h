#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct GameStartingEvent;
struct TutorialAdvancedEvent;
struct TutorialCompletedEvent;
struct TutorialContinuedEvent;
struct TutorialDefinition;
struct TutorialStartedEvent;
} // namespace Model

namespace Game {

class TutorialMessage;
class TutorialProgressView;

// Shows the running tutorial, and tells the tutorial manager when the player has done what a part asks.
// It holds only the sheet that catches a tap: the checklist lies under the menus, and the message below them.
class TutorialManagerView : public GameView {
public:
    static inline TutorialManagerView* Instance = nullptr;

    TutorialManagerView(TutorialProgressView& checklist, Game::TutorialMessage& message)
        : TutorialProgress(&checklist), TutorialMessage(&message) {}

    TutorialProgressView* TutorialProgress;
    Game::TutorialMessage* TutorialMessage;
    SceneObject* InputBlocker = nullptr;

    // The part being shown, or null.
    Def<TutorialDefinition> CurrentTutorial;
    // The part has a message, even while the deploy bar hides it.
    bool HasTutorialMessage = false;

    void ShowTutorialProgressIfActive();
    void HideTutorialProgressFromPopup();
    void OnUserTappedScreen();

private:
    Node layout() override;
    void OnCreate() override;
    void OnDestroy() override;

    void onGameStarting(const GameStartingEvent&);
    void onTutorialStarted(const TutorialStartedEvent& e);
    void onTutorialContinued(const TutorialContinuedEvent& e);
    void onTutorialAdvanced(const TutorialAdvancedEvent& e);
    void onTutorialCompleted(const TutorialCompletedEvent& e);

    void resumeAt(const std::string& tutorialId, int partNumber);
    void prepareTutorial(
        const TutorialDefinition& definition, const TutorialDefinition& firstPartDefinition, bool syncRequirements);
    void setCurrentTutorial(const Def<TutorialDefinition>& definition);
    void hideEverything();
};

} // namespace Game
