/*
 * Turns a row of the store's table into an offer, then works out what it holds and whether it may
 * go on sale. The constructor copies the plain fields and reads the start conditions, but the
 * contents wait for Initialize, since they refer to other tables. Until then Items is empty, and
 * PutLootInPayload adds nothing. Start conditions are judged against the player's purchases, past
 * bundles and session count, with the time taken from DeviceClock.
 */
#include "model/goals/ShopDefinition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/DataError.h"
#include "core/util/DeviceClock.h"
#include "core/util/EnumUtil.h"
#include "core/util/Numeric.h"
#include "core/util/RuntimeEnums.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/items/ItemInfo.h"
#include "model/economy/loot/LootDatabase.h"
#include "model/economy/loot/LootPayload.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/goals/SessionRecords.h"

#include <algorithm>

namespace Model {
namespace {

// A consumable that is neither a boost nor a loot box still gets its line in the payload, with the
// type None.
LootTypes lootTypeOf(const ConsumableDefinition& consumable) {
    switch (consumable.ConsumableTypeEnum) {
    case ConsumableTypes::Boost: return LootTypes::Boost;
    case ConsumableTypes::LootBox: return LootTypes::Item;
    default: return LootTypes::None;
    }
}

int64_t timesBought(const ShopDefinition::ConditionCheckPayload& payload, const std::string& offerId) {
    const auto found = payload.PurchaseMap.find(offerId);
    return found == payload.PurchaseMap.end() ? 0 : found->second;
}

// A bundle that has been on offer before goes by its reset time alone; any other by its purchase limit.
bool canBeOffered(const ShopDefinition& offer, const ShopDefinition::ConditionCheckPayload& payload) {
    if (const auto past = payload.LimitedBundleMap.find(offer.Id); past != payload.LimitedBundleMap.end()) {
        // A stored text that cannot be read gives a ResetTime of 0, so the bundle is not offered
        // again.
        const int64_t resetTime = LimitedBundleInfo::Parse(past->second).ResetTime;
        return resetTime != 0 && DeviceClock::UtcTicks() >= resetTime;
    }
    return offer.Limit <= 0 || timesBought(payload, offer.Id) < offer.Limit;
}

} // namespace

ShopDefinition::ItemInfo::ItemInfo(std::string_view entry) {
    const std::vector<std::string> parts = Text::Split(entry, ':');
    const std::string& kind = parts.front();
    // Checked only when a known kind asks for it, so an unknown kind without a value is logged and
    // does not throw.
    const auto value = [&]() -> const std::string& {
        if (parts.size() < 2)
            throw DataError(Text::Format("the item \"{0}\" has no value", entry));
        return parts[1];
    };

    if (kind == "Loot") {
        LootPoolRuntimeEnum = RuntimeEnums::GetEnum(value());
    } else if (kind == "Gems" || kind == "ExtraGems") {
        ItemType = kind == "Gems" ? ItemTypes::Gems : ItemTypes::ExtraGems;
        Amount = Text::Parse<int64_t>(value());
    } else if (kind == "Consumable") {
        ItemType = ItemTypes::Consumable;
        Consumable = ItemDatabase::Instance().GetDefinitionById(value());
        Amount = parts.size() > 2 ? Text::Parse<int64_t>(parts[2]) : 1;
    } else {
        Client::LogError("ShopDefinition Item type not found: " + kind);
    }
}

void ShopDefinition::ItemInfo::PutLootInPayload(const std::vector<ItemInfo>& items, LootPayload& lootPayload,
    int relicsRemaining, PlayerSessionData* playerSessionData) {
    int64_t gems = 0;
    for (const ItemInfo& item : items) {
        switch (item.ItemType) {
        case ItemTypes::Gems:
        case ItemTypes::ExtraGems: gems = Numeric::SaturatingAdd(gems, item.Amount); break;
        case ItemTypes::Loot:
            LootDatabase::Instance().PutLootInPayload(
                lootPayload, item.LootPoolRuntimeEnum, relicsRemaining, playerSessionData);
            break;
        case ItemTypes::Consumable:
            if (item.Consumable)
                lootPayload.LootList.push_back({lootTypeOf(*item.Consumable), item.Consumable->Id, item.Amount});
            break;
        }
    }
    // The gem line goes ahead of whatever the payload already held.
    // "Gems:100,Consumable:x,ExtraGems:20" puts 120 gems first and x after them; a total of 0 adds
    // no line.
    if (gems > 0)
        lootPayload.LootList.insert(lootPayload.LootList.begin(), {LootTypes::Gems, ResourceIds::Gem, gems});
}

ShopDefinition::StartCondition::StartCondition(std::string_view entry) {
    const std::vector<std::string> parts = Text::Split(entry, ':');
    // The members keep their defaults, a SessionCount of -1, no offer and no day, which
    // IsConditionMet takes as never met.
    if (parts.size() < 2)
        return;

    const std::string& key = parts[0];
    const std::string& value = parts[1];
    if (key == "Sessions") {
        SessionCount = Text::TryParse<int64_t>(value).value_or(0);
    } else if (key == "BoughtId") {
        BoughtId = value;
    } else if (key == "Day") {
        StartDay = EnumUtil<DayOfWeek>::TryParse(value);
        HasStartDay = true;
    }
}

bool ShopDefinition::StartCondition::IsConditionMet(
    const ShopDefinition& definition, const ConditionCheckPayload& payload) const {
    if (!canBeOffered(definition, payload))
        return false;
    if (SessionCount >= 0 && payload.SessionCount >= SessionCount)
        return true;
    if (!BoughtId.empty() && timesBought(payload, BoughtId) > 0)
        return true;
    // An entry sets one kind of condition at most, so without a day there is nothing left that
    // could be met.
    if (!HasStartDay)
        return false;
    // For Friday and a limit of 48 hours, the window runs from Friday 00:00 UTC up to, but not
    // including, Sunday 00:00. With 168 hours or more it does not close, because the start moves
    // on each week before the time is up.
    const LimitedBundleInfo window{.ShopId = definition.Id, .StartTime = GetConditionStartTime()};
    return !window.HasExpired(DeviceClock::UtcTicks(), definition.TimeLimitInHours);
}

int64_t ShopDefinition::StartCondition::GetConditionStartTime() const {
    if (!HasStartDay)
        return 0;
    constexpr int DaysPerWeek = 7;
    const int64_t now = DeviceClock::UtcTicks();
    // Adding a week keeps the remainder from going negative. On a Monday, a StartDay of Friday
    // gives 3 days back; on the day itself it gives 0.
    const int daysBack =
        (DaysPerWeek + static_cast<int>(Ticks::ToDayOfWeek(now)) - static_cast<int>(StartDay)) % DaysPerWeek;
    return Ticks::StartOfDay(now) - daysBack * TicksPerDay;
}

ShopDefinition::ShopDefinition(const JsonData& data)
    : Data(data),
      Id(data.Id),
      Order(data.Order),
      Active(data.Active),
      Upsell(data.Upsell),
      Icon(Text::Format("Art/Shop/{0}.png", data.Icon)),
      Cost(data.Cost),
      Bonus(data.Bonus),
      Limit(data.Limit),
      TimeLimitInHours(data.TimeLimit),
      ResetDays(data.ResetDays),
      CategoryTypeEnum(EnumUtil<CategoryTypes>::TryParse(data.CategoryType)),
      CostTypeEnum(EnumUtil<CostTypes>::TryParse(data.CostType)) {
    // Without a start text the offer has no conditions, which counts as met. An entry that names
    // no known condition would instead keep the bundle from ever being offered.
    if (!data.Start.empty())
        for (const std::string& entry : Text::Split(data.Start, ','))
            StartConditions.emplace_back(entry);
}

void ShopDefinition::Initialize() {
    // Clearing first keeps a repeated call from doubling the contents.
    Items.clear();
    try {
        for (const std::string& entry : Text::Split(Data.Item, ','))
            Items.emplace_back(entry);
    } catch (const DataError& error) {
        // The entry's own error does not say which offer it belongs to, so the id is added here.
        throw DataError(Text::Format("ConfigData/Shop.json: offer {0}: {1}", Id, error.what()));
    }
}

std::string ShopDefinition::LocalizedName() const {
    // The key starts with "Boost" whatever the offer's category is.
    return Localize(Text::Format("Boost {0} Name", Id));
}

std::string ShopDefinition::LocalizedDesc() const {
    return Localize(Text::Format("Boost {0} Desc", Id));
}

void ShopDefinition::PutLootInPayload(
    LootPayload& lootPayload, int relicsRemaining, PlayerSessionData* playerSessionData) const {
    ItemInfo::PutLootInPayload(Items, lootPayload, relicsRemaining, playerSessionData);
}

Def<ConsumableDefinition> ShopDefinition::FirstItemBeyondLimit(
    const std::function<int64_t(const std::string& id)>& heldCount) const {
    std::map<std::string, int64_t> wanted;
    for (const ItemInfo& item : Items) {
        if (item.ItemType != ItemInfo::ItemTypes::Consumable || !item.Consumable)
            continue;
        // Entries for the same consumable are added up, since each might fit alone. If the player
        // is 5 short of the maximum, two entries of 3 fail at the second, where the total is 6.
        // heldCount must therefore give what is held before any of the offer is added. What a loot
        // pool may yield is not counted.
        int64_t& total = wanted[item.Consumable->Id];
        total = Numeric::SaturatingAdd(total, std::max<int64_t>(item.Amount, 0));
        // Reaching the maximum exactly still fits. The name is qualified because the nested
        // ItemInfo hides the other one here.
        if (Numeric::SaturatingAdd(heldCount(item.Consumable->Id), total) > Model::ItemInfo::MaxValue)
            return item.Consumable;
    }
    return nullptr;
}

bool ShopDefinition::IsLimitedBundleConditionMet(const ConditionCheckPayload& payload) const {
    // The entries of one start text must all hold together: "Sessions:5,Day:Friday" needs both the
    // five sessions and the open window.
    return std::ranges::all_of(
        StartConditions, [&](const StartCondition& condition) { return condition.IsConditionMet(*this, payload); });
}

int64_t ShopDefinition::GetLimitedBundleStartTime() const {
    // The first condition with a day decides, as 0 marks one without. If none has a day, the
    // bundle starts at the moment of the call, so a later call gives a later time.
    for (const StartCondition& condition : StartConditions)
        if (const int64_t start = condition.GetConditionStartTime(); start != 0)
            return start;
    return DeviceClock::UtcTicks();
}

} // namespace Model
