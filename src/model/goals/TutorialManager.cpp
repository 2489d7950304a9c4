/*
 * Keeps the player's place in the running tutorial and the list of completed ones, both in
 * saveData, which the save and load events write out and read back. A tutorial starts at a part,
 * advances one part at a time and, past its last, is finished; that pays a reward through the
 * server or goes straight on to the follow-up. When the game starts, the loaded place is resumed,
 * or else a tutorial is looked for, so loading has to come first.
 */
#include "model/goals/TutorialManager.h"

#include "core/state/GameEvents.h"
#include "core/state/ModelHost.h"
#include "core/util/Text.h"
#include "model/economy/StoredState.h"
#include "model/goals/SavedState.h"
#include "model/goals/StatTracker.h"
#include "model/goals/TutorialDatabase.h"
#include "net/commands/CommandController.h"
#include "net/commands/PlayerSessionData.h"

#include <algorithm>

namespace Model {

using RestoreTypes = TutorialDefinition::RestoreTypes;
using TriggerTypes = TutorialDefinition::TriggerTypes;

TutorialManager::TutorialManager() {
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &TutorialManager::onSaveGameState);
    events.AddListener(this, &TutorialManager::onLoadGameState);
    events.AddListener(this, &TutorialManager::onGameStarted);
    events.AddListener(this, &TutorialManager::onSyncInitialSessionData);
}

void TutorialManager::ClearState() {
    // HasFinishedTutorial stays, as it comes from the session data and not from the saved game.
    saveData = {};
    HasTutorialHighlight = false;
}

void TutorialManager::ClearStateForNewGame() {
    ClearState();
}

void TutorialManager::StartTutorial(const TutorialDefinition& definition) {
    // The checklist belongs to the whole tutorial and takes its length from part 1, so the ticks
    // are cleared only there; later parts keep them.
    if (definition.Part == 1)
        saveData.ReqMetList.assign(definition.ReqConditionList.size(), false);
    saveData.CurrentTutorial = definition.Id;
    saveData.CurrentPart = definition.Part;
    // The place and the highlight are set before the event, so that its listeners find the new
    // part already current.
    updateTutorialHighlight(definition);
    EventManager::Instance().Raise(TutorialStartedEvent{.TutorialId = definition.Id, .Part = definition.Part});
}

void TutorialManager::AdvanceOrFinishTutorial() {
    if (!saveData.CurrentTutorial)
        return;
    // With three parts, 1 and 2 advance and 3 finishes. An id missing from the database counts 0
    // parts and so finishes at once.
    if (saveData.CurrentPart >= TutorialDatabase::Instance().GetPartCount(*saveData.CurrentTutorial)) {
        finishTutorial();
        return;
    }

    ++saveData.CurrentPart;
    if (const Def<TutorialDefinition> part = currentPart())
        updateTutorialHighlight(*part);
    EventManager::Instance().Raise(
        TutorialAdvancedEvent{.TutorialId = *saveData.CurrentTutorial, .Part = saveData.CurrentPart});
}

// Needs a current tutorial, as the id is read unchecked; both callers have made sure of one.
void TutorialManager::finishTutorial() {
    HasTutorialHighlight = false;
    ModelHost::Current().ShowTutorialArrows();

    // The part, id and number are taken before the reset, since currentPart finds nothing after
    // it. Listeners to the completion event then see no tutorial running.
    const Def<TutorialDefinition> lastPart = currentPart();
    const std::string finishedId = *saveData.CurrentTutorial;
    const int partNumber = saveData.CurrentPart;
    saveData.CurrentTutorial.reset();
    // A tutorial played again is not listed twice.
    if (!HasCompletedTutorial(finishedId))
        saveData.CompletedTutorials.push_back(finishedId);
    EventManager::Instance().Raise(TutorialCompletedEvent{.TutorialId = finishedId, .Part = partNumber});

    if (lastPart && lastPart->IsReward()) {
        claimReward(lastPart, partNumber);
    } else {
        // This may already make another tutorial current, so the log call uses the copied id.
        startFollowUp(finishedId);
        CommandController::Instance().LogTutorialCompleted(finishedId);
    }
}

void TutorialManager::claimReward(const Def<TutorialDefinition>& part, int partNumber) {
    ModelHost::Current().ShowWaitingOnServerIcon();
    // The callback carries the part itself, because by the time the reply comes saveData no longer
    // names this tutorial and may name another.
    CommandController::Instance().FinishTutorialWithReward(
        part->Id, partNumber, [this, part](const std::vector<Loot>& loot) {
            ModelHost& host = ModelHost::Current();
            host.HideWaitingOnServerIcon();
            // With nothing to show, the follow-up waits for the next start of the game.
            if (!loot.empty())
                host.ShowTutorialReward(
                    loot, part->GetTutorialTitle(), part->GetTutorialText(), [this, part] { startFollowUp(part->Id); });
        });
}

// Tells whether a follow-up was started. Completed tutorials are passed over, and finishTutorial
// lists the finished one before coming here, so a tutorial cannot follow itself.
bool TutorialManager::startFollowUp(const std::string& finishedId) {
    const Def<TutorialDefinition> followUp = TutorialDatabase::Instance().GetTutorialTriggeredBy(
        TriggerTypes::FinishTutorial, finishedId, saveData.CompletedTutorials);
    if (followUp)
        StartTutorial(*followUp);
    return followUp != nullptr;
}

