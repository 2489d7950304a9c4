/*
 * Stores the tiles of a map row by row in one vector and answers questions of distance, connection
 * and flooding on it. Ring cuts its result to the map, which matters because the index operators
 * check no bounds. The walks in DistancesFromWater and Regions both grow a list of tiles through
 * Ring with distance 1. Results come in scan order, by row and then by column, so that the same
 * map gives the same lists.
 */
#include "content/maps/TileGrid.h"

#include "model/world/HexCoordinates.h"

#include <algorithm>

namespace Content {

int Spot::DistanceTo(Spot other) const {
    return Model::HexCoordinates::DistanceBetweenTwoOffsetPositions(X, Y, other.X, other.Y);
}

// An empty list passes, here and in IsWithin, so the first place of a kind is not held back by the
// spacing to its own kind.
bool Spot::IsClearOf(const Spots& others, int distance) const {
    return std::ranges::all_of(others, [&](Spot other) { return DistanceTo(other) >= distance; });
}

bool Spot::IsWithin(const Spots& others, int distance) const {
    return std::ranges::all_of(others, [&](Spot other) { return DistanceTo(other) <= distance; });
}

TileGrid::TileGrid(int width, int height)
    : width(width), height(height), tiles(width * height, Model::MapTile{TerrainTypes::Water}) {}

TileGrid::TileGrid(const Model::MapFile& map) : width(map.Width), height(map.Height), tiles(map.Tiles()) {}

Spots TileGrid::Where(const std::function<bool(Spot)>& isWanted) const {
    Spots found;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (isWanted({x, y}))
                found.push_back({x, y});
    return found;
}

Spots TileGrid::Land() const {
    return Where([this](Spot spot) { return IsLand(spot); });
}

Spots TileGrid::Ring(Spot centre, int nearest, int farthest) const {
    Spots found;
    // A full disc of hexes with radius r has 3r(r + 1) + 1 tiles, 37 for radius 3. That is the
    // upper bound, reached when nearest is 0 and no edge of the map cuts the disc.
    found.reserve(3 * farthest * (farthest + 1) + 1);
    for (int y = std::max(centre.Y - farthest, 0); y <= std::min(centre.Y + farthest, height - 1); ++y)
        for (int x = std::max(centre.X - farthest, 0); x <= std::min(centre.X + farthest, width - 1); ++x)
            if (const int distance = centre.DistanceTo({x, y}); distance >= nearest && distance <= farthest)
                found.push_back({x, y});
    return found;
}

int TileGrid::CountAround(Spot centre, int radius, TerrainTypes type) const {
    return static_cast<int>(
        std::ranges::count(Ring(centre, 0, radius), type, [this](Spot spot) { return (*this)[spot].Type; }));
}

std::vector<int> TileGrid::DistancesFromWater() const {
    std::vector<int> distances(tiles.size());
    // All water tiles start in the queue with distance 0, so the walk reaches each land tile first
    // by a shortest way.
    Spots reached = Where([this](Spot spot) { return !IsLand(spot); });
    for (size_t next = 0; next < reached.size(); ++next) {
        // A copy, because push_back below may move the vector's contents.
        const Spot from = reached[next];
        for (const Spot spot : Ring(from, 1, 1)) {
            // For land, 0 means not reached yet. Water has 0 too, so the test for land must stay.
            // On a map without water every distance remains 0.
            if (IsLand(spot) && distances[IndexOf(spot)] == 0) {
                distances[IndexOf(spot)] = distances[IndexOf(from)] + 1;
                reached.push_back(spot);
            }
        }
    }
    return distances;
}

std::vector<Spots> TileGrid::Regions(bool ofLand) const {
    std::vector<Spots> regions;
    std::vector<bool> isTaken(tiles.size());
    // Marks a tile as it joins the region, not when its neighbours are looked at, so that no tile
    // joins twice.
    const auto take = [&](Spot spot, Spots& region) {
        if (IsLand(spot) == ofLand && !isTaken[IndexOf(spot)]) {
            isTaken[IndexOf(spot)] = true;
            region.push_back(spot);
        }
    };
    for (const Spot start : Where([](Spot) { return true; })) {
        Spots region;
        take(start, region);
        for (size_t next = 0; next < region.size(); ++next)
            for (const Spot spot : Ring(region[next], 1, 1))
                take(spot, region);
        if (!region.empty())
            regions.push_back(std::move(region));
    }
    // Stable, so that regions of equal size keep their scan order and the choice of the first as
    // the mainland is repeatable.
    std::ranges::stable_sort(regions, std::greater(), &Spots::size);
    return regions;
}

std::vector<std::string> TileGrid::Rows() const {
    std::vector<std::string> rows;
    for (int y = height - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < width; ++x) {
            const Model::MapTile& tile = (*this)[{x, y}];
            row += Model::MapFile::TileCharacter(tile.Type) + std::to_string(tile.Height);
        }
    }
    return rows;
}

bool IsInAny(const std::vector<Model::ZoneRect>& zones, Spot spot) {
    return std::ranges::any_of(zones, [=](const Model::ZoneRect& zone) { return zone.Contains(spot.X, spot.Y); });
}

std::optional<int> TileGrid::FloodedBefore(const std::vector<Model::ZoneRect>& zones, Spot centre, int radius) const {
    int flooded = 0;
    for (int x = 0; x < width; ++x) {
        bool arrives = false;
        for (int y = 0; y < height; ++y) {
            const Spot spot{x, y};
            if (!IsLand(spot) || !IsInAny(zones, spot))
                continue;
            // The whole column is counted before deciding. With 5 flooded tiles farther west and 3
            // in the first column that touches the radius, the count is 8 and the answer 7. A tile
            // in several zones counts once.
            ++flooded;
            arrives = arrives || spot.DistanceTo(centre) <= radius;
        }
        // At worst the tile near the centre is the column's last.
        if (arrives)
            return flooded - 1;
    }
    return std::nullopt;
}

} // namespace Content
