#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct ProcessGameUpdateEvent;
struct UpgradeDefinition;
} // namespace Model

namespace Game {

class JuicyButton;

// The research in progress, with the time it still needs and the offer to finish it for gems.
class CurrentUpgrade : public GameView {
public:
    Label* Name = nullptr;
    Label* Description = nullptr;
    Picture* Icon = nullptr;
    Label* TimeRemainingValue = nullptr;
    Element* TimeRemainingFill = nullptr;
    JuicyButton* CompleteNowButton = nullptr;
    Label* CompleteNowButtonText = nullptr;
    Picture* CompleteNowIcon = nullptr;

    void SetUpgrade(const Def<UpgradeDefinition>& definition);
    void OnCompleteNow();

private:
    static constexpr int64_t NoPrice = -1;

    Node layout() override;
    void OnCreate() override;
    void onProcessGameUpdate(const ProcessGameUpdateEvent&) { refresh(); }
    void refresh();
    void showPrice(int64_t price);

    Def<UpgradeDefinition> upgradeDefinition;
    // As last painted.
    int64_t currentCompleteCost = NoPrice;
};

} // namespace Game
