/*
 * Declares a list row for one upgrade, whose purpose is fixed when it is built. SetDefinition has
 * to come before OnTapPurchase, which works on the stored definition.
 */
#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct OstrelUpgradeDefinition;
}

namespace Game {

class JuicyButton;
class LiveCostWidget;

// One Ostrel upgrade in a list.
class ProgressionItem : public GameView {
public:
    enum class Purpose { ForSale, ForShow };

    // Without an argument the row is for sale, so lists that are only for show must say so.
    explicit ProgressionItem(Purpose purpose = Purpose::ForSale) : purpose(purpose) {}

    Label* Name = nullptr;
    Label* Description = nullptr;
    Element* Background = nullptr;
    Picture* Icon = nullptr;
    Picture* ModifierIcon = nullptr;
    // The rest are null in a row that is only for show.
    JuicyButton* UpgradeButton = nullptr;
    Label* UpgradeAmount = nullptr;
    LiveCostWidget* UpgradeCost = nullptr;
    SceneObject* TopBorder = nullptr;
    SceneObject* BottomBorder = nullptr;

    // The flag isFirstItem matters only in a row for sale, as it controls the top border.
    void SetDefinition(const Def<OstrelUpgradeDefinition>& upgrade, int playerLevel, bool isFirstItem);
    void OnTapPurchase();

private:
    Node layout() override;
    void updateView();
    void setButton(std::string caption, Color color, bool isForSale);

    Purpose purpose;
    Def<OstrelUpgradeDefinition> definition;
    // The player's level, as opposed to definition->OstrelLevel, which the upgrade requires.
    int ostrelLevel = 0;
};

} // namespace Game
