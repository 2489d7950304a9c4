#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Model {
struct ResourceChangedEvent;
class StructureEntity;
} // namespace Model

namespace Game {

class BuildingManagementGroup;

// Every building on the player's land, by kind. It lies over the town hall's dialog.
class BuildingManagementScreen : public Window {
public:
    Label* Title = nullptr;
    PooledList<BuildingManagementGroup>* Content = nullptr;

    void OnClose();
    // The groups do both themselves.
    void DemolishStructure(const StructureEntity&) {}
    void UpgradeStructure(const StructureEntity&) {}

private:
    Node layout() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnBackKey() override;
    void onResourceChanged(const ResourceChangedEvent&);
    void populateList();
};

} // namespace Game
