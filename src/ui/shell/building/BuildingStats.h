#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/GameView.h"

namespace Model {
struct StructureDefinition;
}

namespace Game {

class StatWidget;

// What one level of a building consumes, produces, claims, reveals and stores. It hides when that is nothing.
class BuildingStats : public GameView {
public:
    PooledList<StatWidget>* InputStatsGroup = nullptr;
    PooledList<StatWidget>* OutputStatsGroup = nullptr;
    PooledList<StatWidget>* OtherStatsGroup = nullptr;

    // Only on the player's land do the Ostrel bonuses count.
    void SetStats(const StructureDefinition& structure, bool isOnPlayerLand);

private:
    Node layout() override;
    StatWidget& addTo(PooledList<StatWidget>& group);
    void addReach(const StructureDefinition& structure, bool isOnPlayerLand);
    void addStorage(const StructureDefinition& structure, bool isOnPlayerLand);
    void addProduction(const StructureDefinition& structure);
};

} // namespace Game
