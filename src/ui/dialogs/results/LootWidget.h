#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/GameView.h"

namespace Model {
struct Loot;
}

namespace Game {

// One awarded thing: its icon and its amount.
class LootWidget : public GameView {
public:
    Picture* IconBG = nullptr;
    Picture* Icon = nullptr;
    Label* Text = nullptr;

    // A centred, wrapping list of loot. Bind it to a PooledList<LootWidget>*.
    static Node List();
    // Refills the list with the entries that are not hidden, and presents each relic in its own dialog.
    static void Present(PooledList<LootWidget>& list, const std::vector<Loot>& lootList);

    void SetLoot(const Loot& loot);

private:
    Node layout() override;
};

} // namespace Game
