#include "ui/dialogs/store/StoreCheckout.h"

#include "core/services/AdManager.h"
#include "core/state/GameEvents.h"
#include "model/goals/StoreManager.h"
#include "net/commands/CommandController.h"
#include "ui/dialogs/store/Offers.h"
#include "ui/dialogs/store/StoreItem.h"
#include "ui/dialogs/store/StoreMenu.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/ActionMenu.h"

namespace Game {

void StoreCheckout::OnCreate() {
    ListenAlways(&StoreCheckout::onAdFailedToLoad);
    ListenAlways(&StoreCheckout::onAdCompleted);
    ListenAlways(&StoreCheckout::onPurchaseAwarded);
}

void StoreCheckout::PlayVideo(const Def<ShopDefinition>& offer) {
    isPlayingVideo = true;
    UIManager::Instance->ShowWaitingOnServerIcon();
    AdManager::Instance->ShowAd(offer);
}

void StoreCheckout::onAdFailedToLoad(const StoreAdFailedToLoadEvent&) {
    // Videos also load in the background, where a failure is no news to a player outside the store.
    UIManager& ui = *UIManager::Instance;
    if (isPlayingVideo || ui.StoreMenu->IsActive()) {
        ui.HideWaitingOnServerIcon();
        ui.ShowErrorPopup("Error - Ad View Issue");
    }
}

void StoreCheckout::onAdCompleted(const StoreAdCompletedEvent& e) {
    isPlayingVideo = false;
    UIManager& ui = *UIManager::Instance;
    ui.HideWaitingOnServerIcon();
    if (!e.GotReward)
        return ui.ShowErrorPopup("Error - Video Closed Early");
    // The cooldown starts even if the claim fails, and it holds for every offer of the same kind: items on a tab or in
    // a window out of sight show it too when they come back.
    CommandController::Instance().GetAdLoot(e.Definition, ui.WaitForServer([&ui](bool /*wasAwarded*/) {
        for (StoreItem* item : ui.Object().GetAllInChildren<StoreItem>())
            item->OnAdFinished();
    }));
}

void StoreCheckout::onPurchaseAwarded(const StorePurchaseAwardedEvent& e) {
    UIManager& ui = *UIManager::Instance;
    ui.HidePopupDialog();
    ui.ShowLootResultsDialog(e.Loot, true);
    if (Offers::SellsOut(*e.Definition)) {
        StoreManager::Instance().BoughtLimitedBundle();
        ui.ActionMenu->NewStoreItemAvailableBadge->SetActive(false);
    }
}

} // namespace Game
