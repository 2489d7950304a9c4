/*
 * Turns loot entries into small cards of icon and text. Present refills a pooled list and calls
 * SetLoot on each new row; for relics it also asks UIManager for the relic dialog. SetLoot looks
 * up the definition in the database that fits the loot type, and a card whose definition is not
 * found stays blank.
 */
#include "ui/dialogs/results/LootWidget.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/EnumUtil.h"
#include "core/util/Log.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/Loot.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "ui/dialogs/items/ItemView.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node LootWidget::layout() {
    // The backing is 104 wide and the icon 84, which leaves a rim of 10 on each side for the tier
    // glow.
    return Theme::PopIn(
        Column(Stack(Theme::Icon(BIND(IconBG), 104), Theme::Icon(BIND(Icon), 84).Anchor(Align::Center, Align::Center))
                   .Size(104)
                   .AlignX(Align::Center),
            Theme::Value(BIND(Text)).FontSize(28).Centered())
            .Width(124)
            .Padding(8)
            .Background(Theme::Surfaces::Card));
}

Node LootWidget::List() {
    return ListOf<LootWidget>(WrappingRow().Gap(Theme::Gap).Justify(Align::Center));
}

void LootWidget::Present(PooledList<LootWidget>& list, const std::vector<Loot>& lootList) {
    list.Clear();
    for (const Loot& loot : lootList) {
        // Skipped before the relic step as well, so a hidden relic gets neither a card nor a
        // dialog.
        if (loot.Data == Loot::Hidden)
            continue;
        list.Add("Loot: " + loot.Id).SetLoot(loot);
        if (loot.LootType != LootTypes::Relic)
            continue;
        // For a relic, Id names the collection and Value the relic within it. Data that is not
        // empty sets the last argument.
        if (const auto collection = RelicCollectionDatabase::Instance().GetDefinitionById(loot.Id))
            UIManager::Instance->ShowRelicInfoDialog(collection, Numeric::Low32(loot.Value), true, !loot.Data.empty());
    }
}

void LootWidget::SetLoot(const Loot& loot) {
    const auto show = [this](const std::string& icon, std::string text) {
        Icon->Sprite = SpriteAt(icon);
        Text->SetText(std::move(text));
    };
    // Rows are pooled, so the glow, icon and text of an earlier entry are wiped before the new
    // ones are set.
    IconBG->SetActive(false);
    Icon->Sprite = {};
    Text->SetText({});

    switch (loot.LootType) {
    case LootTypes::Supply:
    case LootTypes::Gems:
        if (const auto resource = ResourceDatabase::Instance().GetDefinitionById(loot.Id))
            show(resource->Icon, Inventory::FormatNumber(loot.Value));
        break;
    case LootTypes::Relic:
        // Value is a relic number here and not an amount, so the card shows a fixed text.
        if (const auto collection = RelicCollectionDatabase::Instance().GetDefinitionById(loot.Id))
            show(collection->GetRelicIcon(Numeric::Low32(loot.Value)), Localize("GetLoot Relic"));
        break;
    case LootTypes::Boost:
    case LootTypes::Item:
        if (const auto item = ItemDatabase::Instance().GetDefinitionById(loot.Id)) {
            show(item->Icon, Inventory::FormatNumber(loot.Value));
            ItemView::ShowTierGlow(*IconBG, *item);
        }
        break;
    // Listed so that it stays blank without reaching the warning below.
    case LootTypes::MapPiece: break;
    default:
        Log::Warning("LootType not handled in LootWidget: " + std::string(EnumUtil<LootTypes>::Name(loot.LootType)));
    }
}

} // namespace Game