void TutorialManager::resumeTutorial(const TutorialDefinition& part) {
    const TutorialDatabase& database = TutorialDatabase::Instance();
    switch (part.RestoreTypeEnum) {
    case RestoreTypes::FinishTutorial:
        // Skips to the last part, as finishTutorial takes the reward and the reported number from
        // the current one: a tutorial of five parts saved at 2 finishes as part 5.
        saveData.CurrentPart = database.GetPartCount(part.Id);
        finishTutorial();
        break;
    // Part 1 exists, since another part of the same tutorial was just found. Starting from it also
    // clears the ticks.
    case RestoreTypes::RestartTutorial: StartTutorial(*database.GetDefinitionByIdAndPart(part.Id, 1)); break;
    case RestoreTypes::None:
        // Carrying on leaves the loaded ticks alone. The highlight flag is not saved, so it is
        // worked out again here.
        updateTutorialHighlight(part);
        EventManager::Instance().Raise(TutorialContinuedEvent{.TutorialId = part.Id, .Part = part.Part});
        break;
    }
}

void TutorialManager::SetReqComplete(int reqIndex) {
    if (reqIndex >= 0 && reqIndex < std::ssize(saveData.ReqMetList))
        saveData.ReqMetList[static_cast<size_t>(reqIndex)] = true;
}

bool TutorialManager::IsReqComplete(int reqIndex) const {
    return reqIndex >= 0 && reqIndex < std::ssize(saveData.ReqMetList) &&
           saveData.ReqMetList[static_cast<size_t>(reqIndex)];
}

std::string TutorialManager::GetHighlight(std::string_view highlightType) const {
    // If a part lists the same name twice, the first value wins.
    if (const Def<TutorialDefinition> part = currentPart())
        for (const auto& [name, value] : part->Highlights)
            if (name == highlightType)
                return value;
    return {};
}

bool TutorialManager::HasCompletedTutorial(std::string_view tutorialId) const {
    return std::ranges::find(saveData.CompletedTutorials, tutorialId) != saveData.CompletedTutorials.end();
}

Def<TutorialDefinition> TutorialManager::currentPart() const {
    if (!saveData.CurrentTutorial)
        return nullptr;
    return TutorialDatabase::Instance().GetDefinitionByIdAndPart(*saveData.CurrentTutorial, saveData.CurrentPart);
}

void TutorialManager::updateTutorialHighlight(const TutorialDefinition& definition) {
    HasTutorialHighlight = !definition.Highlights.empty();
    if (HasTutorialHighlight)
        ModelHost::Current().ShowTutorialArrows();
}

void TutorialManager::onSaveGameState(const GameStateSaveEvent& e) {
    e.GameState.TutorialManager = Json::Write(saveData);
}

void TutorialManager::onLoadGameState(const GameStateLoadEvent& e) {
    saveData = ReadSavedState<SaveDataContainer>("TutorialManager", e.GameState.TutorialManager);
    StoredState::KeepKnownIds(saveData.CompletedTutorials, "tutorial",
        [](std::string_view id) { return TutorialDatabase::Instance().HasDefinition(id); });
    HasTutorialHighlight = false;
    // A place that still exists is kept, but its highlight stays off until the game starts and
    // resumeTutorial runs.
    if (!saveData.CurrentTutorial || currentPart())
        return;

    // An empty id is dropped without a report.
    if (!saveData.CurrentTutorial->empty())
        StoredState::ReportUnknown(
            "tutorial step", Text::Format("{0}-{1}", *saveData.CurrentTutorial, saveData.CurrentPart));
    // Removing the id is enough to stop the tutorial: the part number left behind is not used
    // without it, and StartTutorial overwrites it.
    saveData.CurrentTutorial.reset();
}

void TutorialManager::onGameStarted(const GameStartedEvent&) {
    if (HasFinishedTutorial)
        return;
    if (const Def<TutorialDefinition> part = currentPart()) {
        resumeTutorial(*part);
        return;
    }

    // Only a campaign's first island finds nothing spent yet.
    if (StatTracker::Instance().GetGameStat(StatTypes::ResourcesSpent) == 0) {
        // No trigger data is passed, so a tutorial that asks for particular data does not match.
        const Def<TutorialDefinition> opening = TutorialDatabase::Instance().GetTutorialTriggeredBy(
            TriggerTypes::StartGame, {}, saveData.CompletedTutorials);
        if (opening) {
            StartTutorial(*opening);
            return;
        }
    }

    // A follow-up can have been missed, as when a reward never came. It may finish at once and change the list.
    for (const std::string& finishedId : std::vector(saveData.CompletedTutorials))
        if (startFollowUp(finishedId))
            return;
}

void TutorialManager::onSyncInitialSessionData(const SyncInitialSessionDataEvent& e) {
    // Once true, this keeps onGameStarted from resuming or starting anything, even a part that was
    // saved midway, so it has to be set before the game starts.
    HasFinishedTutorial = e.SessionData.LastTutorial == FinalTutorialId;
}

} // namespace Model
