#pragma once

#include "ui/shell/widgets/LiveResourceWidget.h"

namespace Game {

// The top of the HUD: the pinned resources and the citizens. A tap on it opens the inventory.
class ResourceBar : public GameView {
public:
    static constexpr int SlotCount = 3;

    std::vector<LiveResourceWidget*> Resources;
    LiveResourceWidget* Citizens = nullptr;

    // Slots that are left over are hidden.
    void SetResources(const std::vector<Def<ResourceDefinition>>& resourceDefinitions);

private:
    Node layout() override;
};

} // namespace Game
