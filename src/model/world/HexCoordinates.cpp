/*
 * Does the arithmetic of a hex grid: offset positions are turned into hex coordinates, where
 * neighbours are fixed steps and distance is a simple sum.
 */
#include "model/world/HexCoordinates.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Model {

namespace {

// Steps in X and Z, indexed by HexDirection, so the order must match that enum. Opposite
// directions lie three apart, as {0, 1} and {0, -1} do.
constexpr std::array<HexCoordinates, HexDirectionCount> neighborCoords{
    {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}}};

} // namespace

int HexCoordinates::DistanceBetweenTwoOffsetPositions(int x1, int y1, int x2, int y2) {
    return FromOffsetCoordinates(x1, y1).DistanceTo(FromOffsetCoordinates(x2, y2));
}

HexCoordinates HexCoordinates::GetNeighbor(HexDirection direction) const {
    return *this + neighborCoords.at(static_cast<size_t>(direction));
}

int HexCoordinates::DistanceTo(HexCoordinates other) const {
    // Each step changes two of the three coordinates by one, so the sum counts every step twice:
    // from (0, 0, 0) to (2, -1, -1) it is 4, a distance of 2.
    return (std::abs(X - other.X) + std::abs(Y() - other.Y()) + std::abs(Z - other.Z)) / 2;
}

int32_t HexCoordinates::GetHashCode() const {
    // X fills the low 16 bits and Z the high ones, so X 1 and Z 2 give 131073. The mask keeps the
    // sign bits of a negative X out of Z's half.
    return static_cast<int32_t>((static_cast<uint32_t>(X) & 0xFFFFu) | (static_cast<uint32_t>(Z) << 16));
}

std::string HexCoordinates::ToString() const {
    return fmt::format("({}, {}, {})", X, Y(), Z);
}

} // namespace Model
