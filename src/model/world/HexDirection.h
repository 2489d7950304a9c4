/*
 * Direction arithmetic by quarter of no table: each turn adds a number of sides to the direction's
 * value and wraps at 6, so the enumerators must keep their clockwise order from 0.
 */
#pragma once

#include <array>

namespace Model {

// The six sides of a tile, clockwise from the north-east.
enum class HexDirection : int { NE, E, SE, SW, W, NW };

inline constexpr int HexDirectionCount = 6;
inline constexpr std::array<HexDirection, HexDirectionCount> HexDirections{
    HexDirection::NE, HexDirection::E, HexDirection::SE, HexDirection::SW, HexDirection::W, HexDirection::NW};

// Turns to the left are written as long turns to the right, because % keeps the sign of a negative
// number: Previous(NE) is (0 + 5) % 6 = 5, NW.
constexpr HexDirection TurnedClockwise(HexDirection direction, int sides) {
    return static_cast<HexDirection>((static_cast<int>(direction) + sides) % HexDirectionCount);
}

constexpr HexDirection Next(HexDirection direction) {
    return TurnedClockwise(direction, 1);
}
constexpr HexDirection Next2(HexDirection direction) {
    return TurnedClockwise(direction, 2);
}
constexpr HexDirection Opposite(HexDirection direction) {
    return TurnedClockwise(direction, 3);
}
constexpr HexDirection Previous2(HexDirection direction) {
    return TurnedClockwise(direction, 4);
}
constexpr HexDirection Previous(HexDirection direction) {
    return TurnedClockwise(direction, 5);
}

} // namespace Model
