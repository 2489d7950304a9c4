/*
 * Shows one price line against the inventory and colours it by whether it can be paid. SetCost
 * stores the line, and each later refresh asks the model again, repainting only when its answer
 * changes.
 */
#include "ui/shell/widgets/LiveCostWidget.h"

#include "core/state/Client.h"
#include "model/economy/inventory/Inventory.h"
#include "ui/shell/theme/Palette.h"

namespace Game {

LiveCostWidget::LiveCostWidget(const CostStyle& style)
    : LiveResourceWidget(style.Amount),
      CanAffordColor(style.Amount.TextColor),
      ShowCurrentInventory(style.ShowCurrentInventory),
      UseCannotAffordEffect(style.UseCannotAffordEffect) {}

void LiveCostWidget::SetCost(const ResourceCost& line) {
    price = line;
    // Starts from the painted "cannot pay" state, so that CanAffordCost and the colours agree. The
    // refresh then repaints only if the line can be paid.
    paintAffordability(false);
    SetResource(line.Resource);
}

// The second argument is ignored: the total comes from the price line.
void LiveCostWidget::updateResourceView(int64_t held, int64_t) {
    const int64_t total = TotalCost();
    if (ShowCurrentInventory) {
        ResourceWidget::updateResourceView(held, total);
    } else {
        leftValue.Set(held);
        // Only the total is written here, and only when Set reports true.
        if (rightValue.Set(total)) {
            Amount->SetText(rightValue.Text);
        }
    }
    // The model's own verdict, so that a red figure and a refused purchase always agree.
    if (const bool canAfford = Client::Instance().Inventory.HasResources({price}, 1); canAfford != CanAffordCost) {
        paintAffordability(canAfford);
    }
}

void LiveCostWidget::paintAffordability(bool canAfford) {
    CanAffordCost = canAfford;
    Amount->Color = canAfford ? CanAffordColor : Palette::Red;
    // Without the effect, weight and icon tint are left alone.
    if (UseCannotAffordEffect) {
        Amount->SetBold(!canAfford);
        Icon->Tint = canAfford ? Color::White : Palette::Red;
    }
}

} // namespace Game
