/*
 * Keeps one holding as two amounts, stored and overage, and applies gains and spending to them.
 * Ordinary gains fill only the room left under the cap, loot goes past it, and spending drains the
 * overage before the stored amount. Sums saturate rather than wrap, and amounts read from a save
 * are raised to at least 0. The production figures are kept apart and never change the holding
 * here.
 */
#include "model/economy/resources/ResourceInfo.h"

#include "core/util/Numeric.h"
#include "model/economy/resources/ResourceDatabase.h"

#include <algorithm>

namespace Model {
namespace {

int64_t atLeastZero(int64_t amount) {
    return std::max<int64_t>(amount, 0);
}

} // namespace

// Members are built in the order the class declares them: SaveData copies the id before definition
// is moved from, and in the constructor below it supplies the name to look up. Keep SaveData
// declared ahead of Definition.
ResourceInfo::ResourceInfo(Def<ResourceDefinition> definition, std::shared_ptr<const MaxResourceInfo> cap)
    : SaveData{.Name = definition->Id}, Definition(std::move(definition)), maxResourceInfo(std::move(cap)) {}

ResourceInfo::ResourceInfo(SaveDataContainer saveData, std::shared_ptr<const MaxResourceInfo> cap)
    : SaveData(std::move(saveData)),
      Definition(ResourceDatabase::Instance().GetDefinitionById(SaveData.Name)),
      maxResourceInfo(std::move(cap)) {
    SaveData.Value = atLeastZero(SaveData.Value);
    SaveData.OverageValue = atLeastZero(SaveData.OverageValue);
}

int64_t ResourceInfo::Value() const {
    return Numeric::SaturatingAdd(SaveData.Value, SaveData.OverageValue);
}

bool ResourceInfo::Add(int64_t amount) {
    // The overage takes up room too.
    const int64_t room = Numeric::SaturatingSubtract(MaxValue(), Value());
    // With a cap of 100, 80 stored and 15 overage, the room is 5, so adding 10 stores 5 and still
    // returns true.
    if (amount <= 0 || room <= 0)
        return false;
    SaveData.Value += std::min(amount, room);
    return true;
}

bool ResourceInfo::AddLoot(int64_t amount) {
    if (amount < 0)
        return false;
    SaveData.OverageValue = Numeric::SaturatingAdd(SaveData.OverageValue, amount);
    return true;
}

bool ResourceInfo::Subtract(int64_t amount) {
    if (amount < 0)
        return false;
    const int64_t overage = atLeastZero(SaveData.OverageValue);
    const int64_t fromOverage = std::min(amount, overage);
    SaveData.OverageValue = overage - fromOverage;
    // Taking 30 from 50 stored and 20 overage empties the overage and leaves 40 stored.
    const bool isStoredChanged =
        Numeric::Assign(SaveData.Value, atLeastZero(Numeric::SaturatingSubtract(SaveData.Value, amount - fromOverage)));
    return overage > 0 || isStoredChanged;
}

void ResourceInfo::VerifyMax() {
    SaveData.OverageValue = atLeastZero(SaveData.OverageValue);
    SaveData.Value = atLeastZero(SaveData.Value);
    // Only a stored amount above the cap is cut, and the overage counts against what remains: 120
    // stored with 30 overage under a cap of 100 becomes 70 stored.
    if (SaveData.Value > MaxValue())
        SaveData.Value = atLeastZero(MaxValue() - SaveData.OverageValue);
}

bool ResourceInfo::SetLastProduction(int64_t amount) {
    return Numeric::Assign(Production, amount);
}

bool ResourceInfo::SetTotalProduction(int64_t amount) {
    return Numeric::Assign(TotalProduction, amount);
}

void ResourceInfo::IncreaseResourceProduction(int64_t amount) {
    Production = Numeric::SaturatingAdd(Production, atLeastZero(amount));
}

void ResourceInfo::DecreaseResourceProduction(int64_t amount) {
    // A negative amount counts as 0, but the net figure itself may fall below 0.
    Production = Numeric::SaturatingSubtract(Production, atLeastZero(amount));
}

} // namespace Model
