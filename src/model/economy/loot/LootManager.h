#pragma once

#include "core/util/Singleton.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Model {

struct GameStateLoadEvent;
struct GameStateSaveEvent;
struct RelicFoundEvent;

// Keeps the island's relic budget: how many more relics may drop here.
class LootManager : public Singleton<LootManager> {
public:
    struct SaveDataContainer {
        int RelicsRemaining = 0;
        // No loot holds plans yet, so these only pass from one save to the next.
        int BuildingPlansDropped = 0;
        int ResearchPlansDropped = 0;
        std::vector<std::string> DroppedPlans;
        BOOST_DESCRIBE_CLASS(
            SaveDataContainer, (), (RelicsRemaining, BuildingPlansDropped, ResearchPlansDropped, DroppedPlans), (), ())
    };

    LootManager();

    void ClearState() { saveData = {}; }
    void ClearStateForNewGame() { ClearState(); }
    void StartNewGame() {}
    // Draws the budget.
    void StartNewIsland();

    int RelicsRemaining() const { return saveData.RelicsRemaining; }
    void SetRelicsRemaining(int count) { saveData.RelicsRemaining = count; }

private:
    void onRelicFound(const RelicFoundEvent& e);
    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);

    SaveDataContainer saveData;
};

} // namespace Model
