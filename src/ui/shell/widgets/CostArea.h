#pragma once

#include "engine/canvas/PooledList.h"
#include "model/economy/resources/ResourceCost.h"
#include "ui/shell/widgets/LiveCostWidget.h"

namespace Model {
struct StructureDefinition;
}

namespace Game {

// A whole price: one cost widget for each resource, in a row that wraps. It shows a price as the model quotes it,
// and works out nothing of its own.
class CostArea : public GameView {
public:
    explicit CostArea(const CostStyle& style = {}) : style(style) {}

    void ClearCost();
    // What building that many costs the player now, which is what building them charges.
    void SetCostFromStructure(const Def<StructureDefinition>& definition, int64_t purchaseCount);
    // A price as it will be charged.
    void SetCostFromList(const std::vector<ResourceCost>& price);
    // Asks again for the building last shown, for that many.
    void SetPurchaseCount(int64_t count);
    // Whether every line can be paid now, each asking the inventory afresh. An empty price can.
    bool CanAffordCost();

    const std::vector<LiveCostWidget*>& Widgets() const { return costWidgets->Rows(); }

private:
    Node layout() override;

    CostStyle style;
    PooledList<LiveCostWidget>* costWidgets = nullptr;
    Def<StructureDefinition> structure;
};

} // namespace Game
