#pragma once

#include "model/world/MapFile.h"

#include <functional>
#include <optional>
#include <vector>

namespace Content {

using Model::TerrainTypes;

// A tile's column and row.
struct Spot {
    int X = 0;
    int Y = 0;

    int DistanceTo(Spot other) const;
    // Whether all the others are at least, or at most, this far away.
    bool IsClearOf(const std::vector<Spot>& others, int distance) const;
    bool IsWithin(const std::vector<Spot>& others, int distance) const;
    bool operator==(const Spot&) const = default;
};

using Spots = std::vector<Spot>;

// Whether any of the zones holds the tile.
bool IsInAny(const std::vector<Model::ZoneRect>& zones, Spot spot);

// The terrain of a map, with the walks over hexes that making and checking one need.
class TileGrid {
public:
    // All water.
    TileGrid(int width, int height);
    explicit TileGrid(const Model::MapFile& map);

    Model::MapTile& operator[](Spot spot) { return tiles[IndexOf(spot)]; }
    const Model::MapTile& operator[](Spot spot) const { return tiles[IndexOf(spot)]; }
    size_t IndexOf(Spot spot) const { return spot.X + spot.Y * width; }
    bool IsLand(Spot spot) const { return (*this)[spot].Type != TerrainTypes::Water; }

    Spots Where(const std::function<bool(Spot)>& isWanted) const;
    Spots Land() const;
    // The tiles at these distances from a centre, both included.
    Spots Ring(Spot centre, int nearest, int farthest) const;
    int CountAround(Spot centre, int radius, TerrainTypes type) const;

    // By tile index, the steps from the nearest water: 0 in it, 1 on the shore.
    std::vector<int> DistancesFromWater() const;
    // The connected stretches of land, or of water, largest first.
    std::vector<Spots> Regions(bool ofLand) const;

    // As a map file holds them.
    std::vector<std::string> Rows() const;

    // How many tiles a flood over these zones takes, at most, before one within the radius of the centre: the flood
    // goes column by column from the west, in random order within a column. None if it never gets there.
    std::optional<int> FloodedBefore(const std::vector<Model::ZoneRect>& zones, Spot centre, int radius) const;

private:
    int width;
    int height;
    std::vector<Model::MapTile> tiles;
};

} // namespace Content
