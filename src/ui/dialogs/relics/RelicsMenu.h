#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Game {

class RelicCollectionItem;

// Every relic collection, with what the player has found of it.
class RelicsMenu : public Window {
public:
    PooledList<RelicCollectionItem>* Content = nullptr;

private:
    Node layout() override;
    void OnEnable() override { populateList(); }
    void OnBackKey() override;
    void populateList();
};

} // namespace Game
