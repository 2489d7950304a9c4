/*
 * Presents a single shop offer as a bundle. SetData hands the definition to the embedded store
 * item, game updates refresh its timers, and the dialog closes when the item reports the offer's
 * end or a purchase is awarded.
 */
#include "ui/dialogs/store/LimitedTimeOfferDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "ui/dialogs/store/StoreItem.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node LimitedTimeOfferDialog::layout() {
    // Within this class StoreItem names the member, so the type has to be written as
    // Game::StoreItem.
    return Theme::Dialog(BIND(Title), OnTap(&LimitedTimeOfferDialog::OnClose),
        Theme::Celebrated("Art/UI/Gift.png", 120), Theme::Body(Key{"Label Limited Time Offer"}).Centered(),
        Make<Game::StoreItem>(Game::StoreItem::Shape::Bundle).As(BIND(StoreItem)));
}

void LimitedTimeOfferDialog::OnCreate() {
    StoreItem->OnOfferEnded = OnTap(&LimitedTimeOfferDialog::OnClose);
    ListenWhileShown(&LimitedTimeOfferDialog::onGameUpdate);
    ListenWhileShown(&LimitedTimeOfferDialog::onPurchaseAwarded);
}

void LimitedTimeOfferDialog::SetData(const Def<ShopDefinition>& shopDefinition) {
    Title->SetText(Localize("Title Limited Time Offer"));
    StoreItem->SetActive(true);
    StoreItem->SetItem(shopDefinition, nullptr);
}

void LimitedTimeOfferDialog::onGameUpdate(const ProcessGameUpdateEvent&) {
    StoreItem->UpdateLimitedTimers();
}

} // namespace Game
