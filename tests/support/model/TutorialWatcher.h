/*
 * Follows the tutorial events and keeps the conditions of one part registered at a time. Each part
 * shown replaces the one before, and a condition that fires asks the manager to advance, which can
 * lead back here through the next event.
 */
#pragma once

#include "core/state/GameEvents.h"
#include "model/goals/TutorialDatabase.h"
#include "model/goals/TutorialManager.h"

// Does the overlay's share of running a tutorial, without a screen: it watches the conditions that end the part shown.
class TutorialWatcher {
public:
    // "Id-part" for every part that has been shown, in order.
    std::vector<std::string> Shown;

    TutorialWatcher() { listen(true); }
    // The event manager and the conditions are given this object's address, so a copy would not be
    // registered.
    TutorialWatcher(const TutorialWatcher&) = delete;
    ~TutorialWatcher() {
        release();
        listen(false);
    }

private:
    void listen(bool isListening) {
        EventManager& events = EventManager::Instance();
        events.RegisterListener(this, &TutorialWatcher::show<Model::TutorialStartedEvent>, isListening);
        events.RegisterListener(this, &TutorialWatcher::show<Model::TutorialContinuedEvent>, isListening);
        events.RegisterListener(this, &TutorialWatcher::show<Model::TutorialAdvancedEvent>, isListening);
        events.RegisterListener(this, &TutorialWatcher::onCompleted, isListening);
    }

    template <class Event>
    void show(const Event& e) {
        release();
        Shown.push_back(e.TutorialId + "-" + std::to_string(e.Part));
        current = Model::TutorialDatabase::Instance().GetDefinitionByIdAndPart(e.TutorialId, e.Part);

        // Advancing waits until the loop has ended, since the events it raises can re-enter show()
        // or onCompleted(), which replace current while its conditions are being walked.
        bool isAlreadyMet = false;
        for (const auto& condition : current->AdvanceConditionList) {
            condition->RegisterEvents(true, {this, [](const auto&) { advance(); }});
            isAlreadyMet = isAlreadyMet || condition->IsConditionAlreadyMet();
        }
        if (isAlreadyMet)
            advance();
    }

    void onCompleted(const Model::TutorialCompletedEvent&) { release(); }

    void release() {
        // Clears current before unregistering, so a second call finds nothing to do.
        if (const auto part = std::exchange(current, nullptr))
            for (const auto& condition : part->AdvanceConditionList)
                condition->RegisterEvents(false, {this});
    }

    static void advance() { Model::TutorialManager::Instance().AdvanceOrFinishTutorial(); }

    Model::Def<Model::TutorialDefinition> current;
};
