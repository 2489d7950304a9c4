/*
 * Lists the supply resources the player owns, with what 100 gold buys of each, and opens a dialog
 * to trade them. Enabling the screen asks the inventory for resources and ratios and fills the
 * rows anew; the rates then stand until it is next enabled. A tapped button goes from its row up
 * to the screen, which hands that row's resource and ratio to the one dialog the rows share.
 */
#include "ui/dialogs/store/TradingScreen.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "ui/dialogs/store/TradeDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/LiveResourceWidget.h"

namespace Game {
namespace {

// A row quotes what this much gold buys.
constexpr int64_t QuotedGold = 100;

} // namespace

Node TradeResourceEntry::layout() {
    // Turns a screen method into a tap handler for this row. The screen is looked up at the tap,
    // not while the layout is built, and the row must sit below a TradingScreen by then.
    const auto trade = [this](void (TradingScreen::*open)(const TradeResourceEntry&)) {
        return [this, open] { (Object().GetInParents<TradingScreen>()->*open)(*this); };
    };
    const AmountStyle amount{.ShowMax = false, .IconSize = 48, .FontSize = 26};
    return Row(Node().Overlay().Background(Theme::Surfaces::Card).As(BIND(RowBackground)),
        Make<Game::ResourceWidget>(amount).As(BIND(ResourceWidget)).Width(150),
        Make<Game::ResourceWidget>(AmountStyle{.ShowMax = false}).As(BIND(GoldWidget)).Grow(),
        Theme::PrimaryButton(Key{"Button Buy"}, trade(&TradingScreen::OnBuyResource), Theme::ButtonSize::Small)
            .Width(120)
            .As(BIND(BuyButton)),
        Theme::GoldButton(Key{"Button Sell"}, trade(&TradingScreen::OnSellResource), Theme::ButtonSize::Small)
            .Width(120)
            .As(BIND(SellButton)))
        .Gap(8)
        .Padding(10);
}

void TradeResourceEntry::SetTradeData(const Def<Model::ResourceDefinition>& resourceDefinition,
    const Def<Model::ResourceDefinition>& goldResourceDefinition, int goldRatio, bool isOddRow) {
    ResourceDefinition = resourceDefinition;
    GoldRatio = goldRatio;
    ResourceWidget->SetResource(resourceDefinition);
    ResourceWidget->SetValues(goldRatio * QuotedGold, 0);

    // What those goods are usually worth: over the quoted gold when they are cheap now.
    const double usualRatio =
        (static_cast<double>(resourceDefinition->MinPerGold) + resourceDefinition->MaxPerGold) * 0.5;
    GoldWidget->SetResource(goldResourceDefinition);
    // With 8 to 12 units per gold the usual ratio is 10. At a ratio of 12 the row reads 1200 units
    // against 120 gold; at 8 it reads 800 against 80.
    GoldWidget->SetValues(Numeric::ToInt64(goldRatio / usualRatio * QuotedGold), 0);

    // A ratio of zero gives no rate to trade at, so the row stays listed with both buttons
    // disabled.
    BuyButton->SetInteractable(goldRatio > 0);
    SellButton->SetInteractable(goldRatio > 0);
    RowBackground->SetActive(isOddRow);
}

Node TradingScreen::layout() {
    const AmountStyle purse{.ShowMax = false, .IconSize = 48, .FontSize = 30};
    return Stack(Theme::Menu(
                     Key{"Title Trading"}, [] { UIManager::Instance->ShowActionMenu(); },
                     Theme::Card(Make<LiveResourceWidget>(purse).As(BIND(GoldResourceWidget)).AlignX(Align::Center),
                         Theme::Note(Key{"Label Resources To Gold Ratio"}).Centered()),
                     Theme::ScrollArea(ListOf<TradeResourceEntry>(Column()).As(BIND(ResourceContent)))),
        Make<Game::TradeDialog>().As(BIND(TradeDialog)).Hidden());
}

void TradingScreen::OnEnable() {
    TradeDialog->SetActive(false);
    const Def<ResourceDefinition> gold = ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Gold);
    GoldResourceWidget->SetResource(gold);

    Inventory& inventory = Client::Instance().Inventory;
    const std::vector<Def<ResourceDefinition>> resources = inventory.GetAllOwnedSupplyResourceDefinitions();
    // Matched to the resources by index below, so both lists must agree in order and length.
    const std::vector<int> ratios = inventory.GetGoldRatios(resources);
    ResourceContent->Clear();
    for (size_t i = 0; i < resources.size(); ++i)
        ResourceContent->Add("ResourceEntry: " + resources[i]->Id)
            .SetTradeData(resources[i], gold, ratios[i], i % 2 == 1);
}

// Goes back one step at a time: an open trade closes first, and the next press leaves the market.
void TradingScreen::OnBackKey() {
    if (TradeDialog->IsActiveSelf())
        TradeDialog->OnClose();
    else
        UIManager::Instance->ShowActionMenu();
}

void TradingScreen::openTrade(const TradeResourceEntry& entry, bool isBuying) {
    TradeDialog->SetActive(true);
    // Passes on the ratio the row was filled with instead of asking again, so the dialog starts
    // from the rate the player saw.
    TradeDialog->SetData(entry.ResourceDefinition, entry.GoldRatio, isBuying);
}

} // namespace Game
