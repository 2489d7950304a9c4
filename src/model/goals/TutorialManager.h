#pragma once

#include "core/data/Def.h"
#include "core/util/Singleton.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

struct GameStartedEvent;
struct GameStateLoadEvent;
struct GameStateSaveEvent;
struct SyncInitialSessionDataEvent;
struct TutorialDefinition;

// Starts, advances, resumes and finishes tutorials. The overlay watches the conditions and reports them here.
class TutorialManager : public Singleton<TutorialManager> {
public:
    // The tutorial whose end, once the server has recorded it, closes the whole course.
    static constexpr std::string_view FinalTutorialId = "StoreTutorialEnd";

    struct SaveDataContainer {
        std::optional<std::string> CurrentTutorial;
        int CurrentPart = 0;
        std::vector<bool> ReqMetList;                // The ticks of the current tutorial's checklist.
        std::vector<std::string> CompletedTutorials; // On this island, oldest first.
        BOOST_DESCRIBE_CLASS(
            SaveDataContainer, (), (CurrentTutorial, CurrentPart, ReqMetList, CompletedTutorials), (), ())
    };

    bool HasTutorialHighlight = false; // The current part points at something.
    bool HasFinishedTutorial = false;  // According to the player's record.

    TutorialManager();

    void ClearState();
    void ClearStateForNewGame();

    // Replaces any tutorial that is running.
    void StartTutorial(const TutorialDefinition& definition);
    void AdvanceOrFinishTutorial();

    void SetReqComplete(int reqIndex);
    bool IsReqComplete(int reqIndex) const;
    // What the current part points at under that name ("Menu", "Building", "Research", "ShopTab"), or nothing.
    std::string GetHighlight(std::string_view highlightType) const;
    bool HasCompletedTutorial(std::string_view tutorialId) const;

private:
    Def<TutorialDefinition> currentPart() const;
    void updateTutorialHighlight(const TutorialDefinition& definition);
    void resumeTutorial(const TutorialDefinition& part);
    void finishTutorial();
    void claimReward(const Def<TutorialDefinition>& part, int partNumber);
    bool startFollowUp(const std::string& finishedId);

    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void onGameStarted(const GameStartedEvent& e);
    void onSyncInitialSessionData(const SyncInitialSessionDataEvent& e);

    SaveDataContainer saveData;
};

} // namespace Model
