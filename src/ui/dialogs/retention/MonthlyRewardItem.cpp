/*
 * Draws one reward of the calendar as a card with icon, amount and a stamp for claimed days.
 * SetReward sets the stamp and clears the glow first, then takes the icon from the item or
 * resource database according to the loot type.
 */
#include "ui/dialogs/retention/MonthlyRewardItem.h"

#include "core/util/EnumUtil.h"
#include "core/util/Log.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/Loot.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "ui/dialogs/items/ItemView.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node MonthlyRewardItem::layout() {
    // The fill is see-through at 0.6, so the reward still shows beneath the stamp, and its radius
    // matches the card's corners.
    Node stamp = Stack(Theme::Tick(40).Anchor(Align::End, Align::Start))
                     .Padding(4)
                     .Background({.Fill = Palette::Meadow.WithAlpha(0.6f), .Radius = Theme::Surfaces::Card.Radius});
    return Column(Stack(Theme::Icon(BIND(RewardIconBG), 96).Pin(0.5f, 0.5f), Theme::Icon(BIND(RewardIcon), 74))
                      .AlignX(Align::Center),
        Theme::Value(BIND(RewardCount)).Centered(), stamp.Overlay().As(BIND(RewardClaimedImage)))
        .Padding({4, 10, 4, 4})
        .Background(Theme::Surfaces::Card);
}

void MonthlyRewardItem::SetReward(const Loot& lootReward, bool isCollected) {
    RewardClaimedImage->SetActive(isCollected);
    // The item branch alone hands this picture to ShowTierGlow, so a reused card that now shows
    // gems would otherwise keep an item's glow.
    RewardIconBG->SetActive(false);

    if (lootReward.LootType == LootTypes::Boost || lootReward.LootType == LootTypes::Item) {
        const Def<ConsumableDefinition> item = ItemDatabase::Instance().GetDefinitionById(lootReward.Id);
        RewardIcon->Sprite = SpriteAt(item->Icon);
        ItemView::ShowTierGlow(*RewardIconBG, *item);
    } else if (lootReward.LootType == LootTypes::Gems) {
        RewardIcon->Sprite = SpriteAt(ResourceDatabase::Instance().GetDefinitionById(lootReward.Id)->Icon);
    } else {
        Log::Warning("LootType not handled in MonthlyRewardItem: " +
                     std::string(EnumUtil<LootTypes>::Name(lootReward.LootType)));
        return;
    }
    // Reached for boosts, items and gems; other types have returned by now.
    RewardCount->SetText(Inventory::FormatNumber(lootReward.Value));
}

} // namespace Game
