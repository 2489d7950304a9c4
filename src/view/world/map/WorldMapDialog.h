#pragma once

#include "engine/canvas/PooledList.h"
#include "engine/canvas/Toggle.h"
#include "ui/shell/Window.h"
#include "view/world/map/Ping.h"

namespace Model {
struct ItemCountChangedEvent;
struct TerrainChangedEvent;
struct TerrainOccupantChangedEvent;
struct TerrainShownEvent;
} // namespace Model

namespace Game {

class ItemView;

// The whole island at a glance. A tap on it moves the camera there.
class WorldMapDialog : public Window {
public:
    Picture* MapImage = nullptr;
    Toggle* ShowDomainToggle = nullptr;
    SceneObject* BoostArea = nullptr;

    void Setup();
    void OnToggleDomain(bool isEnabled);
    void CenterMapOnTouch();
    void OnClose();
    void OnPingFinished(Ping& ping) { pingPool->Remove(ping); }

    // Centres a floating element on a point of the map's picture.
    static void PinToMap(Element& element, glm::ivec2 point);

private:
    Node layout() override;
    void OnCreate() override;
    void OnDisable() override { pingPool->Clear(); }
    void OnBackKey() override { OnClose(); }
    void OnUpdate() override;

    void drawMap();
    void listBoosts();
    void onTerrainShown(const TerrainShownEvent& e);
    void onTerrainChanged(const TerrainChangedEvent&) { hasQueuedMapRedraw = true; }
    void onTerrainOccupantChanged(const TerrainOccupantChangedEvent&) { hasQueuedMapRedraw = true; }
    void onItemCountChanged(const ItemCountChangedEvent&) { listBoosts(); }

    PooledList<Picture>* iconPool = nullptr;
    PooledList<Ping>* pingPool = nullptr;
    PooledList<ItemView>* boostPool = nullptr;
    bool hasQueuedMapRedraw = false;
    bool showDomain = true;
};

} // namespace Game
