#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/GameView.h"

namespace Model {
class StructureEntity;
}

namespace Game {

class BuildingManagementItem;

// Every building of one kind, lowest level and oldest first, to upgrade or demolish singly or all at once.
class BuildingManagementGroup : public GameView {
public:
    using StructureList = std::vector<std::shared_ptr<StructureEntity>>;

    Label* BuildingName = nullptr;
    Label* UpgradeAllText = nullptr;
    Label* DemolishAllText = nullptr;
    SceneObject* UpgradeAllButton = nullptr;
    SceneObject* DemolishAllButton = nullptr;
    SceneObject* MassActionArea = nullptr;
    PooledList<BuildingManagementItem>* Content = nullptr;

    void SetStructures(StructureList list);
    void UpdateUpgradeStatus();
    void UpgradeStructure(const BuildingManagementItem& buildingItem);
    // In the order of the rows, for as long as the player can pay.
    void UpgradeAllStructures();
    // The player is asked whenever territory or workers would go, whatever userAgreed says.
    void DemolishStructure(const BuildingManagementItem& buildingItem, bool userAgreed = false);
    void DemolishAllStructures(bool userAgreed);

private:
    Node layout() override;
    void populateRows();
    void relist();
    void demolish(const StructureList& doomed);

    StructureList structures;
};

} // namespace Game
