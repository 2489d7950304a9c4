#pragma once

#include "core/data/Def.h"
#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Model {
struct RelicCollectionDefinition;
}

namespace Game {

class LootWidget;
class RelicCollectionItem;

// Celebrates a collection's last relic. It only shows the rewards, which came with that relic's loot.
class RelicCollectionCompletedDialog : public Window {
public:
    Game::RelicCollectionItem* RelicCollectionItem = nullptr;
    SceneObject* WinningConditionArea = nullptr;
    Label* WinningConditionName = nullptr;
    PooledList<LootWidget>* LootArea = nullptr;

    void SetCollection(const Def<RelicCollectionDefinition>& relicCollection);
    void OnClose() { SetActive(false); }

private:
    void OnBackKey() override { OnClose(); }
    Node layout() override;
};

} // namespace Game
