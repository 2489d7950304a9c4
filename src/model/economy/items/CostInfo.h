#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string_view>

namespace Model {

// The price of upgrading an item: a rewarded ad or some gems.
struct CostInfo {
    enum class CostTypes : int { Undefined, Ad, Gems };
    BOOST_DESCRIBE_NESTED_ENUM(CostTypes, Undefined, Ad, Gems)

    // Reads "Gems:50" or "Ad".
    explicit CostInfo(std::string_view text);

    CostTypes CostType = CostTypes::Undefined;
    int64_t Amount = 0;
};

} // namespace Model
