/*
 * Shows one requirement and listens to its condition. When the condition is met, the entry records
 * that with the tutorial manager, ticks itself and stops listening.
 */
#include "ui/shell/tutorial/TutorialProgressEntry.h"

#include "model/goals/TutorialCondition.h"
#include "model/goals/TutorialManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node TutorialProgressEntry::layout() {
    return Row(Theme::TickBox(BIND(ConditionMetMarker), 28), Theme::Value(BIND(ConditionText)).FontSize(22))
        .Gap(10)
        .Padding({16, 0, 18, 10});
}

// The id is the requirement's index in its list, under which completion is recorded. An entry
// already in use must be unregistered first, since the old condition is replaced here and its
// callback could no longer be removed.
void TutorialProgressEntry::SetData(std::shared_ptr<TutorialCondition> condition, bool isCompleted, int id) {
    tutorialCondition = std::move(condition);
    entryId = id;
    ConditionText->SetText(tutorialCondition->BuildProgressEntryText());
    ConditionMetMarker->SetActive(isCompleted);
    tutorialCondition->RegisterEvents(true, {this, [this](const TutorialCondition&) { onConditionMet(); }});
    registedEvents = true;
}

void TutorialProgressEntry::onConditionMet() {
    TutorialManager::Instance().SetReqComplete(entryId);
    ConditionMetMarker->SetActive(true);
    UnregisterEvents();
}

// May be called repeatedly, by the checklist, on completion and on destruction: the flag lets only
// the first call through.
void TutorialProgressEntry::UnregisterEvents() {
    if (std::exchange(registedEvents, false))
        tutorialCondition->RegisterEvents(false, {this});
}

} // namespace Game
