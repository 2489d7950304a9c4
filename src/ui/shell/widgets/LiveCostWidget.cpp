#include "ui/shell/widgets/LiveCostWidget.h"

#include "ui/shell/theme/Palette.h"

namespace Game {

LiveCostWidget::LiveCostWidget(const CostStyle& style)
    : LiveResourceWidget(style.Amount),
      CanAffordColor(style.Amount.TextColor),
      ShowCurrentInventory(style.ShowCurrentInventory),
      UseCannotAffordEffect(style.UseCannotAffordEffect) {}

void LiveCostWidget::SetCost(const ResourceCost& line) {
    price = line;
    paintAffordability(false);
    SetResource(line.Resource);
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

void LiveCostWidget::paintAffordability(bool canAfford) {
    CanAffordCost = canAfford;
    Amount->Color = canAfford ? CanAffordColor : Palette::Red;
    if (UseCannotAffordEffect) {
        Amount->SetBold(!canAfford);
        Icon->Tint = canAfford ? Color::White : Palette::Red;
    }
}

} // namespace Game
