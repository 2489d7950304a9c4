#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct ResourceDefinition;
}

namespace Game {

class LiveProductionWidget;
class LiveResourceWidget;

// One resource in the inventory: its pin, amount, production and what it is made from.
class ResourceScreenEntry : public GameView {
public:
    // The table's header lines up with these.
    static constexpr float PinWidth = 56;
    static constexpr float RateWidth = 112;
    static constexpr float ColumnGap = 8;

    Game::LiveResourceWidget* LiveResourceWidget = nullptr;
    Game::LiveProductionWidget* LiveProductionWidget = nullptr;
    Game::LiveProductionWidget* LiveTotalProductionWidget = nullptr;
    Label* ResourceName = nullptr;
    Label* BarPositionText = nullptr;
    SceneObject* RowBackground = nullptr;
    Element* LayoutElement = nullptr;
    SceneObject* ReagentArea = nullptr;
    std::vector<Picture*> ReagentImageList;
    int HeightWithoutReagents = 72;
    int HeightWithReagents = 102;

    // From 1 in the HUD's bar; 0 is not pinned.
    int BarPosition = 0;
    Def<Model::ResourceDefinition> ResourceDefinition;

    void SetResource(const Def<Model::ResourceDefinition>& resourceDefinition, bool isOddRow);
    void SetBarPosition(int barPosition);

private:
    Node layout() override;
    Node pinButton();

    Element* PinButton = nullptr;
    SceneObject* PinIcon = nullptr;
};

} // namespace Game
