#pragma once

#include "core/data/Def.h"
#include "ui/dialogs/results/LootWidget.h"
#include "ui/shell/Window.h"

namespace Model {
struct EnemyDefinition;
}

namespace Game {

// How an attack or an offer of peace went: the losses on both sides, then the loot or a tip.
class BattleResultDialog : public Window {
public:
    Label* Title = nullptr;
    Picture* Icon = nullptr;
    Picture* YourAttackIcon = nullptr;
    Picture* TheirAttackIcon = nullptr;
    Label* YourLosesText = nullptr;
    Label* TheirLosesText = nullptr;
    SceneObject* VictoryArea = nullptr;
    Label* LootText = nullptr;
    PooledList<LootWidget>* LootArea = nullptr;
    SceneObject* DefeatArea = nullptr;
    Label* TipText = nullptr;

    void SetInfo(const Def<EnemyDefinition>& enemyDefinition, int64_t enemyDelta, int64_t playerDelta,
        const std::vector<Loot>& loot, bool wasPacified, bool wasWon);
    void CloseDialog();

private:
    Node layout() override;
    void OnBackKey() override { CloseDialog(); }
};

} // namespace Game
