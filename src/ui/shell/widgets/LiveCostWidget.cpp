#include "ui/shell/widgets/LiveCostWidget.h"

#include "ui/shell/theme/Palette.h"

namespace Game {

LiveCostWidget::LiveCostWidget(const CostStyle& style)
    : LiveResourceWidget(style.Amount),
      CanAffordColor(style.Amount.TextColor),
      ShowCurrentInventory(style.ShowCurrentInventory),
      UseCannotAffordEffect(style.UseCannotAffordEffect) {}

void LiveCostWidget::SetCost(
    Def<ResourceDefinition> definition, int64_t cost, double reduction, int64_t count, bool isProgressive, int owned) {
    unitCost = {definition, cost};
    costReduction = reduction;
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
    const int64_t total = TotalCost();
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

int64_t LiveCostWidget::TotalCost() const {
    return unitCost.Resource ? unitCost.PriceFor(purchaseCount, costReduction, hasProgressiveCost, existingItems) : 0;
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
