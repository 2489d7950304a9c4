#pragma once

#include "model/economy/resources/ResourceTypes.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Model {

// The cap that all resources of one type share.
class MaxResourceInfo {
public:
    struct SaveDataContainer {
        int Type = 0;
        int64_t MaxValue = 0;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (), (Type, MaxValue), (), ())
    };

    static constexpr int64_t MaxMaxValue = 999'999'999'999'999;

    // Currencies and victory points start at the ceiling; everything else needs storage to be built.
    explicit MaxResourceInfo(ResourceTypes type);
    explicit MaxResourceInfo(const SaveDataContainer& saveData);

    // Both refuse a negative amount and tell whether the cap changed.
    bool IncreaseMax(int64_t amount);
    bool DecreaseMax(int64_t amount);

    SaveDataContainer SaveData() const { return {static_cast<int>(Type), MaxValue}; }

    ResourceTypes Type;
    int64_t MaxValue;
};

} // namespace Model
