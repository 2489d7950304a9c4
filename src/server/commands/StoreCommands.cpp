/*
 * Sells and gives out the shop's offers and keeps the player's limited bundle current. Purchases
 * with gems and rewards for ads take the same path: findForSale checks the offer, the command
 * settles the price or the cooldown, and handOver counts the purchase and awards the loot. The
 * current bundle is named in the record, while BundlePurchases counts what was bought of it since
 * it was offered. RotateLimitedBundle resets that count whenever it offers a bundle.
 */
#include "server/commands/Commands.h"

#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/goals/SessionRecords.h"
#include "model/goals/ShopDatabase.h"
#include "model/goals/StoreManager.h"
#include "server/RecordMaps.h"

namespace Server::Commands {
namespace {

using namespace Model;

bool isLimitedBundle(const ShopDefinition& offer) {
    return offer.CategoryTypeEnum == CategoryTypes::LimitedBundles;
}

// A limited bundle is for sale only while it is the player's current one, and its limit counts from then.
bool isForSale(const Exchange& exchange, const Def<ShopDefinition>& offer) {
    // A missing definition counts as not for sale, so callers can pass the result of a lookup
    // without testing it.
    if (!offer || !offer->Active)
        return false;
    int64_t bought = EntryOf<int64_t>(exchange.Record.PurchaseMap, offer->Id);
    if (isLimitedBundle(*offer)) {
        const auto current = LimitedBundleInfo::Parse(exchange.Record.CurrentLimitedBundle);
        if (current.ShopId != offer->Id || current.HasExpired(exchange.Now, offer->TimeLimitInHours))
            return false;
        // PurchaseMap counts over all time. A bundle with a limit of 2 that was bought twice on an
        // earlier run would be sold out at once on its return, so the count of this run is used.
        bought = exchange.Player.BundlePurchases;
    }
    // A limit of 0 or less means no limit. With a limit of 3, the third purchase passes at 2
    // bought and the fourth is refused at 3.
    return offer->Limit <= 0 || bought < offer->Limit;
}

// An offer is not sold, nor given, where a full stack would swallow part of it.
Def<ShopDefinition> findForSale(const Exchange& exchange, const std::string& offerId) {
    const auto offer = ShopDatabase::Instance().GetDefinitionById(offerId);
    RefuseUnless(isForSale(exchange, offer));
    RefuseUnless(!offer->FirstItemBeyondLimit(
        [&](const std::string& id) { return EntryOf<int64_t>(exchange.Record.ItemMap, id); }));
    return offer;
}

// Expects an offer that findForSale has passed and whose price is settled; nothing is checked
// again here.
void handOver(Exchange& exchange, const ShopDefinition& offer) {
    EditMap<int64_t>(exchange.Record.PurchaseMap, [&](auto& bought) { ++bought[offer.Id]; });
    if (isLimitedBundle(offer))
        ++exchange.Player.BundlePurchases;
    LootPayload payload = exchange.NewPayload();
    offer.PutLootInPayload(payload, /*relicsRemaining=*/0, &exchange.Record);
    exchange.Award(payload);
}

// Returns the first bundle, in the order of the database, that may be offered now, or nothing.
std::optional<LimitedBundleInfo> findDueBundle(const Exchange& exchange) {
    const PlayerSessionData& record = exchange.Record;
    ShopDefinition::ConditionCheckPayload history{.SessionCount = record.SessionCount};
    Json::ReadInto(record.PurchaseMap, history.PurchaseMap);
    Json::ReadInto(record.LimitedBundleMap, history.LimitedBundleMap);

    for (const auto& offer : ShopDatabase::Instance().GetAllLimitedBundleDefinitions()) {
        // The offer's own conditions know of this too, but an offer need not have any.
        const auto before = history.LimitedBundleMap.find(offer->Id);
        if (before != history.LimitedBundleMap.end()) {
            const int64_t resetTime = LimitedBundleInfo::Parse(before->second).ResetTime;
            // A bundle offered before comes back once its reset time is reached; a reset time of 0
            // means it never does.
            if (resetTime == 0 || exchange.Now < resetTime)
                continue;
        }
        if (!offer->Active || offer->CostTypeEnum == CostTypes::Sku || !offer->IsLimitedBundleConditionMet(history))
            continue;
        LimitedBundleInfo bundle{.ShopId = offer->Id, .StartTime = offer->GetLimitedBundleStartTime()};
        // The wait counts from the start of the offer and not from its end: with ResetDays at 7,
        // the bundle may return seven days after StartTime.
        if (offer->ResetDays > 0)
            bundle.ResetTime =
                Numeric::SaturatingAdd(bundle.StartTime, Numeric::SaturatingMultiply(TicksPerDay, offer->ResetDays));
        // The start time comes from the offer itself, so its time may already have run out by now.
        // Such a bundle is passed over and the search goes on.
        if (!bundle.HasExpired(exchange.Now, offer->TimeLimitInHours))
            return bundle;
    }
    return std::nullopt;
}

} // namespace

// Only the game knows what its research and its airship cost, so the price is taken as it comes.
void SpendPremiumCurrencyGeneric(Exchange& exchange, int64_t cost) {
    RejectUnless(cost >= 0);
    RefuseUnless(exchange.Player.TrySpendGems(cost));
}

void PurchaseStoreItemWithGems(Exchange& exchange, std::string offerId) {
    const auto offer = findForSale(exchange, offerId);
    // The kind of price is tested first, so an offer that is not sold for gems is refused before
    // any are spent.
    RefuseUnless(offer->CostTypeEnum == CostTypes::Gems && exchange.Player.TrySpendGems(offer->Cost));
    auto totals = PurchaseInfo::Parse(exchange.Record.PurchaseInfo);
    ++totals.SoftPurchaseCount;
    totals.SoftPurchaseSum += offer->Cost;
    exchange.Record.PurchaseInfo = totals.ToString();
    handOver(exchange, *offer);
}

void GetAdLoot(Exchange& exchange, std::string offerId) {
    const auto offer = findForSale(exchange, offerId);
    auto ads = AdWatchInfo::Parse(exchange.Record.AdWatchInfo);
    // The two kinds of ad offer have separate cooldowns, and watching for one does not delay the
    // other. An offer with any other kind of price is refused, so nothing sold for gems can be had
    // here for free.
    if (offer->CostTypeEnum == CostTypes::AdGems) {
        RefuseUnless(StoreManager::CanWatchAdGem(exchange.Now, ads.LastAdGemWatchTime));
        ads.LastAdGemWatchTime = exchange.Now;
    } else {
        RefuseUnless(offer->CostTypeEnum == CostTypes::AdBoosts &&
                     StoreManager::CanWatchAdBoost(exchange.Now, ads.LastAdBoostWatchTime));
        ads.LastAdBoostWatchTime = exchange.Now;
    }
    ++ads.TotalAdsWatched;
    exchange.Record.AdWatchInfo = ads.ToString();
    handOver(exchange, *offer);
}

void RotateLimitedBundle(Exchange& exchange) {
    PlayerSessionData& record = exchange.Record;
    // Set again below if this session brings a bundle, so the game is told of it as new just once.
    record.HasNewLimitedBundle = false;
    const std::string currentId = LimitedBundleInfo::Parse(record.CurrentLimitedBundle).ShopId;
    // The current bundle stays while it can still be bought. One that has expired, is sold out,
    // was switched off or has left the database is replaced.
    if (!currentId.empty() && isForSale(exchange, ShopDatabase::Instance().GetDefinitionById(currentId)))
        return;

    // Cleared before the search, so the player has no bundle if none is due.
    record.CurrentLimitedBundle.clear();
    if (const auto bundle = findDueBundle(exchange)) {
        record.CurrentLimitedBundle = bundle->ToString();
        record.HasNewLimitedBundle = true;
        // Remembers the offer and its reset time, which is what keeps findDueBundle from offering
        // it again too early.
        SetEntry(record.LimitedBundleMap, bundle->ShopId, record.CurrentLimitedBundle);
        exchange.Player.BundlePurchases = 0;
    }
}

} // namespace Server::Commands
