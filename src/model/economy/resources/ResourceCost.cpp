/*
 * Prices one or several units of a resource cost, either flat or doubling with each further unit.
 */
#include "model/economy/resources/ResourceCost.h"

#include "core/util/Numeric.h"

#include <cmath>

namespace Model {

int64_t ResourceCost::Reduced(double reduction) const {
    return Resource->Type == ResourceTypes::Citizen ? Cost : Numeric::Scale(Cost, reduction);
}

int64_t ResourceCost::PriceFor(int64_t count, double reduction, bool isProgressive, int owned) const {
    if (!isProgressive)
        return count <= 0 ? 0 : Numeric::SaturatingMultiply(Reduced(reduction), count);

    int64_t total = 0;
    // Stops once the total is saturated, since further units cannot raise it.
    for (int64_t i = 0; i < count && total < INT64_MAX; ++i) {
        // With one owned and a cost of 100, three more cost 100 + 200 + 400 = 700 before any
        // reduction.
        const int64_t multiple = Numeric::ToInt64(std::exp2(static_cast<double>(owned) - 1 + static_cast<double>(i)));
        const ResourceCost one{Resource, Numeric::SaturatingMultiply(Cost, multiple)};
        total = Numeric::SaturatingAdd(total, one.Reduced(reduction));
    }
    return total;
}

} // namespace Model
