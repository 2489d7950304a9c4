#include "ui/shell/widgets/LiveCostWidget.h"

#include "core/util/Numeric.h"
#include "model/economy/resources/ResourceCost.h"
#include "ui/shell/theme/Palette.h"

#include <cmath>

namespace Game {

LiveCostWidget::LiveCostWidget(const CostStyle& style)
    : LiveResourceWidget(style.Amount),
      CanAffordColor(style.Amount.TextColor),
      ShowCurrentInventory(style.ShowCurrentInventory),
      UseCannotAffordEffect(style.UseCannotAffordEffect) {}

void LiveCostWidget::SetCost(Def<ResourceDefinition> definition, int64_t unitCost, double costReduction, int64_t count,
    bool isProgressive, int owned) {
    cost = ResourceCost{definition, unitCost}.Reduced(costReduction);
    purchaseCount = count;
    existingItems = owned;
    hasProgressiveCost = isProgressive;
    paintAffordability(false);
    SetResource(std::move(definition));
}

void LiveCostWidget::SetPurchaseCount(int64_t count) {
    purchaseCount = count;
    updateResourceView(leftValue.Value.value_or(0), 0);
}

void LiveCostWidget::updateResourceView(int64_t held, int64_t) {
    const int64_t total = totalCost();
    if (ShowCurrentInventory) {
        ResourceWidget::updateResourceView(held, total);
    } else {
        leftValue.Set(held);
        if (rightValue.Set(total)) {
            Amount->SetText(rightValue.Text);
        }
    }
    if (const bool canAfford = total <= held; canAfford != CanAffordCost) {
        paintAffordability(canAfford);
    }
}

int64_t LiveCostWidget::totalCost() const {
    if (!hasProgressiveCost) {
        return Numeric::SaturatingMultiply(cost, purchaseCount);
    }
    // Each one owned doubles the price of the next, and the very first is free.
    int64_t total = 0;
    for (int64_t owned = existingItems; owned - existingItems < purchaseCount; ++owned) {
        const int64_t factor = Numeric::ToInt64(std::exp2(static_cast<double>(owned - 1)));
        total = Numeric::SaturatingAdd(total, Numeric::SaturatingMultiply(cost, factor));
    }
    return total;
}

void LiveCostWidget::paintAffordability(bool canAfford) {
    CanAffordCost = canAfford;
    Amount->Color = canAfford ? CanAffordColor : Palette::Red;
    if (UseCannotAffordEffect) {
        Amount->SetBold(!canAfford);
        Icon->Tint = canAfford ? Color::White : Palette::Red;
    }
}

} // namespace Game
