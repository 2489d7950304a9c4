#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct StructureDefinition;
class StructureEntity;
} // namespace Model

namespace Game {

class BuildingManagementGroup;
class JuicyButton;

// One building in its group, with buttons to upgrade and demolish it.
class BuildingManagementItem : public GameView {
public:
    explicit BuildingManagementItem(BuildingManagementGroup& group) : group(group) {}

    Picture* Icon = nullptr;
    Label* BuildingLevel = nullptr;
    Label* UpgradeText = nullptr;
    JuicyButton* UpgradeButton = nullptr;
    SceneObject* EvenRowBackground = nullptr;

    std::shared_ptr<StructureEntity> Structure;
    // There is a next level and it has been researched, whether or not the player can pay for it.
    bool CanBeUpgraded = false;

    void SetStructure(std::shared_ptr<StructureEntity> structure, bool isEvenRow);
    void UpdateUpgradeState();

private:
    Node layout() override;

    BuildingManagementGroup& group;
};

} // namespace Game
