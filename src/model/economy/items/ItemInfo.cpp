/*
 * Keeps the count of one item stack and clamps each change to it. A saved stack starts at 0 and
 * gets its count through Add, so stored values are clamped too.
 */
#include "model/economy/items/ItemInfo.h"

#include "core/util/Numeric.h"
#include "model/economy/items/ItemDatabase.h"

#include <algorithm>

namespace Model {

// The definition is looked up through the member, because the parameter has been moved from by
// then.
ItemInfo::ItemInfo(std::string id, ConsumableTypes type)
    : Id(std::move(id)), ConsumableType(type), Definition(ItemDatabase::Instance().GetDefinitionById(Id)) {}

ItemInfo::ItemInfo(const SaveDataContainer& saveData)
    : ItemInfo(saveData.Id, static_cast<ConsumableTypes>(saveData.ConsumableType)) {
    Add(saveData.Value);
}

bool ItemInfo::Add(int64_t amount) {
    return amount >= 0 && Numeric::Assign(Value, std::min(Numeric::SaturatingAdd(Value, amount), MaxValue));
}

bool ItemInfo::Subtract(int64_t amount) {
    return amount >= 0 && Numeric::Assign(Value, std::max<int64_t>(Value - amount, 0));
}

} // namespace Model
