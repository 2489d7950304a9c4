/*
 * Seeds a payload's generator and folds the repeated boosts and items in its list into single
 * entries.
 */
#include "model/economy/loot/LootPayload.h"

#include "core/util/DeviceClock.h"
#include "core/util/Numeric.h"

#include <algorithm>

namespace Model {

LootPayload::LootPayload() : LootPayload(Numeric::Low32(DeviceClock::UtcTicks())) {}

LootPayload::LootPayload(int seed) : Seed(seed), Random(seed) {}

// The first entry of a type and id keeps its place and takes the later amounts: Boost A 2, Gems 5,
// Boost A 3 becomes Boost A 5, Gems 5.
void LootPayload::CombineItems() {
    std::vector<Loot> combined;
    for (const Loot& loot : LootList) {
        if (loot.LootType != LootTypes::Boost && loot.LootType != LootTypes::Item) {
            combined.push_back(loot);
        } else if (loot.Value > 0) {
            const auto earlier = std::ranges::find_if(
                combined, [&](const Loot& other) { return other.LootType == loot.LootType && other.Id == loot.Id; });
            if (earlier == combined.end())
                combined.push_back(loot);
            else
                earlier->Value = Numeric::SaturatingAdd(earlier->Value, loot.Value);
        }
    }
    LootList = std::move(combined);
}

} // namespace Model
