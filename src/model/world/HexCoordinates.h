#pragma once

#include "model/world/HexDirection.h"

#include <cstdint>
#include <string>

namespace Model {

// The axial coordinates of a tile. Tiles are also addressed by column and row ("offset" coordinates), where odd rows
// sit half a tile to the east.
struct HexCoordinates {
    int X = 0;
    int Z = 0;

    static constexpr HexCoordinates FromOffsetCoordinates(int x, int z) { return {x - z / 2, z}; }
    static int DistanceBetweenTwoOffsetPositions(int x1, int y1, int x2, int y2);

    constexpr int Y() const { return -X - Z; }
    // The tile's column; its row is Z.
    constexpr int Column() const { return X + Z / 2; }

    HexCoordinates GetNeighbor(HexDirection direction) const;
    int DistanceTo(HexCoordinates other) const;
    int32_t GetHashCode() const;
    std::string ToString() const;

    constexpr HexCoordinates operator+(HexCoordinates other) const { return {X + other.X, Z + other.Z}; }
    constexpr bool operator==(const HexCoordinates&) const = default;
};

} // namespace Model
