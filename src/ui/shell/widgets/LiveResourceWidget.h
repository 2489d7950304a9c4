#pragma once

#include "ui/shell/widgets/ResourceWidget.h"

namespace Model {
struct ResourceChangedEvent;
}

namespace Game {

// A resource widget that follows the inventory while it is shown.
class LiveResourceWidget : public ResourceWidget {
public:
    using ResourceWidget::ResourceWidget;

protected:
    void OnCreate() override;

private:
    void onResourceChanged(const ResourceChangedEvent&) { ForceUpdateView(); }
};

} // namespace Game
