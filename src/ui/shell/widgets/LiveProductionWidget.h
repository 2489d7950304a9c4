#pragma once

#include "ui/shell/widgets/ProductionWidget.h"

namespace Model {
struct ResourceChangedEvent;
}

namespace Game {

// A production widget that follows the inventory while it is shown.
class LiveProductionWidget : public ProductionWidget {
public:
    using ProductionWidget::ProductionWidget;

protected:
    void OnCreate() override;

private:
    void onResourceChanged(const ResourceChangedEvent&) { updateFromInventory(); }
};

} // namespace Game
