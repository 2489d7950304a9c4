/*
 * Changes a player's gems, items and cooldowns and answers what upgrades are worth. Maps and
 * cooldowns are texts in the record, so a change parses one, edits it and writes it back whole.
 * KeepWhatFits measures room by the record as it stands, so it must see rolled loot before Receive
 * books it.
 */
#include "server/Player.h"

#include "core/util/EnumUtil.h"
#include "core/util/Numeric.h"
#include "model/economy/items/ItemInfo.h"
#include "model/economy/loot/Loot.h"
#include "model/economy/progression/LeaderStatInfo.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/goals/Funnels.h"
#include "model/goals/SessionRecords.h"
#include "server/RecordMaps.h"

#include <algorithm>
#include <map>

namespace Server {

using namespace Model;

bool Player::ClampTimesTo(int64_t now) {
    AdWatchInfo ads = AdWatchInfo::Parse(Record.AdWatchInfo);
    MonthlyRewardInfo calendar = MonthlyRewardInfo::Parse(Record.MonthlyRewardInfo);
    // Both clamps run before the results are joined; with || on the calls themselves, late ads
    // would leave the calendar unclamped.
    const bool wereAdsLater = ads.ClampTo(now);
    const bool wasRewardLater = calendar.ClampTo(now);
    if (wereAdsLater)
        Record.AdWatchInfo = ads.ToString();
    if (wasRewardLater)
        Record.MonthlyRewardInfo = calendar.ToString();
    return wereAdsLater || wasRewardLater;
}

Player Player::Create(int32_t playerId, int64_t now) {
    Player player;
    PlayerSessionData& record = player.Record;
    record.PlayerId = playerId;
    record.CreationTime = now;
    record.CurrentFunnel = EnumUtil<Funnels>::Name(Funnels::None);
    for (std::string* map : {&record.BoostInfoMap, &record.ItemMap, &record.OstrelUpgradeMap, &record.RelicMap,
             &record.LimitedBundleMap, &record.PurchaseMap})
        *map = "{}";
    record.AdWatchInfo = AdWatchInfo{}.ToString();
    record.MonthlyRewardInfo = MonthlyRewardInfo{}.ToString();
    record.PurchaseInfo = PurchaseInfo{}.ToString();
    record.LeaderStatInfo = LeaderStatInfo{.AvailablePoints = 0}.ToString();
    return player;
}

bool Player::TrySpendGems(int64_t cost) {
    // A negative cost would add gems when subtracted. A cost of 0 succeeds.
    if (cost < 0 || cost > Record.GemCount)
        return false;
    Record.GemCount -= cost;
    return true;
}

bool Player::TryTakeItem(const std::string& itemId) {
    if (EntryOf<int64_t>(Record.ItemMap, itemId) <= 0)
        return false;
    EditMap<int64_t>(Record.ItemMap, [&](auto& items) {
        // The last one takes its key along, so an item that has run out reads as 0, like one never
        // owned.
        if (--items[itemId] == 0)
            items.erase(itemId);
    });
    return true;
}

void Player::AddItem(const std::string& itemId, int64_t count) {
    if (itemId.empty() || count <= 0)
        return;
    // The sum saturates before the cap is applied, since a sum that wrapped to a negative number
    // would pass std::min.
    const int64_t total = Numeric::SaturatingAdd(EntryOf<int64_t>(Record.ItemMap, itemId), count);
    SetEntry(Record.ItemMap, itemId, std::min(total, ItemInfo::MaxValue));
}

void Player::Receive(const std::vector<Loot>& loot) {
    for (const Loot& entry : loot) {
        // Gems of 0 or less match no later branch and are passed over. A relic entry counts as
        // one, whatever its value.
        if (entry.LootType == LootTypes::Gems && entry.Value > 0)
            Record.GemCount = Numeric::SaturatingAdd(Record.GemCount, entry.Value);
        else if (entry.LootType == LootTypes::Boost || entry.LootType == LootTypes::Item)
            AddItem(entry.Id, entry.Value);
        else if (entry.LootType == LootTypes::Relic)
            ++RelicsFoundOnIsland;
    }
}

void Player::KeepWhatFits(std::vector<Loot>& loot) const {
    // Room left per item id, shared by all entries with that id. With a limit of 10 and 7 held,
    // two entries of 2 come out as 2 and 1.
    std::map<std::string, int64_t, std::less<>> room;
    for (Loot& entry : loot) {
        if (entry.LootType != LootTypes::Boost && entry.LootType != LootTypes::Item)
            continue;
        auto [place, isNew] = room.try_emplace(entry.Id, 0);
        // Never below 0, because std::clamp needs an upper bound no less than its lower one.
        if (isNew)
            place->second = std::max<int64_t>(ItemInfo::MaxValue - EntryOf<int64_t>(Record.ItemMap, entry.Id), 0);
        entry.Value = std::clamp<int64_t>(entry.Value, 0, place->second);
        place->second -= entry.Value;
    }
    std::erase_if(loot, [](const Loot& entry) {
        return (entry.LootType == LootTypes::Boost || entry.LootType == LootTypes::Item) && entry.Value == 0;
    });
}

double Player::OstrelEffect(std::string_view idName) const {
    const auto upgrade = OstrelProgressionDatabase::Instance().FindOstrelUpgradeDefinitionByIdName(idName);
    return upgrade ? OstrelUpgradeLevel(idName) * upgrade->Amount : 0;
}

int Player::OstrelUpgradeLevel(std::string_view idName) const {
    const auto upgrade = OstrelProgressionDatabase::Instance().FindOstrelUpgradeDefinitionByIdName(idName);
    // Definitions are found by id name, but bought levels are keyed by IdAsString. An upgrade
    // never bought has no entry and gives 0.
    return upgrade ? EntryOf<int>(Record.OstrelUpgradeMap, upgrade->IdAsString) : 0;
}

} // namespace Server
