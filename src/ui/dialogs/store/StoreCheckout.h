#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct ShopDefinition;
struct StoreAdCompletedEvent;
struct StoreAdFailedToLoadEvent;
struct StorePurchaseAwardedEvent;
} // namespace Model

namespace Game {

// Sees every purchase to its end: it claims a finished video's reward and shows what the server awarded. There is one,
// unseen and always active, so this happens exactly once whichever windows are open by then.
class StoreCheckout : public GameView {
public:
    void PlayVideo(const Def<ShopDefinition>& offer);

private:
    Node layout() override { return {}; }
    void OnCreate() override;
    void onAdFailedToLoad(const StoreAdFailedToLoadEvent& e);
    void onAdCompleted(const StoreAdCompletedEvent& e);
    void onPurchaseAwarded(const StorePurchaseAwardedEvent& e);

    bool isPlayingVideo = false;
};

} // namespace Game
