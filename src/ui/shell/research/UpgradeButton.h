#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"
#include "ui/shell/theme/Palette.h"

namespace Model {
struct UpgradeDefinition;
}

namespace Game {

class JuicyButton;
class ResourceWidget;
class UpgradeMenu;

// One research in the menu's list. A tap starts it.
class UpgradeButton : public GameView {
public:
    Label* Name = nullptr;
    Label* Requirement = nullptr;
    Picture* Icon = nullptr;
    Element* IconBorder = nullptr;
    Element* IconBackground = nullptr;
    Color IconBackgroundColor = Palette::Meadow;
    ResourceWidget* Cost = nullptr;
    SceneObject* NewBadge = nullptr;
    JuicyButton* PerformUpgradeButton = nullptr;

    Def<Model::UpgradeDefinition> UpgradeDefinition;

    void SetDefinition(const Def<Model::UpgradeDefinition>& definition, UpgradeMenu& menu,
        const std::vector<std::string>& newUpgrades);
    // One that is not available is a silhouette, and tells what has to come first.
    void SetAvailable(bool isAvailable);
    void Select();

private:
    Node layout() override;

    SceneObject* StartIcon = nullptr;
    SceneObject* LockIcon = nullptr;
    UpgradeMenu* upgradeMenu = nullptr;
};

} // namespace Game
