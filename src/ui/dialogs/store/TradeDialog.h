#pragma once

#include "core/data/Def.h"
#include "engine/canvas/Slider.h"
#include "ui/shell/Window.h"

namespace Model {
struct ResourceChangedEvent;
struct ResourceDefinition;
} // namespace Model

namespace Game {

class LiveResourceWidget;
class ResourceWidget;

// The two sides of a trade. Neither is negative, nor more than the player can pay.
struct TradeAmounts {
    int64_t Resource = 0;
    int64_t Gold = 0;

    // The share runs from 0 to 1 of the most that can be traded.
    static TradeAmounts Buying(int64_t goldHeld, int64_t roomForResource, int goldRatio, float share);
    static TradeAmounts Selling(int64_t resourceHeld, int goldRatio, float share);
};

// Buys or sells one resource, in the amount that a slider picks.
class TradeDialog : public Window {
public:
    Label* Title = nullptr;
    // What the player holds of the side that is given.
    LiveResourceWidget* TradingResourceWidget = nullptr;
    Game::ResourceWidget* ResourceWidget = nullptr;
    Game::ResourceWidget* GoldResourceWidget = nullptr;
    Engine::Slider* Slider = nullptr;
    Label* ButtonText = nullptr;

    void SetData(const Def<ResourceDefinition>& resource, int ratio, bool buying);
    void OnSliderChanged();
    void OnTrade();
    void OnClose() { SetActive(false); }

private:
    void OnBackKey() override { OnClose(); }
    Node layout() override;
    void OnCreate() override;
    void onResourceChanged(const ResourceChangedEvent&) { OnSliderChanged(); }
    TradeAmounts amounts() const;

    Def<ResourceDefinition> resourceDefinition;
    int goldRatio = 0;
    bool isBuying = false;
};

} // namespace Game
