/*
 * Trades gold for a resource or the resource for gold, in an amount chosen with a slider. SetData
 * must come first, as it sets the resource, ratio and direction that amounts reads. The slider's
 * preview and the trade itself both go through amounts, so the trade uses the inventory as it
 * stands when the button is tapped.
 */
#include "ui/dialogs/store/TradeDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/LiveResourceWidget.h"

#include <cmath>

namespace Game {

// The ratio is how much resource one gold buys. With 30 gold, room for 1050 and a ratio of 100, at
// most 10 gold can be spent; a share of 0.25 gives 2.5, rounded up to 3 gold for 300.
TradeAmounts TradeAmounts::Buying(int64_t goldHeld, int64_t roomForResource, int goldRatio, float share) {
    if (goldRatio <= 0 || roomForResource <= 0)
        return {};
    // Dividing the room first means that the later product with the ratio cannot exceed the room,
    // and so cannot overflow.
    const int64_t mostGold = std::min(roomForResource / goldRatio, goldHeld);
    // Rounding up makes the smallest move of the slider buy something when a trade is possible,
    // and the outer minimum keeps the result affordable.
    const int64_t gold = std::min(Numeric::ToInt64(std::ceil(static_cast<double>(mostGold) * share)), mostGold);
    return {gold * goldRatio, gold};
}

TradeAmounts TradeAmounts::Selling(int64_t resourceHeld, int goldRatio, float share) {
    if (goldRatio <= 0)
        return {};
    // Single precision can round a large holding upward.
    const int64_t resource = std::min(Numeric::ToInt64(share * static_cast<float>(resourceHeld)), resourceHeld);
    // Whole division rounds down: 250 at a ratio of 100 yields 2 gold.
    return {resource, resource / goldRatio};
}

Node TradeDialog::layout() {
    const AmountStyle side{.ShowMax = false, .IconSize = 84, .FontSize = 34, .Direction = Flow::Column};
    return Theme::Dialog(BIND(Title), OnTap(&TradeDialog::OnClose),
        Theme::CenteredRow(Theme::Value(Key{"Label You Have"}),
            Make<LiveResourceWidget>(AmountStyle{.ShowMax = false}).As(BIND(TradingResourceWidget))),
        Theme::Card(Grid(3, Make<Game::ResourceWidget>(side).As(BIND(ResourceWidget)),
                        Theme::Icon("Art/UI/Trade.png", 64).Anchor(Align::Center, Align::Center),
                        Make<Game::ResourceWidget>(side).As(BIND(GoldResourceWidget))),
            Theme::SliderBar(0, 1, [this](float) { OnSliderChanged(); }).As(BIND(Slider))),
        Theme::PrimaryButton(BIND(ButtonText), OnTap(&TradeDialog::OnTrade)).Named("TradeButton"));
}

void TradeDialog::OnCreate() {
    ListenWhileShown(&TradeDialog::onResourceChanged);
}

void TradeDialog::SetData(const Def<ResourceDefinition>& resource, int ratio, bool buying) {
    resourceDefinition = resource;
    goldRatio = ratio;
    isBuying = buying;
    const Def<ResourceDefinition> gold = ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Gold);
    ResourceWidget->SetResource(resource);
    GoldResourceWidget->SetResource(gold);
    TradingResourceWidget->SetResource(isBuying ? gold : resource);
    Title->SetText(Localize(isBuying ? "Title Trade For Resource" : "Title Trade For Gold"));
    ButtonText->SetText(Localize(isBuying ? "Button Buy" : "Button Sell"));
    Slider->SetValue(0);
    // A new resource or direction needs new amounts even if the slider already stood at 0.
    OnSliderChanged();
}

TradeAmounts TradeDialog::amounts() const {
    Inventory& inventory = Client::Instance().Inventory;
    const int64_t goldHeld = inventory.GetResourceInfo(ResourceIds::Gold).Value();
    const ResourceInfo& holding = inventory.GetResourceInfo(resourceDefinition->Id);
    // A holding at or above its maximum leaves no positive room, which Buying turns into an empty
    // trade.
    return isBuying ? TradeAmounts::Buying(goldHeld, holding.MaxValue() - holding.Value(), goldRatio, Slider->Value())
                    : TradeAmounts::Selling(holding.Value(), goldRatio, Slider->Value());
}

void TradeDialog::OnSliderChanged() {
    const TradeAmounts trade = amounts();
    // The side being given is shown as negative and the side received as positive.
    ResourceWidget->SetValues(isBuying ? trade.Resource : -trade.Resource, 0);
    GoldResourceWidget->SetValues(isBuying ? -trade.Gold : trade.Gold, 0);
}

void TradeDialog::OnTrade() {
    const TradeAmounts trade = amounts();
    const Loot goods{LootTypes::Supply, resourceDefinition->Id, trade.Resource};
    const Loot gold{LootTypes::Supply, ResourceIds::Gold, trade.Gold};
    const Loot& given = isBuying ? gold : goods;
    // This is a copy, unlike the given side, because its value is corrected after the trade.
    Loot received = isBuying ? goods : gold;

    Inventory& inventory = Client::Instance().Inventory;
    // Read before anything is added, so that the difference is what really arrived: 95 held of at
    // most 100, plus 10, is reported as 5.
    const int64_t heldBefore = inventory.GetResourceInfo(received.Id).Value();
    inventory.SubtractResource(given.Id, given.Value);
    inventory.AddResource(received.Id, received.Value);
    // A full purse takes less than was offered.
    received.Value = inventory.GetResourceInfo(received.Id).Value() - heldBefore;

    OnClose();
    UIManager::Instance->ShowLootResultsDialog({received}, true);
}

} // namespace Game
