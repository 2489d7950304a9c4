/*
 * Turns a resource's production into one coloured, localized line. SetResource reads the inventory
 * at once; that path and direct callers both end in UpdateProductionView, which rewrites the label
 * only when the chosen figure differs from the last one shown. layout binds the label, so it has
 * to run before a figure arrives.
 */
#include "ui/shell/widgets/ProductionWidget.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

ProductionWidget::ProductionWidget(const ProductionStyle& style)
    : ShowPerSecondSuffix(style.ShowPerSecondSuffix), ShowProductionTotal(style.ShowProductionTotal), style(style) {}

Node ProductionWidget::layout() {
    return Stack(Theme::Value(BIND(ProductionAmount)).FontSize(style.FontSize).TextAlign(style.TextAlign));
}

void ProductionWidget::SetResource(Def<ResourceDefinition> definition) {
    resourceDefinition = std::move(definition);
    // Forgetting the last figure makes the next update write the label even if the new resource
    // yields the same amount.
    currentProduction.reset();
    updateFromInventory();
}

void ProductionWidget::UpdateProductionView(int64_t newProduction, int64_t totalProduction) {
    const int64_t production = ShowProductionTotal ? totalProduction : newProduction;
    if (std::exchange(currentProduction, production) == production) {
        return;
    }
    // A total keeps the gain wording and colour whatever its sign.
    const bool isLoss = !ShowProductionTotal && production < 0;
    const char* gainKey = ShowPerSecondSuffix ? "Format Resources Increased Per Second"
                                              : "Format Resources Increased Per Second No Suffix";
    const char* lossKey = ShowPerSecondSuffix ? "Format Resources Decreased Per Second"
                                              : "Format Resources Decreased Per Second No Suffix";
    // The loss format takes the magnitude, so -5 is passed on as 5. Plain negation would overflow
    // for the smallest int64_t.
    const int64_t shown = isLoss ? Numeric::SaturatingSubtract(int64_t{0}, production) : production;
    ProductionAmount->SetText(Localize(isLoss ? lossKey : gainKey, Inventory::FormatNumber(shown)));
    ProductionAmount->Color = isLoss ? style.LossColor : style.GainColor;
}

void ProductionWidget::updateFromInventory() {
    if (resourceDefinition) {
        const ResourceInfo& info = Client::Instance().Inventory.GetResourceInfo(resourceDefinition->Id);
        UpdateProductionView(info.Production, info.TotalProduction);
    }
}

} // namespace Game
