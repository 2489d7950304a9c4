/*
 * Declares the window for an enemy's tile, whose labels and areas are filled from one stored cell.
 * SetInfo has to come before Attack, Pacify or a refresh, since these read that cell without a
 * check. The three event handlers share updateActions, so a change in research or resources is
 * handled the same way.
 */
#pragma once

#include "core/data/Def.h"
#include "ui/shell/Window.h"

namespace Model {
struct EnemyDefinition;
struct ResearchCompletedEvent;
struct ResearchReceivedEvent;
struct ResourceChangedEvent;
} // namespace Model

namespace Game {

class CostArea;
class JuicyButton;
class TerrainCell;

// An enemy on the map, with the odds of a fight and the price of peace.
class EnemyInfoDialog : public Window {
public:
    Label* Name = nullptr;
    Picture* Icon = nullptr;
    Label* FlavorText = nullptr;

    // Holds the power figures of both sides; hidden when the enemy cannot be fought.
    SceneObject* AttackStatsArea = nullptr;
    Picture* YourAttackIcon = nullptr;
    Picture* TheirAttackIcon = nullptr;
    Label* YourAttackText = nullptr;
    Label* TheirAttackText = nullptr;
    Label* OddsOfVictoryText = nullptr;
    JuicyButton* AttackButton = nullptr;
    Label* AttackButtonText = nullptr;

    Picture* PacifistIcon = nullptr;
    Label* PacifistText = nullptr;
    CostArea* PacifistCostArea = nullptr;
    // Takes the place of PacifistCostArea when the enemy does not listen to reason.
    Label* PacifistUnavailableText = nullptr;
    JuicyButton* PacifistButton = nullptr;
    Label* PacifistButtonText = nullptr;

    void SetInfo(TerrainCell& cell);
    void Attack();
    void Pacify();

private:
    Node layout() override;
    void OnCreate() override;

    bool isAnimal() const;
    void updateActions();
    void updatePowerAndOdds();
    void updatePacifistCost();
    void updatePacifistButton();
    void showResult(bool wasWon, bool wasPacified, int64_t enemyDelta, int64_t playerDelta);

    void onResearchCompleted(const ResearchCompletedEvent&) { updateActions(); }
    void onResearchReceived(const ResearchReceivedEvent&) { updateActions(); }
    void onResourceChanged(const ResourceChangedEvent&) { updateActions(); }

    // Points to the cell given to SetInfo, which must outlive its use here; null until then.
    TerrainCell* terrainCell = nullptr;
    Def<EnemyDefinition> enemyDefinition;
};

} // namespace Game
