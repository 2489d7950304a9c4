#include "ui/shell/widgets/LiveCostWidget.h"

#include "core/util/Numeric.h"
#include "model/economy/resources/ResourceCost.h"
#include "model/world/EntityManager.h"
#include "ui/shell/theme/Palette.h"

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
    return Numeric::SaturatingMultiply(
        cost, hasProgressiveCost ? EntityManager::GetProgressiveMultiple(existingItems, purchaseCount) : purchaseCount);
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
