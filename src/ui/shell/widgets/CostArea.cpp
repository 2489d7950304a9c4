/*
 * Fills a wrapping row with one live widget per line of a price. Prices from a building quote and
 * from a plain list both pass through SetCostFromList; the building is remembered only for the
 * former, so that the count can change later.
 */
#include "ui/shell/widgets/CostArea.h"

#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/theme/Theme.h"

#include <algorithm>

namespace Game {

Node CostArea::layout() {
    const auto costWidget = [this] { return Make<LiveCostWidget>(style).Margin({0, 0, Theme::Gap, 0}); };
    // The negative margin takes back the gap that each widget leaves on its right, which would
    // otherwise widen the row's end.
    return ListOf<LiveCostWidget>(WrappingRow().Gap(4).Margin({0, 0, -Theme::Gap, 0}), costWidget, 1)
        .As(BIND(costWidgets));
}

void CostArea::ClearCost() {
    structure = nullptr;
    costWidgets->Clear();
}

void CostArea::SetCostFromStructure(const Def<StructureDefinition>& definition, int64_t purchaseCount) {
    SetCostFromList(EntityManager::Instance().QuoteBuild(*definition, purchaseCount).Price);
    // Set last, because SetCostFromList forgets the building through ClearCost.
    structure = definition;
}

void CostArea::SetCostFromList(const std::vector<ResourceCost>& price) {
    ClearCost();
    for (const ResourceCost& line : price)
        costWidgets->Add("CostWidget: " + line.Resource->Id).SetCost(line);
}

void CostArea::SetPurchaseCount(int64_t count) {
    // The copy is needed: the parameter is a reference, and passing the member itself would leave
    // it null once ClearCost has run. Without a building, the count is ignored.
    if (structure)
        SetCostFromStructure(Def<StructureDefinition>(structure), count);
}

bool CostArea::CanAffordCost() {
    // Stops at the first widget that cannot be paid, so those after it are not refreshed by this
    // call.
    return std::ranges::all_of(Widgets(), [](LiveCostWidget* widget) {
        widget->ForceUpdateView();
        return widget->CanAffordCost;
    });
}

} // namespace Game
