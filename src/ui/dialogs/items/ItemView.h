#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
class ItemInfo;
struct ConsumableDefinition;
} // namespace Model

namespace Game {

// The tile of one owned item, which opens the item's dialog. Its owner fills it again when the count changes.
class ItemView : public GameView {
public:
    Picture* Icon = nullptr;
    Picture* IconBackground = nullptr;
    Label* ItemCount = nullptr;

    // Shows the picture as the glow behind a boost of a higher tier, and hides it for any other item.
    static void ShowTierGlow(Picture& glow, const Model::ConsumableDefinition& definition);

    void SetItem(std::shared_ptr<ItemInfo> item);
    const Def<Model::ConsumableDefinition>& ConsumableDefinition() const;
    void ShowInfoDialog();

private:
    Node layout() override;

    std::shared_ptr<ItemInfo> itemInfo;
};

} // namespace Game
