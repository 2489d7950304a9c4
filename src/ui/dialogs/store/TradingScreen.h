#pragma once

#include "core/data/Def.h"
#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Model {
struct ResourceDefinition;
}

namespace Game {

class JuicyButton;
class LiveResourceWidget;
class ResourceWidget;
class TradeDialog;

// One resource on the market, at this hour's rate.
class TradeResourceEntry : public GameView {
public:
    Game::ResourceWidget* ResourceWidget = nullptr;
    Game::ResourceWidget* GoldWidget = nullptr;
    SceneObject* RowBackground = nullptr;
    JuicyButton* BuyButton = nullptr;
    JuicyButton* SellButton = nullptr;

    Def<Model::ResourceDefinition> ResourceDefinition;
    // How many units one gold buys.
    int GoldRatio = 0;

    void SetTradeData(const Def<Model::ResourceDefinition>& resourceDefinition,
        const Def<Model::ResourceDefinition>& goldResourceDefinition, int goldRatio, bool isOddRow);

private:
    Node layout() override;
};

// The market, where food and supplies change hands for gold. The server takes no part in it.
class TradingScreen : public Window {
public:
    LiveResourceWidget* GoldResourceWidget = nullptr;
    PooledList<TradeResourceEntry>* ResourceContent = nullptr;
    Game::TradeDialog* TradeDialog = nullptr;

    void OnBuyResource(const TradeResourceEntry& tradeResourceEntry) { openTrade(tradeResourceEntry, true); }
    void OnSellResource(const TradeResourceEntry& tradeResourceEntry) { openTrade(tradeResourceEntry, false); }

private:
    Node layout() override;
    void OnEnable() override;
    void OnBackKey() override;
    void openTrade(const TradeResourceEntry& entry, bool isBuying);
};

} // namespace Game
