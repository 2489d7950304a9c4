#pragma once

#include "core/data/Def.h"
#include "ui/shell/Window.h"

namespace Model {
struct ProcessGameUpdateEvent;
struct ShopDefinition;
struct StorePurchaseAwardedEvent;
} // namespace Model

namespace Game {

class StoreItem;

// Announces a new limited bundle, once. It closes when the bundle is bought or its time is up.
class LimitedTimeOfferDialog : public Window {
public:
    Label* Title = nullptr;
    Game::StoreItem* StoreItem = nullptr;

    void SetData(const Def<ShopDefinition>& shopDefinition);
    void OnClose() { SetActive(false); }

private:
    void OnBackKey() override { OnClose(); }
    Node layout() override;
    void OnCreate() override;
    void onGameUpdate(const ProcessGameUpdateEvent& e);
    void onPurchaseAwarded(const StorePurchaseAwardedEvent&) { OnClose(); }
};

} // namespace Game
