/*
 * Fills the window for a completed relic collection with the collection's card, its winning
 * condition and its loot. SetCollection updates these parts and hides the condition or the loot if
 * there is none. It does not show the window itself, which is left to the caller.
 */
#include "ui/dialogs/relics/RelicCollectionCompletedDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "ui/dialogs/relics/RelicCollectionItem.h"
#include "ui/dialogs/results/LootWidget.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node RelicCollectionCompletedDialog::layout() {
    // The card omits its own reward strip because the rewards are listed below it, and it ignores
    // touches so that its relics can't be tapped here.
    return Theme::Dialog(Key{"Title Relic Collection Completed"}, {}, Theme::Celebrated("Art/UI/Trophy.png", 110),
        Make<Game::RelicCollectionItem>(RelicCollectionItem::Rewards::LeftOut)
            .As(BIND(RelicCollectionItem))
            .IgnoresTouches(),
        Theme::Banner(Key{"Label Rewards"}), LootWidget::List().As(BIND(LootArea)),
        Theme::ListRow(Theme::Icon("Art/UI/Objectives.png", 64),
            Column(Theme::Note(Key{"Label Unlocked Winning Condition"}).Wraps(false),
                Theme::Heading(BIND(WinningConditionName))))
            .Justify(Align::Center)
            .As(BIND(WinningConditionArea)),
        Theme::PrimaryButton(Key{"Button Yay"}, OnTap(&RelicCollectionCompletedDialog::OnClose))
            .Named("OkayButton")
            .Margin({0, 6}));
}

void RelicCollectionCompletedDialog::SetCollection(const Def<RelicCollectionDefinition>& relicCollection) {
    RelicCollectionItem->SetDefinition(relicCollection);

    const std::string& victory = relicCollection->RewardVictory;
    WinningConditionArea->SetActive(!victory.empty());
    // The name is found through a composed key: a RewardVictory of "Score" would look up
    // "WinningCondition Score Title".
    if (!victory.empty())
        WinningConditionName->SetText(Localize(Text::Format("WinningCondition {0} Title", victory)));

    std::vector<Loot> rewards;
    if (relicCollection->RewardGems > 0)
        rewards.push_back({LootTypes::Gems, ResourceIds::Gem, relicCollection->RewardGems, {}});
    // Gems come first and the item second, so the list holds two entries at most and may be empty.
    if (const std::optional<Loot> item = RelicCollectionItem::ItemReward(*relicCollection))
        rewards.push_back(*item);
    LootWidget::Present(*LootArea, rewards);
    LootArea->SetActive(!rewards.empty());
}

} // namespace Game
