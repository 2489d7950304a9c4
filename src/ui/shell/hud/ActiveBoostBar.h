#pragma once

#include "core/data/Def.h"
#include "engine/canvas/PooledList.h"
#include "ui/shell/GameView.h"

namespace Model {
struct BoostTimeAddedEvent;
struct BoostTimeEndedEvent;
struct ConsumableDefinition;
struct GameStartingEvent;
struct ProcessGameUpdateEvent;
} // namespace Model

namespace Game {

// One running boost and the time it has left.
class ActiveBoostItem : public GameView {
public:
    Picture* Icon = nullptr;
    Label* TimeRemaining = nullptr;

    void SetBoost(Def<ConsumableDefinition> definition);

private:
    Node layout() override;
    void OnCreate() override;
    void updateTimer();
    void onBoostTimeAdded(const BoostTimeAddedEvent&) { updateTimer(); }
    void onProcessGameUpdate(const ProcessGameUpdateEvent&) { updateTimer(); }

    Def<ConsumableDefinition> boost;
};

// The running boosts. The list is filled afresh whenever it appears, since boosts are used from windows that hide it.
class ActiveBoostBar : public GameView {
private:
    Node layout() override;
    void OnCreate() override;
    void OnEnable() override { refill(); }
    void refill();
    void add(const std::string& baseId);
    ActiveBoostItem* find(const std::string& baseId) const;

    void onGameStarting(const GameStartingEvent&) { refill(); }
    void onBoostTimeAdded(const BoostTimeAddedEvent& e);
    void onBoostTimeEnded(const BoostTimeEndedEvent& e);

    PooledList<ActiveBoostItem>* activeBoostItemPool = nullptr;
};

} // namespace Game
