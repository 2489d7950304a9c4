#pragma once

#include "model/economy/loot/Loot.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Model {

// One possible drop of a loot pool.
struct LootDefinition {
    struct JsonData {
        std::string LootType;
        std::string LootPool;
        std::string Data;
        int MaxCount = 0;
        int Weight = 0;
        BOOST_DESCRIBE_CLASS(JsonData, (), (LootType, LootPool, Data, MaxCount, Weight), (), ())
    };

    explicit LootDefinition(const JsonData& data);

    LootTypes LootTypeEnum;
    std::string LootPool;
    int LootPoolRuntimeEnum;
    std::string Data; // an item's id, or the text that the two numbers come from
    int MaxCount;     // drops in one roll; 0 or less is unlimited
    int Weight;
    int DataInt = 0;  // the gems, the highest tier of supply, or the nested pool's number
    int DataInt2 = 0; // the base amount of supply
};

// How many drops one roll of a pool gives.
struct LootPoolDefinition {
    struct JsonData {
        std::string LootPool;
        int MinLoot = 0;
        int MaxLoot = 0;
        BOOST_DESCRIBE_CLASS(JsonData, (), (LootPool, MinLoot, MaxLoot), (), ())
    };

    explicit LootPoolDefinition(const JsonData& data);

    std::string LootPool;
    int LootPoolRuntimeEnum;
    int MinLoot;
    int MaxLoot; // inclusive
};

} // namespace Model
