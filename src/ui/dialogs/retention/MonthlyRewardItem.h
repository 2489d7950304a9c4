/*
 * Declares a calendar card whose widget pointers start out null and must be bound through layout
 * before SetReward writes to them.
 */
#pragma once

#include "ui/shell/GameView.h"

namespace Model {
struct Loot;
}

namespace Game {

// One day of the reward calendar.
class MonthlyRewardItem : public GameView {
public:
    Picture* RewardIcon = nullptr;
    Picture* RewardIconBG = nullptr;
    SceneObject* RewardClaimedImage = nullptr;
    Label* RewardCount = nullptr;

    void SetReward(const Loot& lootReward, bool isCollected);

private:
    Node layout() override;
};

} // namespace Game
