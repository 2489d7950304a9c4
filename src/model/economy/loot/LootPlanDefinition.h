#pragma once

#include "core/util/EnumUtil.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

namespace Model {

enum class LootPlans : int { None, Building, Research };
BOOST_DESCRIBE_ENUM(LootPlans, None, Building, Research)

// A plan for a building or a research that could drop as loot. No content holds plans yet.
struct LootPlanDefinition {
    struct JsonData {
        std::string Id;
        std::string LootPlan;
        std::string Unlocks;
        int Weight = 0;
        BOOST_DESCRIBE_CLASS(JsonData, (), (Id, LootPlan, Unlocks, Weight), (), ())
    };

    explicit LootPlanDefinition(const JsonData& data)
        : Id(data.Id),
          LootPlan(EnumUtil<LootPlans>::TryParse(data.LootPlan)),
          Unlocks(data.Unlocks),
          Weight(data.Weight) {}

    std::string Id;
    LootPlans LootPlan;
    std::string Unlocks;
    int Weight;
};

} // namespace Model
