#pragma once

#include "core/data/Def.h"
#include "model/economy/loot/Loot.h"
#include "ui/shell/Window.h"

namespace Engine {
class Animator;
}

namespace Model {
class ItemInfo;
struct ConsumableDefinition;
struct ProcessGameUpdateEvent;
} // namespace Model

namespace Game {

class JuicyButton;

// Describes an item, and lets its owner use it, upgrade it or get more.
class ItemInfoDialog : public Window {
public:
    Label* ItemName = nullptr;
    Label* ItemDescription = nullptr;
    JuicyButton* CloseButton = nullptr;
    JuicyButton* UseButton = nullptr;
    Label* ButtonText = nullptr;

    SceneObject* ItemArea = nullptr;
    Picture* ItemIcon = nullptr;
    Picture* ItemIconBG = nullptr;

    SceneObject* OpenItemArea = nullptr;
    Picture* ClosedIcon = nullptr;
    Picture* OpenedIcon = nullptr;
    Animator* OpenItemAnimator = nullptr;

    SceneObject* UpgradeArea = nullptr;
    Label* UpgradeText = nullptr;
    JuicyButton* UpgradeButton = nullptr;
    Label* UpgradeButtonText = nullptr;
    Picture* UpgradeButtonIcon = nullptr;

    void SetItemInfo(std::shared_ptr<ItemInfo> item);
    // Only to look at, as from the store.
    void SetItemInfo(const Def<ConsumableDefinition>& definition);

    void UseItem();
    void UpgradeItem();
    void OnClose() { SetActive(false); }
    // Goes back to waiting for a video.
    void OnAdFinished();
    // Hands the opened chest's loot to the loot popup.
    void ShowLootBoxLoot();
    bool IsOpeningChest() const { return IsActive() && !chestLootResult.empty(); }

private:
    // An opened chest has its loot to show first.
    void OnBackKey() override {
        if (!IsOpeningChest())
            OnClose();
    }
    Node layout() override;
    void OnCreate() override;

    void showChest(const ConsumableDefinition& definition);
    void showUpgradeOffer(const ConsumableDefinition& definition);
    void setAdButtonEnabled(bool isEnabled);
    void updateAdButtonText();
    void onProcessGameUpdate(const ProcessGameUpdateEvent&) { updateAdButtonText(); }

    void showUpsell();
    void onItemUsed(const ConsumableDefinition& definition, const std::vector<Loot>& loot);
    Routine openChestAfterDelay();
    void onAdFinished(bool success, bool gotReward);
    void upgradeItem();

    Picture* UpgradeIcon = nullptr;
    Picture* UpgradeGlow = nullptr;
    std::shared_ptr<ItemInfo> itemInfo;
    std::vector<Loot> chestLootResult;
    bool hasAdButton = false;
    bool waitingOnAdToLoad = false;
};

} // namespace Game
