#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace Model {

// The numbers travel in the server's replies.
enum class LootTypes : int { None, Supply, Relic, MapPiece, Gems, Boost, Item, LootPool };
BOOST_DESCRIBE_ENUM(LootTypes, None, Supply, Relic, MapPiece, Gems, Boost, Item, LootPool)

// One awarded thing.
struct Loot {
    // The Data of a completed collection's rewards, which the result dialogs do not list.
    static constexpr char Hidden[] = "hidden";
    // In a save of the older format, supplies are awarded as this many parts of the cap.
    static constexpr int64_t PartsPerCap = 10'000;

    LootTypes LootType = LootTypes::None;
    std::string Id;    // a resource, a relic collection or an item
    int64_t Value = 0; // an amount, or a relic's index in its collection
    std::string Data;  // on a relic that completes its collection, the collection's id

    bool operator==(const Loot&) const = default;
    BOOST_DESCRIBE_CLASS(Loot, (), (LootType, Id, Value, Data), (), ())
};

} // namespace Model
