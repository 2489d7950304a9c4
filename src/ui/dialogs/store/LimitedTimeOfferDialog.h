#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct ProcessGameUpdateEvent;
struct ShopDefinition;
struct StorePurchaseAwardedEvent;
} // namespace Model

namespace Game {

class StoreItem;

// Announces a new limited bundle, once. It closes when the bundle is bought or its time is up.
class LimitedTimeOfferDialog : public GameView {
public:
    Label* Title = nullptr;
    Game::StoreItem* StoreItem = nullptr;

    void SetData(const Def<ShopDefinition>& shopDefinition);
    void OnClose() { SetActive(false); }

private:
    Node layout() override;
    void OnCreate() override;
    void onGameUpdate(const ProcessGameUpdateEvent& e);
    void onPurchaseAwarded(const StorePurchaseAwardedEvent&) { OnClose(); }
};

} // namespace Game
