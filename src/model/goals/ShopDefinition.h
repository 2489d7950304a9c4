#pragma once

#include "core/data/Def.h"
#include "core/util/Ticks.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

struct ConsumableDefinition;
struct LootPayload;
struct PlayerSessionData;

// The store tab that lists an offer.
enum class CategoryTypes { None, Freebies, Gems, Boosts, Bundles, LimitedBundles, COUNT };
BOOST_DESCRIBE_ENUM(CategoryTypes, None, Freebies, Gems, Boosts, Bundles, LimitedBundles, COUNT)

// How an offer is paid for. Only AdGems, AdBoosts and Gems can be bought.
enum class CostTypes { None, AdGems, AdBoosts, Sku, Gems, Ad, COUNT };
BOOST_DESCRIBE_ENUM(CostTypes, None, AdGems, AdBoosts, Sku, Gems, Ad, COUNT)

// One offer in the store: its price, its contents and, for a limited bundle, when it goes on sale.
struct ShopDefinition {
    struct JsonData {
        std::string Id;
        int Order = 0;
        bool Active = false;
        bool Upsell = false;
        std::string CategoryType;
        std::string Icon;
        std::string CostType;
        int Cost = 0;
        int Bonus = 0;
        int Limit = 0;
        std::string Start;
        int TimeLimit = 0;
        int ResetDays = 0;
        std::string Item;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (Id, Order, Active, Upsell, CategoryType, Icon, CostType, Cost, Bonus, Limit, Start, TimeLimit, ResetDays,
                Item),
            (), ())
    };

    // One entry of the contents: "Loot:pool", "Gems:n", "ExtraGems:n" or "Consumable:id[:n]".
    struct ItemInfo {
        enum class ItemTypes { Loot, Gems, ExtraGems, Consumable };

        ItemTypes ItemType = ItemTypes::Loot;
        int64_t Amount = 0;
        Def<ConsumableDefinition> Consumable;
        int LootPoolRuntimeEnum = 0;

        // An entry of an unknown kind holds nothing. Throws DataError if a known kind lacks its value.
        explicit ItemInfo(std::string_view entry);

        // Appends what the entries hold, with all their gems as one line at the head of the payload.
        static void PutLootInPayload(const std::vector<ItemInfo>& items, LootPayload& lootPayload, int relicsRemaining,
            PlayerSessionData* playerSessionData);
    };

    // One entry of the start conditions: "Sessions:n", "BoughtId:offer" or "Day:name". Any other is never met.
    struct StartCondition {
        // What the conditions need to know of a player.
        struct ConditionCheckPayload {
            std::map<std::string, int64_t> PurchaseMap;          // Offer id to times bought.
            std::map<std::string, std::string> LimitedBundleMap; // Offer id to its LimitedBundleInfo text.
            int64_t SessionCount = 0;
        };

        int64_t SessionCount = -1;
        std::string BoughtId;
        bool HasStartDay = false;
        DayOfWeek StartDay = DayOfWeek::Monday;

        explicit StartCondition(std::string_view entry);

        bool IsConditionMet(const ShopDefinition& definition, const ConditionCheckPayload& payload) const;
        // Midnight UTC of the latest StartDay, today included; 0 for a condition without a day.
        int64_t GetConditionStartTime() const;
    };
    using ConditionCheckPayload = StartCondition::ConditionCheckPayload;

    JsonData Data;
    std::string Id;
    int Order = 0;
    bool Active = false;
    bool Upsell = false;
    std::string Icon; // An atlas path.
    int Cost = 0;
    int Bonus = 0; // The percentage on the offer's badge.
    int Limit = 0; // How often it can be bought; 0 or less is without limit.
    int TimeLimitInHours = 0;
    int ResetDays = 0;
    CategoryTypes CategoryTypeEnum = CategoryTypes::None;
    CostTypes CostTypeEnum = CostTypes::None;
    std::vector<ItemInfo> Items;
    std::vector<StartCondition> StartConditions;

    explicit ShopDefinition(const JsonData& data);
    // Reads the contents, once the consumables and loot pools are loaded.
    void Initialize();

    std::string LocalizedName() const;
    std::string LocalizedDesc() const;

    void PutLootInPayload(LootPayload& lootPayload, int relicsRemaining, PlayerSessionData* playerSessionData) const;
    // The first consumable of the contents that a player holding heldCount(id) of each could not take in full, since
    // no one holds more than ItemInfo::MaxValue of an item; none if all of it fits.
    Def<ConsumableDefinition> FirstItemBeyondLimit(
        const std::function<int64_t(const std::string& id)>& heldCount) const;

    // These two go by the device's UTC clock, not the game's.
    bool IsLimitedBundleConditionMet(const ConditionCheckPayload& payload) const;
    int64_t GetLimitedBundleStartTime() const;
};

} // namespace Model
