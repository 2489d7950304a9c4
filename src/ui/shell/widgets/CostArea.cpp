#include "ui/shell/widgets/CostArea.h"

#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/theme/Theme.h"

#include <algorithm>

namespace Game {

Node CostArea::layout() {
    const auto costWidget = [this] { return Make<LiveCostWidget>(style).Margin({0, 0, Theme::Gap, 0}); };
    return ListOf<LiveCostWidget>(WrappingRow().Gap(4).Margin({0, 0, -Theme::Gap, 0}), costWidget, 1)
        .As(BIND(costWidgets));
}

void CostArea::SetCostFromStructure(const Def<StructureDefinition>& definition, int64_t purchaseCount) {
    const bool isProgressive = definition->HasProgressiveCost;
    const int existing = isProgressive ? EntityManager::Instance().GetStructuresOwnedByTypeCount(definition) : 0;
    SetCostFromList(
        definition->BuildCost, purchaseCount, isProgressive, existing, EntityManager::GetBuildCostFactor(*definition));
}

void CostArea::SetCostFromList(const std::vector<ResourceCost>& costList, int64_t purchaseCount,
    bool hasProgressiveCost, int existingStructureCount, double costReduction) {
    ClearCost();
    for (const ResourceCost& line : costList) {
        costWidgets->Add("CostWidget: " + line.Resource->Id)
            .SetCost(
                line.Resource, line.Cost, costReduction, purchaseCount, hasProgressiveCost, existingStructureCount);
    }
}

void CostArea::SetPurchaseCount(int64_t count) {
    for (LiveCostWidget* widget : Widgets()) {
        widget->SetPurchaseCount(count);
    }
}

bool CostArea::CanAffordCost() {
    return std::ranges::all_of(Widgets(), [](LiveCostWidget* widget) {
        widget->ForceUpdateView();
        return widget->CanAffordCost;
    });
}

} // namespace Game
