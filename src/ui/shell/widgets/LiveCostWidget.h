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

// One line of a price, as the model charges it. Its figures turn red while the player cannot pay it; the game's
// windows all leave the icon as it is, so that a short cost looks the same everywhere.
class LiveCostWidget : public LiveResourceWidget {
public:
    explicit LiveCostWidget(const CostStyle& style = {});

    Color CanAffordColor;
    // The amount held over the total, instead of the total alone.
    bool ShowCurrentInventory;
    // A cost that cannot be paid also turns bold and tints its icon red.
    bool UseCannotAffordEffect;
    // As last painted.
    bool CanAffordCost = false;

    void SetCost(const ResourceCost& line);
    // What the whole purchase comes to.
    int64_t TotalCost() const { return price.Cost; }

protected:
    void updateResourceView(int64_t held, int64_t) override;

private:
    void paintAffordability(bool canAfford);

    ResourceCost price;
};

} // namespace Game
