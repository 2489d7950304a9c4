#pragma once

#include "core/util/Singleton.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <exception>
#include <set>
#include <string_view>
#include <utility>

namespace Model {

struct GameStateLoadEvent;
struct GameStateSaveEvent;

// Turns the game clock into whole seconds of production, including those that passed while the game was closed.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr int64_t MaxCatchUpSeconds = 30 * 24 * 60 * 60;

    TimeManager();

    void ClearState() { saveData = {}; }
    void ClearStateForNewGame() { ClearState(); }

    void Update(int64_t currentTicks);

    // The game time up to which whole seconds have been processed; 0 before the first frame.
    int64_t LastUpdateTimeInTicks() const { return saveData.LastUpdateTimeInTicks; }
    void SetLastUpdateTimeInTicks(int64_t ticks) { saveData.LastUpdateTimeInTicks = ticks; }

    // Once the campaign has ended, nothing is processed.
    bool GameEnded() const { return saveData.GameEnded; }
    void SetGameEnded(bool hasEnded) { saveData.GameEnded = hasEnded; }

    // Saved, but no rule depends on it.
    bool CampaignEnded() const { return saveData.CampaignRunning; }
    void SetCampaignEnded(bool value) { saveData.CampaignRunning = value; }

private:
    struct SaveDataContainer {
        int64_t LastUpdateTimeInTicks = 0;
        bool GameEnded = false;
        bool CampaignRunning = true;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (), (LastUpdateTimeInTicks, GameEnded, CampaignRunning), (), ())
    };

    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void reportFailure(std::string_view step, const std::exception& failure);

    SaveDataContainer saveData;
    // Which steps have failed, and with which kind of fault: a set that stays small however long the game runs.
    std::set<std::pair<std::string_view, std::string_view>> reportedFailures;
};

} // namespace Model
