#pragma once

#include <boost/describe/enum.hpp>

namespace Model {

// The kinds of resource. All resources of one kind share one cap. The numbers are stored in saves.
enum class ResourceTypes : int {
    Invalid,
    HardCurrency,
    Currency,
    Troop,
    Food,
    Supply,
    Citizen,
    Knowledge,
    VictoryPoint,
    Siege,
};
BOOST_DESCRIBE_ENUM(
    ResourceTypes, Invalid, HardCurrency, Currency, Troop, Food, Supply, Citizen, Knowledge, VictoryPoint, Siege)

} // namespace Model
