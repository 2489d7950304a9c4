#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct ResourceDefinition;
}

namespace Game {

struct ProductionStyle {
    bool ShowPerSecondSuffix = true;
    bool ShowProductionTotal = false;
    float FontSize = 22;
    Align TextAlign = Align::Start;
    // Dark grounds need lighter ones.
    Color GainColor = Color::Black;
    Color LossColor{1, 0, 0, 1};
};

// How much of a resource comes in or goes out each second.
class ProductionWidget : public GameView {
public:
    explicit ProductionWidget(const ProductionStyle& style = {});

    Label* ProductionAmount = nullptr;
    bool ShowPerSecondSuffix;
    // Everything produced, instead of what is left after consumption.
    bool ShowProductionTotal;

    void SetResource(Def<ResourceDefinition> definition);
    void UpdateProductionView(int64_t newProduction, int64_t totalProduction);

protected:
    Node layout() override;
    // Does nothing until there is a resource.
    void updateFromInventory();

private:
    ProductionStyle style;
    Def<ResourceDefinition> resourceDefinition;
    std::optional<int64_t> currentProduction;
};

} // namespace Game
