#pragma once

#include "core/data/Def.h"
#include "model/economy/loot/Loot.h"
#include "model/economy/relics/RelicManager.h"
#include "ui/shell/GameView.h"

namespace Game {

class LootWidget;
class ResourceWidget;

// One relic collection: which relics are found, and what finding them all earns.
class RelicCollectionItem : public GameView {
public:
    enum class Rewards { Shown, LeftOut };

    static constexpr Color UncollectedColor{0, 0, 0, 0.33f};

    explicit RelicCollectionItem(Rewards rewards = Rewards::Shown) : rewards(rewards) {}

    Label* CollectionName = nullptr;
    std::vector<Picture*> RelicIcons;
    // These are null when the rewards are left out.
    Label* RewardText = nullptr;
    SceneObject* WinningConditionItem = nullptr;
    ResourceWidget* GemRewardItem = nullptr;
    LootWidget* ItemRewardItem = nullptr;

    // Nothing if the collection gives no item, or one that the content lacks.
    static std::optional<Loot> ItemReward(const RelicCollectionDefinition& collection);

    void SetDefinition(const Def<RelicCollectionDefinition>& collection);
    // Only a relic that is found has anything to tell.
    void ShowRelicInfo(int relicId);

private:
    Node layout() override;
    Node rewardStrip();
    void showRewards(bool areClaimed);

    Rewards rewards;
    SceneObject* CompletedTick = nullptr;
    Def<RelicCollectionDefinition> definition;
    RelicManager::CollectionStatus collectionStatus{};
};

} // namespace Game
