#pragma once

#include "model/economy/items/CostInfo.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Model {

enum class ConsumableTypes : int { None, LootBox, Boost };
BOOST_DESCRIBE_ENUM(ConsumableTypes, None, LootBox, Boost)

// The two reveals act at once; the other boosts run on a timer.
enum class BoostTypes : int { None, Production, Research, ScoutRadius, TapMultiplier, MapReveal, RuinsReveal };
BOOST_DESCRIBE_ENUM(BoostTypes, None, Production, Research, ScoutRadius, TapMultiplier, MapReveal, RuinsReveal)

// One tier of one kind of item: a loot box or a boost.
struct ConsumableDefinition {
    struct JsonData {
        std::string Id;
        int Tier = 0;
        std::string ItemType;
        std::string UpgradeTo;
        std::string UpgradeCost;
        bool ShowOnMap = false;
        std::string ItemData; // a boost's type, or a loot box's pool
        double Amount = 0;
        int TimeInMinutes = 0;
        int TimeInHours = 0;
        int Priority = 0;
        std::string Icon;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (Id, Tier, ItemType, UpgradeTo, UpgradeCost, ShowOnMap, ItemData, Amount, TimeInMinutes, TimeInHours,
                Priority, Icon),
            (), ())
    };

    explicit ConsumableDefinition(const JsonData& data);

    bool HasUpgrade() const;
    bool IsMapBoost() const;

    // The ticks that one use adds to the boost's timer. The server stamps its own timers with the same figure.
    int64_t DurationInTicks() const;

    std::string LocalizedName() const;
    std::string LocalizedDesc() const;
    // The description with the item's strength and duration filled in.
    std::string GetDescription() const;

    std::string Id;     // the base id, followed by the tier from tier 2 on
    std::string BaseId; // shared by all tiers, and the key of their one timer
    int Tier;
    ConsumableTypes ConsumableTypeEnum;
    BoostTypes BoostTypeEnum = BoostTypes::None;
    int LootPoolRuntimeEnum = 0;
    std::string UpgradeTo;
    std::optional<CostInfo> UpgradeCost;
    bool ShowOnMap;
    double Amount; // a share of speed, a radius, a tap factor or a number of tiles
    int TimeInMinutes;
    int TimeInHours;
    int Priority;
    std::string Icon; // sprite path
};

} // namespace Model
