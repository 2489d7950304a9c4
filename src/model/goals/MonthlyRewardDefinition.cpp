/*
 * Builds reward rows from their text and finds the reward for a day of the month. A row is parsed
 * once into a list of loot, and a month then holds shared links to its rows, set up by Initialize.
 * GetReward turns a day into a row and a place within it, and ItemBeyondLimit uses that result to
 * test whether an item would overfill the player's stock. GetReward finds nothing until Initialize
 * has run.
 */
#include "model/goals/MonthlyRewardDefinition.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/items/ItemInfo.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/goals/MonthlyRewardDatabase.h"

#include <algorithm>

namespace Model {

MonthlyRewardDefinition::RowInfo::RowInfo(const MonthlyRewardDefinition& definition) {
    const JsonData& data = definition.Data;
    // The order matters, because a reward's position in RowLoot decides its day.
    for (const std::string& item : {data.Item1, data.Item2, data.Item3, data.Item4, data.Item5})
        buildLoot(item);
}

void MonthlyRewardDefinition::RowInfo::buildLoot(std::string_view item) {
    const std::vector<std::string> parts = Text::Split(item, ':');
    const std::string& kind = parts.front();
    if (kind != "Gems" && kind != "Item") {
        // The empty entry keeps the later days in their places.
        Client::LogError("RowInfo Loot not found: " + kind);
        RowLoot.emplace_back();
        return;
    }
    // Both known kinds need a second part: the amount for gems, the consumable's id for an item.
    if (parts.size() < 2)
        throw DataError(Text::Format("the reward \"{0}\" has no value", item));

    if (kind == "Gems") {
        RowLoot.push_back({LootTypes::Gems, ResourceIds::Gem, Text::Parse<int64_t>(parts[1])});
        return;
    }
    std::optional<Loot> loot = ItemDatabase::Instance().GetLootFromId(parts[1]);
    if (!loot)
        throw DataError(Text::Format("there is no consumable \"{0}\"", parts[1]));
    // The count is optional: "Item:x:3" gives three of x, and "Item:x" gives one.
    loot->Value = parts.size() > 2 ? Text::Parse<int64_t>(parts[2]) : 1;
    RowLoot.push_back(*loot);
}

void MonthlyRewardDefinition::Initialize() {
    // Starting afresh lets this run again without adding the rows twice. A row that is not found
    // still takes its slot, so later rows keep their days.
    rowData.clear();
    for (const std::string& rowId : {Data.Row1, Data.Row2, Data.Row3, Data.Row4}) {
        // A row's own record names no rows, and looking up its blanks would only fill the log.
        rowData.push_back(
            rowId.empty() && !Data.RowId.empty() ? nullptr : MonthlyRewardDatabase::Instance().GetRowInfoById(rowId));
    }
}

std::optional<Loot> MonthlyRewardDefinition::GetReward(int day) const {
    if (day < 1)
        return std::nullopt;
    // Days count from 1 and places from 0. If a row holds 5 rewards, day 7 is place 6, which is
    // the second reward of the second row.
    const auto place = static_cast<size_t>(day - 1);
    const size_t row = place / RewardsPerRow;
    if (row >= rowData.size() || !rowData[row])
        return std::nullopt;
    return rowData[row]->RowLoot[place % RewardsPerRow];
}

Def<ConsumableDefinition> MonthlyRewardDefinition::ItemBeyondLimit(
    int day, const std::function<int64_t(const std::string& id)>& heldCount) const {
    const std::optional<Loot> reward = GetReward(day);
    // Gems and days without a reward have no item limit to pass, so they give null.
    if (!reward || (reward->LootType != LootTypes::Item && reward->LootType != LootTypes::Boost))
        return nullptr;
    const Def<ConsumableDefinition> item = ItemDatabase::Instance().GetDefinitionById(reward->Id);
    // A negative reward counts as 0, and the sum saturates so that a huge count cannot wrap round
    // and seem to fit.
    const int64_t total = Numeric::SaturatingAdd(heldCount(reward->Id), std::max<int64_t>(reward->Value, 0));
    // Reaching the limit exactly is still allowed; only a total above it returns the item.
    return item && total > ItemInfo::MaxValue ? item : nullptr;
}

} // namespace Model
