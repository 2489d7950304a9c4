/*
 * Draws an owned item as a tile with icon, count and tier glow, and hands the same shared item to
 * the info dialog on a tap. SetItem must run before a tap or a call to ConsumableDefinition, since
 * both rely on the stored item.
 */
#include "ui/dialogs/items/ItemView.h"

#include "core/util/Text.h"
#include "model/economy/items/ItemInfo.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

// From here on a count is followed by a plus.
constexpr int64_t Plenty = 100;

} // namespace

Node ItemView::layout() {
    Node tile = Stack(Theme::Icon(BIND(IconBackground), 96), Theme::Icon(BIND(Icon), 74),
        Theme::OutlinedText(BIND(ItemCount), 28).Overlay(Align::End, Align::End).Margin({9, 6}));
    return Theme::Pressable(std::move(tile), OnTap(&ItemView::ShowInfoDialog))
        .Size(102, 106)
        .Padding({0, 0, 0, 4})
        .AlignItems(Align::Center)
        .Background({.Fill = Palette::Row, .Radius = 18, .Border = 2, .BorderColor = Palette::RowEdge, .Lip = 5});
}

void ItemView::ShowTierGlow(Picture& glow, const Model::ConsumableDefinition& definition) {
    // A tier 1 boost has no glow; a tier 2 boost loads "Art/Consumables/tier 2 boost glow.png". A
    // hidden glow keeps its old sprite.
    const bool glows = definition.ConsumableTypeEnum == ConsumableTypes::Boost && definition.Tier > 1;
    glow.SetActive(glows);
    if (glows)
        glow.Sprite = SpriteAt(Text::Format("Art/Consumables/tier {0} boost glow.png", definition.Tier));
}

void ItemView::SetItem(std::shared_ptr<ItemInfo> item) {
    itemInfo = std::move(item);
    // A count of 99 reads "99", while 100 reads "100+" and 250 reads "250+".
    ItemCount->SetText(Text::Format(itemInfo->Value < Plenty ? "{0}" : "{0}+", itemInfo->Value));
    Icon->Sprite = SpriteAt(itemInfo->Definition->Icon);
    ShowTierGlow(*IconBackground, *itemInfo->Definition);
}

const Def<ConsumableDefinition>& ItemView::ConsumableDefinition() const {
    return itemInfo->Definition;
}

void ItemView::ShowInfoDialog() {
    UIManager::Instance->ShowItemInfoDialog(itemInfo);
}

} // namespace Game
