/*
 * Shows a resource's icon with its amount. SetResource swaps the icon and pulls the amounts from
 * the inventory, while SetValues bypasses the inventory; both paths end in updateResourceView,
 * which rewrites the label only if one of its two cached amounts changed.
 */
#include "ui/shell/widgets/ResourceWidget.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node ResourceWidget::layout() {
    return Container(style.Direction)
        .Add(Theme::Icon(BIND(Icon), style.IconSize),
            Theme::Value(BIND(Amount)).FontSize(style.FontSize).Tint(style.TextColor))
        .AlignItems(Align::Center)
        .Gap(style.Direction == Flow::Row ? Theme::SmallGap : 0);
}

void ResourceWidget::SetResource(Def<ResourceDefinition> definition) {
    resourceDefinition = std::move(definition);
    Icon->Sprite = resourceDefinition ? SpriteAt(resourceDefinition->Icon) : Sprite();
    ForceUpdateView();
}

void ResourceWidget::ForceUpdateView() {
    if (resourceDefinition) {
        const ResourceInfo& info = Client::Instance().Inventory.GetResourceInfo(resourceDefinition->Id);
        updateResourceView(info.Value(), info.MaxValue());
    }
}

void ResourceWidget::updateResourceView(int64_t left, int64_t right) {
    const bool leftChanged = leftValue.Set(left);
    // rightValue.Set stands first because || would skip it after a true leftChanged, leaving the
    // old maximum in the text.
    if (rightValue.Set(right) || leftChanged) {
        Amount->SetText(ShowMax ? leftValue.Text + '/' + rightValue.Text : leftValue.Text);
    }
}

bool ResourceWidget::ShownAmount::Set(int64_t value) {
    // An empty optional equals no number, so the first call formats its text even for 0.
    if (std::exchange(Value, value) == value) {
        return false;
    }
    Text = value < 0 ? '-' + Inventory::FormatNumber(Numeric::SaturatingSubtract(int64_t{0}, value))
                     : Inventory::FormatNumber(value);
    return true;
}

} // namespace Game
