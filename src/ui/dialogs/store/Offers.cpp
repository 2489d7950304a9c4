/*
 * Classifies offers by payment and shelf, gathers those on sale in a category, and reads how much
 * of an item the player holds. The store's windows and the checkout share these answers, so they
 * agree on what is a bundle, a video offer or a sold-out deal. Nothing is kept between calls.
 */
#include "ui/dialogs/store/Offers.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ConsumableDefinition.h"
#include "model/economy/items/ItemInfo.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/goals/ShopDatabase.h"
#include "model/goals/StoreManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/LiveResourceWidget.h"

#include <algorithm>
#include <tuple>

namespace Game::Offers {

bool IsPaidByVideo(const ShopDefinition& offer) {
    return offer.CostTypeEnum == CostTypes::AdGems || offer.CostTypeEnum == CostTypes::AdBoosts;
}

bool IsBundle(const ShopDefinition& offer) {
    return offer.CategoryTypeEnum == CategoryTypes::Bundles || offer.CategoryTypeEnum == CategoryTypes::LimitedBundles;
}

// A limited bundle whose Limit is 0 does not count, so buying it withdraws nothing.
bool SellsOut(const ShopDefinition& offer) {
    return offer.CategoryTypeEnum == CategoryTypes::LimitedBundles && offer.Limit > 0;
}

std::vector<Def<ShopDefinition>> OnSale(CategoryTypes category) {
    const std::optional<LimitedBundleInfo>& bundle = StoreManager::Instance().CurrentLimitedBundleInfo;
    std::vector<Def<ShopDefinition>> offers;
    for (const Def<ShopDefinition>& offer : ShopDatabase::Instance().GetAllDefinitions()) {
        // Limited bundles sell one at a time: with no current bundle none passes, otherwise only
        // the one with the matching ShopId.
        const bool isInSeason = category != CategoryTypes::LimitedBundles || (bundle && bundle->ShopId == offer->Id);
        if (offer->Active && offer->CategoryTypeEnum == category && offer->CostTypeEnum != CostTypes::Sku && isInSeason)
            offers.push_back(offer);
    }
    // Id settles equal Order values, which keeps the shelves stable. StoreMenu pairs neighbours
    // that have the same icon, so this order also decides which offers share a card.
    std::ranges::sort(offers, {}, [](const Def<ShopDefinition>& offer) { return std::tie(offer->Order, offer->Id); });
    return offers;
}

int64_t HeldCount(const std::string& itemId) {
    const auto held = Client::Instance().Inventory.GetItemInfo(itemId);
    // An item without an inventory entry counts as 0 held.
    return held ? held->Value : 0;
}

bool IsFull(const std::string& itemId) {
    return HeldCount(itemId) >= ItemInfo::MaxValue;
}

std::string FullStackText(const ConsumableDefinition* item, const char* words) {
    // A null item leaves the name blank.
    return Localize(words, item ? item->LocalizedName() : std::string(), Inventory::FormatNumber(ItemInfo::MaxValue));
}

Def<ResourceDefinition> Gem() {
    return ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Gem);
}

Node Purse(const Binding& widget) {
    const AmountStyle style{.ShowMax = false, .IconSize = 40, .FontSize = 30, .TextColor = Color::White};
    return Theme::CenteredRow(Make<LiveResourceWidget>(style).As(widget))
        .MinWidth(170)
        .Padding({22, 6})
        .AlignX(Align::Center)
        .Background(Theme::Surfaces::Plate);
}

} // namespace Game::Offers
