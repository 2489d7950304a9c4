#pragma once

#include "core/data/Def.h"
#include "model/economy/items/ConsumableDefinition.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Model {

// A stack of one item that the player owns.
class ItemInfo {
public:
    struct SaveDataContainer {
        std::string Id;
        int ConsumableType = 0;
        int64_t Value = 0;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (), (Id, ConsumableType, Value), (), ())
    };

    static constexpr int64_t MaxValue = 9'999;

    ItemInfo(std::string id, ConsumableTypes type);
    explicit ItemInfo(const SaveDataContainer& saveData);

    // Both refuse a negative amount, keep the count within [0, MaxValue] and tell whether it changed.
    bool Add(int64_t amount);
    bool Subtract(int64_t amount);

    SaveDataContainer SaveData() const { return {Id, static_cast<int>(ConsumableType), Value}; }

    std::string Id;
    ConsumableTypes ConsumableType;
    int64_t Value = 0;
    Def<ConsumableDefinition> Definition;
};

} // namespace Model
