#pragma once

#include "core/util/FastRandom.h"
#include "core/util/Numeric.h"

#include <algorithm>
#include <vector>

// Picks among items by their integer weights. Items without a positive weight are never picked.
template <class T>
class WeightedBucket {
public:
    WeightedBucket() = default;

    WeightedBucket(const std::vector<T>& itemList, const std::vector<int32_t>& weightList) {
        for (size_t i = 0; i < weightList.size(); ++i) {
            if (weightList[i] <= 0)
                continue;
            totalWeight = Numeric::SaturatingAdd(totalWeight, weightList[i]);
            items.push_back(itemList.at(i));
            weights.push_back(totalWeight);
        }
    }

    // Takes one step of the generator; an empty bucket takes none and gives T's default.
    T Pick(FastRandom& random) const {
        if (totalWeight == 0)
            return T{};
        return items[std::ranges::upper_bound(weights, random.Next(totalWeight)) - weights.begin()];
    }

private:
    std::vector<T> items;
    std::vector<int32_t> weights; // running totals
    int32_t totalWeight = 0;
};
