#pragma once

#include "model/economy/resources/ResourceCost.h"
#include "ui/shell/widgets/LiveResourceWidget.h"

namespace Game {

// How a cost looks. The amount's text colour is the one for a cost that can be paid.
struct CostStyle {
    bool ShowCurrentInventory = true;
    bool UseCannotAffordEffect = false;
    AmountStyle Amount{};
};

// One line of a price, red while the player cannot pay it.
class LiveCostWidget : public LiveResourceWidget {
public:
    explicit LiveCostWidget(const CostStyle& style = {});

    Color CanAffordColor;
    // The amount held over the total, instead of the total alone.
    bool ShowCurrentInventory;
    // An unaffordable cost also turns bold and tints its icon.
    bool UseCannotAffordEffect;
    // As last painted.
    bool CanAffordCost = false;

    void SetCost(Def<ResourceDefinition> definition, int64_t cost, double reduction, int64_t count, bool isProgressive,
        int owned);
    void SetPurchaseCount(int64_t count);
    // What the whole purchase comes to.
    int64_t TotalCost() const;

protected:
    void updateResourceView(int64_t held, int64_t) override;

private:
    void paintAffordability(bool canAfford);

    // The listed price of one, before the reduction.
    ResourceCost unitCost;
    double costReduction = 1;
    int64_t purchaseCount = 0;
    int existingItems = 0;
    bool hasProgressiveCost = false;
};

} // namespace Game
