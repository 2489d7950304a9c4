#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Model {

// The lifetime victory points that one Ostrel level takes.
struct OstrelLevelDefinition {
    using JsonData = OstrelLevelDefinition;

    int Level = 0;
    int64_t DeltaVP = 0; // from the level before
    int64_t TotalVP = 0;
    BOOST_DESCRIBE_CLASS(OstrelLevelDefinition, (), (Level, DeltaVP, TotalVP), (), ())
};

} // namespace Model
