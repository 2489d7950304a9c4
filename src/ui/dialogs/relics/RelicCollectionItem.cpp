/*
 * Shows a relic collection as a card with its name, its relics, a tick once all are found and, if
 * wanted, a strip of rewards. The layout builds a fixed number of slots, and SetDefinition fits
 * them to a collection by hiding spare ones and tinting the rest. The found flags stored there
 * also decide whether a tap opens a relic's info.
 */
#include "ui/dialogs/relics/RelicCollectionItem.h"

#include "core/data/LocalizationDatabase.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "ui/dialogs/results/LootWidget.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/ResourceWidget.h"

namespace Game {
namespace {

// Loot small enough to stand in a line of text.
class InlineLoot : public LootWidget {
    // Only the layout is replaced. It binds the inherited IconBG, Icon and Text, so the row is
    // filled through SetLoot like other loot.
    Node layout() override {
        return Row(Stack(Theme::Icon(BIND(IconBG), 48), Theme::Icon(BIND(Icon), 38)).Size(48).AlignItems(Align::Center),
            Theme::Value(BIND(Text)));
    }
};

} // namespace

Node RelicCollectionItem::layout() {
    Node relics = Theme::CenteredRow().Gap(8);
    // The collection isn't known yet, so there is a slot for the largest possible one. Each tap
    // handler copies its index, which later serves as the relic's id.
    for (int index = 0; index < RelicCollectionDefinition::MaxRelics; ++index) {
        Node slot = Stack(PictureNode()).Named("Relic: " + std::to_string(index));
        relics.Add(Theme::Pressable(std::move(slot), [this, index] { ShowRelicInfo(index); })
                       .PreferredWidth(124)
                       .Height(112)
                       .Padding(12)
                       .Background(Theme::Surfaces::Inset));
    }
    // SetDefinition takes entry i to be relic i, so a slot should hold one Picture and keep its
    // place. The search comes before relics is moved into the card.
    RelicIcons = relics.Object().GetAllInChildren<Picture>();

    Node card = Theme::Card(
        Theme::CenteredRow(Theme::SectionTitle(BIND(CollectionName)), Theme::Tick(30).As(BIND(CompletedTick))),
        std::move(relics));
    // Without the strip RewardText is never bound, and SetDefinition takes that as the sign to
    // skip the rewards.
    if (rewards == Rewards::Shown)
        card.Add(rewardStrip());
    return card;
}

Node RelicCollectionItem::rewardStrip() {
    return Row(Theme::Body(BIND(RewardText)).Wraps(false).Grow(),
        Row(Theme::Icon("Art/UI/Trophy.png"), Theme::Value(Key{"Label Winning Condition"}).FontSize(22))
            .Gap(Theme::SmallGap)
            .As(BIND(WinningConditionItem)),
        Make<ResourceWidget>(AmountStyle{.ShowMax = false}).As(BIND(GemRewardItem)),
        Make<InlineLoot>().As(BIND(ItemRewardItem)))
        .Gap(16)
        .Padding({6, 0});
}

std::optional<Loot> RelicCollectionItem::ItemReward(const RelicCollectionDefinition& collection) {
    // A reward needs both an item id and a positive count.
    if (collection.RewardItem.empty() || collection.RewardItemCount <= 0)
        return std::nullopt;
    std::optional<Loot> loot = ItemDatabase::Instance().GetLootFromId(collection.RewardItem);
    // The collection's own count replaces the value that came with the loot. An id that yields no
    // loot is passed on as an empty result.
    if (loot)
        loot->Value = collection.RewardItemCount;
    return loot;
}

void RelicCollectionItem::SetDefinition(const Def<RelicCollectionDefinition>& collection) {
    definition = collection;
    collectionStatus = RelicManager::Instance().GetCollectionStatus(definition->Id);
    CollectionName->SetText(definition->LocalizedName());

    bool areAllFound = true;
    for (size_t i = 0; i < RelicIcons.size(); ++i) {
        // With a RelicCount of 3, slots 0 to 2 are shown and the others hidden. std::cmp_less
        // compares correctly even if one side is signed and the other is not.
        const bool exists = std::cmp_less(i, definition->RelicCount);
        RelicIcons[i]->Object().Parent()->SetActive(exists);
        if (!exists)
            continue;
        RelicIcons[i]->Sprite = SpriteAt(definition->GetRelicIcon(static_cast<int>(i)));
        RelicIcons[i]->Tint = collectionStatus[i] ? Color::White : UncollectedColor;
        // One missing relic makes this false for good; hidden slots never get this far.
        areAllFound = areAllFound && collectionStatus[i];
    }
    CompletedTick->SetActive(areAllFound);
    if (RewardText)
        showRewards(areAllFound);
}

// Rewards count as claimed as soon as all relics are found; no separate record is consulted.
void RelicCollectionItem::showRewards(bool areClaimed) {
    RewardText->SetText(Localize(areClaimed ? "Label Claimed Rewards" : "Label Rewards"));
    WinningConditionItem->SetActive(!definition->RewardVictory.empty());

    GemRewardItem->SetActive(definition->RewardGems > 0);
    GemRewardItem->SetResource(ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Gem));
    GemRewardItem->SetValues(definition->RewardGems, 0);

    const std::optional<Loot> item = ItemReward(*definition);
    ItemRewardItem->SetActive(item.has_value());
    // Without an item the widget keeps its old content, which stays out of sight because it was
    // just hidden.
    if (item)
        ItemRewardItem->SetLoot(*item);
}

void RelicCollectionItem::ShowRelicInfo(int relicId) {
    // A tap on a relic not yet found does nothing. The flags date from the last SetDefinition, so
    // that must have run first.
    if (collectionStatus.at(static_cast<size_t>(relicId)))
        UIManager::Instance->ShowRelicInfoDialog(
            definition, relicId, /*isNew=*/false, /*justCompletedCollection=*/false);
}

} // namespace Game
