/*
 * Drives the tutorial's display from the game's events. A start, continue or advance event looks
 * up a part, fills the checklist and message through prepareTutorial, then makes the part current,
 * which registers for its advance conditions. When one of these is met, the tutorial manager is
 * told to advance, and its next event brings the following part here. CurrentTutorial records
 * whose conditions are registered, so it changes only through setCurrentTutorial.
 */
#include "ui/shell/tutorial/TutorialManagerView.h"

#include "core/state/GameEvents.h"
#include "core/util/Log.h"
#include "engine/canvas/Canvas.h"
#include "model/goals/TutorialDatabase.h"
#include "model/goals/TutorialManager.h"
#include "ui/shell/tutorial/TutorialMessage.h"
#include "ui/shell/tutorial/TutorialProgressView.h"

#include <algorithm>

namespace Game {
namespace {

Def<TutorialDefinition> partOf(const std::string& tutorialId, int partNumber) {
    return TutorialDatabase::Instance().GetDefinitionByIdAndPart(tutorialId, partNumber);
}

void advance() {
    TutorialManager::Instance().AdvanceOrFinishTutorial();
}

} // namespace

Node TutorialManagerView::layout() {
    return Stack(Node()
                     .Tappable(OnTap(&TutorialManagerView::OnUserTappedScreen))
                     .Edit<Button>([](Button& button) { button.GivesWay = false; })
                     .As(BIND(InputBlocker)));
}

void TutorialManagerView::OnCreate() {
    Instance = this;
    hideEverything();
    ListenWhileShown(&TutorialManagerView::onGameStarting);
    ListenWhileShown(&TutorialManagerView::onTutorialStarted);
    ListenWhileShown(&TutorialManagerView::onTutorialContinued);
    ListenWhileShown(&TutorialManagerView::onTutorialAdvanced);
    ListenWhileShown(&TutorialManagerView::onTutorialCompleted);
}

void TutorialManagerView::OnDestroy() {
    // Drops the condition callbacks registered under this view, which would otherwise outlive it.
    setCurrentTutorial(nullptr);
    // Another view may have taken the place since, and must keep it.
    if (Instance == this)
        Instance = nullptr;
}

void TutorialManagerView::ShowTutorialProgressIfActive() {
    if (TutorialProgress->HasActiveTutorial)
        TutorialProgress->SetActive(true);
    TutorialMessage->SetIsUnderMenu(false);
}

// HasActiveTutorial stays as it is, so that ShowTutorialProgressIfActive can tell whether to bring
// the checklist back. The message is moved, not hidden.
void TutorialManagerView::HideTutorialProgressFromPopup() {
    TutorialProgress->SetActive(false);
    TutorialMessage->SetIsUnderMenu(true);
}

void TutorialManagerView::OnUserTappedScreen() {
    EventManager::Instance().Raise(UserTappedScreenEvent{});
}

// The tutorial of the game before may not go on in this one; if it does, it is announced next.
void TutorialManagerView::onGameStarting(const GameStartingEvent&) {
    setCurrentTutorial(nullptr);
    hideEverything();
}

void TutorialManagerView::onTutorialStarted(const TutorialStartedEvent& e) {
    const auto part = partOf(e.TutorialId, e.Part);
    // Showing comes before making current: setCurrentTutorial may advance at once, and preparing
    // this part afterwards would paint it over the next one.
    prepareTutorial(*part, *part, /*syncRequirements=*/false);
    setCurrentTutorial(part);
}

void TutorialManagerView::onTutorialContinued(const TutorialContinuedEvent& e) {
    resumeAt(e.TutorialId, e.Part);
}

void TutorialManagerView::onTutorialAdvanced(const TutorialAdvancedEvent& e) {
    if (!CurrentTutorial)
        return Log::Info("No tutorial available to advance");
    resumeAt(e.TutorialId, e.Part);
}

void TutorialManagerView::onTutorialCompleted(const TutorialCompletedEvent&) {
    if (!CurrentTutorial)
        return Log::Info("No tutorial available to finish");
    setCurrentTutorial(nullptr);
    hideEverything();
}

// The message comes from the given part, but the checklist from part 1: for part 3 the player
// reads part 3's words beside part 1's requirements. Syncing ticks those already met.
void TutorialManagerView::resumeAt(const std::string& tutorialId, int partNumber) {
    const auto part = partOf(tutorialId, partNumber);
    prepareTutorial(*part, *partOf(tutorialId, 1), /*syncRequirements=*/true);
    setCurrentTutorial(part);
}

void TutorialManagerView::prepareTutorial(
    const TutorialDefinition& definition, const TutorialDefinition& firstPartDefinition, bool syncRequirements) {
    // Both views are switched on first because the calls below only ever hide them, when the part
    // has no checklist or no message.
    TutorialProgress->SetActive(true);
    TutorialMessage->SetActive(true);
    TutorialProgress->SetTutorial(firstPartDefinition, syncRequirements);
    TutorialMessage->SetData(definition);
    InputBlocker->SetActive(definition.WaitsForTap());
    // Each part is a new word to the player, which a burst of taps on the one before must not pass over unread.
    Canvas::Instance().NoticeScreenChange();
    // Read after SetData, which has by now decided whether the box stays.
    HasTutorialMessage = TutorialMessage->IsActiveSelf();
}

// Moves the condition callbacks from the old part to the new one; null only removes them.
// CurrentTutorial is replaced before anything else runs, so a nested call made while advancing
// finds this part as the previous one and unregisters it.
void TutorialManagerView::setCurrentTutorial(const Def<TutorialDefinition>& definition) {
    if (const auto previous = std::exchange(CurrentTutorial, definition))
        for (const auto& condition : previous->AdvanceConditionList)
            condition->RegisterEvents(false, {this});
    if (!definition)
        return;

    // Any one condition is enough to advance. One that was met before registering might not report
    // again, hence the check that follows. A part with no conditions does not advance from here.
    for (const auto& condition : definition->AdvanceConditionList)
        condition->RegisterEvents(true, {this, [](const TutorialCondition&) { advance(); }});
    // Advancing shows the next part before it returns, so nothing may follow it here.
    if (std::ranges::any_of(definition->AdvanceConditionList, &TutorialCondition::IsConditionAlreadyMet))
        advance();
}

void TutorialManagerView::hideEverything() {
    // Cleared as well, or closing a menu would bring the checklist back through
    // ShowTutorialProgressIfActive.
    TutorialProgress->HasActiveTutorial = false;
    TutorialProgress->SetActive(false);
    HasTutorialMessage = false;
    TutorialMessage->SetActive(false);
    InputBlocker->SetActive(false);
}

} // namespace Game
