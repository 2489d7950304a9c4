#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Model {
struct ItemCountChangedEvent;
struct ItemUsedCompletedEvent;
} // namespace Model

namespace Game {

class ItemView;
class LiveResourceWidget;
class ResourceScreenEntry;

// The inventory: the player's items, and every food and supply, of which three can be pinned to the HUD.
class ResourceScreen : public Window {
public:
    LiveResourceWidget* PremiumResourceWidget = nullptr;
    LiveResourceWidget* GoldResourceWidget = nullptr;
    LiveResourceWidget* CitizenResourceWidget = nullptr;
    LiveResourceWidget* SoldierResourceWidget = nullptr;
    Label* FoodMaxTextValue = nullptr;
    Label* ResourceMaxTextValue = nullptr;

    PooledList<ItemView>* ItemContent = nullptr;
    SceneObject* NoItemsText = nullptr;
    PooledList<ResourceScreenEntry>* ResourceContent = nullptr;
    SceneObject* ManufacturedHeader = nullptr;

    // Pins or unpins the row. With every place taken, it goes to the front and the last one drops out.
    void OnIncrementBarPosition(ResourceScreenEntry& entry);

private:
    Node layout() override;
    Node summary();
    void OnCreate() override;
    void OnEnable() override;

    void populateAllLists();
    void populateResourceList();
    void populateItemList();
    void onItemCountChanged(const ItemCountChangedEvent&) { populateItemList(); }
    void onItemUsedCompleted(const ItemUsedCompletedEvent& e);
};

} // namespace Game
