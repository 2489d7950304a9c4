#include "model/economy/resources/ResourceCost.h"

#include "core/util/Numeric.h"

namespace Model {

int64_t ResourceCost::Reduced(double reduction) const {
    return Resource->Type == ResourceTypes::Citizen ? Cost : Numeric::Scale(Cost, reduction);
}

} // namespace Model
