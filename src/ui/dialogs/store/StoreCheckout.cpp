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

#include <utility>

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
    // A video that could not play is over, and what follows of it has nothing more to say.
    if (std::exchange(isPlayingVideo, false) || ui.StoreMenu->IsActive()) {
        ui.HideWaitingOnServerIcon();
        ui.ShowErrorPopup("Error - Ad View Issue");
    }
}

void StoreCheckout::onAdCompleted(const StoreAdCompletedEvent& e) {
    const bool wasPlaying = std::exchange(isPlayingVideo, false);
    UIManager& ui = *UIManager::Instance;
    ui.HideWaitingOnServerIcon();
    if (!e.GotReward) {
        // Only a video that played can have been closed early; one that failed has been reported as such.
        if (wasPlaying)
            ui.ShowErrorPopup("Error - Video Closed Early");
        return;
    }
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
