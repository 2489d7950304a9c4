#pragma once

#include "ui/shell/Window.h"

namespace Game {

class TerrainCell;

// Ruins on the map, waiting to be searched for loot.
class RuinsDialog : public Window {
public:
    Picture* RuinsIcon = nullptr;
    Label* RuinsName = nullptr;
    Label* RuinsDescription = nullptr;

    void SetRuins(TerrainCell& cell);
    void Explore();
    void OnClose();

private:
    Node layout() override;
    void OnBackKey() override { OnClose(); }

    TerrainCell* terrainCell = nullptr;
};

} // namespace Game
