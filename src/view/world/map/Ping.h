#pragma once

#include "engine/scene/Animator.h"
#include "ui/shell/GameView.h"

namespace Game {

class WorldMapDialog;

// Rings that spread from a newly revealed tile on the world map.
class Ping : public GameView {
public:
    Element* Ring1 = nullptr;
    Element* Ring2 = nullptr;
    Element* Ring3 = nullptr;
    Engine::Animator* Animator = nullptr;

    // At a point of the map's picture. It hides itself when it has played.
    void Show(WorldMapDialog& dialog, int x, int y);
    void Hide();

private:
    Node layout() override;
    void pose(float progress);

    WorldMapDialog* mapDialog = nullptr;
};

} // namespace Game
