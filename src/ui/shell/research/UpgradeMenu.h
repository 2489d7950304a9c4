#pragma once

#include "core/data/Def.h"
#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Model {
struct ProcessGameUpdateEvent;
struct ResearchCompletedEvent;
struct UpgradeDefinition;
} // namespace Model

namespace Game {

class CurrentUpgrade;
class ProductionWidget;
class UpgradeButton;

// The research menu: what is being researched, what could be, and what waits for something else.
class UpgradeMenu : public Window {
public:
    ProductionWidget* Production = nullptr;
    Game::CurrentUpgrade* CurrentUpgrade = nullptr;
    SceneObject* NoUpgradeSelected = nullptr;
    Label* NoUpgradeText = nullptr;
    PooledList<UpgradeButton>* Content = nullptr;
    SceneObject* BouncingArrow = nullptr;

    void ResearchUpgrade(const UpgradeButton& upgradeButton);

private:
    static constexpr double NotPainted = -1;

    Node layout() override;
    void OnCreate() override;
    void OnEnable() override;

    void populateList();
    UpgradeButton& addButton(const Def<UpgradeDefinition>& definition, bool isAvailable);
    void updateProductionView();
    void setCurrentUpgrade(const Def<UpgradeDefinition>& definition);
    void onResearchCompleted(const ResearchCompletedEvent&) { populateList(); }
    void onProcessGameUpdate(const ProcessGameUpdateEvent&) { updateProductionView(); }

    ScrollView* list = nullptr;
    double knowledgeBoostMultiplier = NotPainted;
    // What the Ostrel upgrades and the leader add to that multiplier.
    double knowledgeBonus = 0;
};

} // namespace Game
