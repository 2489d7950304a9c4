/*
 * Keeps a resource type's storage cap between 0 and MaxMaxValue through construction, loading and
 * both change methods.
 */
#include "model/economy/resources/MaxResourceInfo.h"

#include "core/util/Numeric.h"

#include <algorithm>

namespace Model {
namespace {

bool needsNoStorage(ResourceTypes type) {
    return type == ResourceTypes::HardCurrency || type == ResourceTypes::Currency ||
           type == ResourceTypes::VictoryPoint;
}

} // namespace

MaxResourceInfo::MaxResourceInfo(ResourceTypes type) : Type(type), MaxValue(needsNoStorage(type) ? MaxMaxValue : 0) {}

MaxResourceInfo::MaxResourceInfo(const SaveDataContainer& saveData)
    : Type(static_cast<ResourceTypes>(saveData.Type)),
      MaxValue(std::clamp<int64_t>(saveData.MaxValue, 0, MaxMaxValue)) {}

bool MaxResourceInfo::IncreaseMax(int64_t amount) {
    // The sum saturates before it is cut to the ceiling, so a huge amount cannot wrap around to a
    // negative cap.
    return amount >= 0 && Numeric::Assign(MaxValue, std::min(Numeric::SaturatingAdd(MaxValue, amount), MaxMaxValue));
}

bool MaxResourceInfo::DecreaseMax(int64_t amount) {
    // Taking 150 from a cap of 100 leaves 0.
    return amount >= 0 && Numeric::Assign(MaxValue, std::max<int64_t>(MaxValue - amount, 0));
}

} // namespace Model
