#pragma once

#include "engine/canvas/PooledList.h"
#include "model/economy/resources/ResourceCost.h"
#include "ui/shell/widgets/LiveCostWidget.h"

namespace Model {
struct StructureDefinition;
}

namespace Game {

// A whole price: one cost widget for each resource, in a row that wraps.
class CostArea : public GameView {
public:
    explicit CostArea(const CostStyle& style = {}) : style(style) {}

    void ClearCost() { costWidgets->Clear(); }
    // What building that many costs the player now.
    void SetCostFromStructure(const Def<StructureDefinition>& definition, int64_t purchaseCount);
    void SetCostFromList(const std::vector<ResourceCost>& costList, int64_t purchaseCount, bool hasProgressiveCost,
        int existingStructureCount, double costReduction);
    void SetPurchaseCount(int64_t count);
    // Asks the inventory afresh. An empty price is affordable.
    bool CanAffordCost();

    const std::vector<LiveCostWidget*>& Widgets() const { return costWidgets->Rows(); }

private:
    Node layout() override;

    CostStyle style;
    PooledList<LiveCostWidget>* costWidgets = nullptr;
};

} // namespace Game
