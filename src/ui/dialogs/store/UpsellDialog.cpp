/*
 * Shows the shop offers marked for upselling in one category, optionally narrowed to a single
 * consumable. The category and item are stored first and read only when the dialog is enabled, so
 * changing them while it is open does not alter the list. While shown, it passes game updates to
 * its rows' ad timers and closes once a purchase is awarded.
 */
#include "ui/dialogs/store/UpsellDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "model/economy/items/ConsumableDefinition.h"
#include "ui/dialogs/store/Offers.h"
#include "ui/dialogs/store/StoreItem.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/LiveResourceWidget.h"

#include <algorithm>

namespace Game {

Node UpsellDialog::layout() {
    return Theme::Dialog(BIND(HeaderText), OnTap(&UpsellDialog::OnClose), Offers::Purse(BIND(PremiumResourceWidget)),
        ListOf<StoreItem>(Grid(2).Gap(Theme::Gap).Justify(Align::Center)).As(BIND(StoreItemArea)));
}

void UpsellDialog::OnCreate() {
    ListenWhileShown(&UpsellDialog::onGameUpdate);
    ListenWhileShown(&UpsellDialog::onPurchaseAwarded);
}

void UpsellDialog::SetUpsellData(CategoryTypes categoryType, const Def<ConsumableDefinition>& definition) {
    upsellCategoryType = categoryType;
    // An empty id stands for no particular item, which lets matches accept the whole category's
    // upsell offers.
    upsellConsumableId = definition ? definition->Id : std::string();
}

void UpsellDialog::OnEnable() {
    if (upsellCategoryType == CategoryTypes::Boosts)
        HeaderText->SetText(Localize("Title Upsell Boosts"));
    else if (upsellCategoryType == CategoryTypes::Gems)
        HeaderText->SetText(Localize("Title Upsell Premium Currency"));
    PremiumResourceWidget->SetResource(Offers::Gem());

    StoreItemArea->Clear();
    for (const Def<ShopDefinition>& offer : Offers::OnSale(upsellCategoryType))
        if (matches(*offer))
            StoreItemArea->Add("StoreItem: " + offer->Id).SetItem(offer, nullptr);
}

bool UpsellDialog::matches(const ShopDefinition& offer) const {
    const auto isWanted = [this](const ShopDefinition::ItemInfo& entry) {
        return entry.Consumable && entry.Consumable->Id == upsellConsumableId;
    };
    // The flag is required with or without an item. When one is wanted, a bundle of it and
    // something else is refused, as is an entry without a consumable; an empty item list passes.
    return offer.Upsell && (upsellConsumableId.empty() || std::ranges::all_of(offer.Items, isWanted));
}

void UpsellDialog::onGameUpdate(const ProcessGameUpdateEvent&) {
    for (StoreItem* item : StoreItemArea->Rows())
        item->UpdateAdTimers();
}

} // namespace Game
