/*
 * Turns a map recipe into a grid of terrain by scoring tiles with seeded noise and giving each
 * terrain to the best scorers. Land comes first, then mountains with their ore; beaches, waste and
 * plants follow, each starting from tiles that are still grass. The steps share the grid, the
 * distances from water, the land count and one random generator. Adding, removing or moving a
 * Noise therefore changes the layers after it for the same seed.
 */
#include "content/maps/Landscape.h"

#include "core/util/FastRandom.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

using Score = std::function<double(Spot)>;

// Shares, in per cent, that all islands have in common.
constexpr int BeachShareOfShore = 60;
// Ore replaces mountain tiles and does not add to them: of 100 mountain tiles, 22 become ore.
constexpr int OreShareOfMountains = 22;
constexpr int FertileShareOfLand = 6;
constexpr int DirtShareOfLand = 6;

// Open water is kept this wide around the map.
constexpr int SeaMargin = 2;
// Regions of one or two tiles are filled in or drowned.
constexpr size_t SmallestLakeOrIslet = 3;
constexpr int GreatestHeight = 9;

// Smooth noise between 0 and 1 whose largest features are about a given number of tiles across.
class Noise {
public:
    // Filling the lattice takes 4096 numbers from the shared generator, whatever the feature size
    // or octaves.
    Noise(FastRandom& random, double featureSize, int octaves) : featureSize(featureSize), octaves(octaves) {
        for (double& value : lattice)
            value = random.NextDouble();
    }

    // Odd rows are shifted by half a tile and rows lie 0.866 apart, so that neighbours in
    // adjoining rows are about as far from each other as neighbours in a row. The spot 4,3 is
    // sampled from x 4.5 and y 2.598 before scaling.
    double operator()(Spot spot) const {
        constexpr double RowSpacing = 0.866;
        double x = (spot.X + spot.Y % 2 * 0.5) / featureSize, y = spot.Y * RowSpacing / featureSize;
        double sum = 0, weight = 1, totalWeight = 0;
        for (int octave = 0; octave < octaves; ++octave) {
            sum += weight * sample(x, y);
            totalWeight += weight;
            // The turn below also doubles the scale, since 1.6 and 1.2 squared add up to 4. Each
            // octave thus has features half as large and half the weight; dividing by the total
            // weight keeps the result between 0 and 1.
            weight /= 2;
            // Each octave is turned against the last, so that no coast follows the lattice.
            std::tie(x, y) = std::pair(1.6 * x - 1.2 * y + Side, 1.2 * x + 1.6 * y + Side);
        }
        return sum / totalWeight;
    }

private:
    static constexpr int Side = 64;

    double sample(double x, double y) const {
        // The curve is flat at 0 and 1, so the slopes meet without a crease at the lattice lines.
        const auto ease = [](double t) { return t * t * (3 - 2 * t); };
        // Coordinates can be negative after a turn, so they need floor: a plain cast would take
        // -0.5 to 0 instead of -1.
        const int left = static_cast<int>(std::floor(x)), low = static_cast<int>(std::floor(y));
        const auto along = [&](int row) {
            // The mask wraps the lattice around in both directions, -1 becoming 63. It works only
            // while Side is a power of two.
            const auto at = [&](int column) { return lattice[(column & (Side - 1)) + (row & (Side - 1)) * Side]; };
            return std::lerp(at(left), at(left + 1), ease(x - left));
        };
        return std::lerp(along(low), along(low + 1), ease(y - low));
    }

    double featureSize;
    int octaves;
    std::vector<double> lattice = std::vector<double>(Side * Side);
};

class Landscape {
public:
    explicit Landscape(const MapRecipe& recipe)
        : recipe(recipe), random(recipe.Seed), grid(recipe.Width, recipe.Height) {}

    TileGrid Shape() {
        raiseLand();
        // Distances and land count can be taken only once the coast is final. They stay valid
        // afterwards, because no later step turns land into water or water into land.
        inland = grid.DistancesFromWater();
        landCount = grid.Land().size();
        raiseRanges();
        layBeaches();
        layWaste();
        plant();
        for (const Spot spot : grid.Land())
            grid[spot].Height = std::min(inland[grid.IndexOf(spot)], GreatestHeight);
        return grid;
    }

private:
    // Multiplies before dividing and rounds down: 6 per cent of 40 tiles is 2.
    static size_t share(size_t count, int percent) { return count * percent / 100; }

    Spots tilesOf(TerrainTypes type) const {
        return grid.Where([&](Spot spot) { return grid[spot].Type == type; });
    }

    // Turns the best-scoring candidates into a terrain and returns them.
    Spots cover(const Spots& candidates, size_t count, TerrainTypes type, const Score& score) {
        // Scores are negated so that an ascending sort puts the best first, and the index settles
        // ties in candidate order. With scores 0.2, 0.9 and 0.5 and a count of 2, the second and
        // third candidates are taken. A count beyond the candidates takes them all.
        std::vector<std::pair<double, size_t>> ranking;
        for (size_t i = 0; i < candidates.size(); ++i)
            ranking.emplace_back(-score(candidates[i]), i);
        std::ranges::sort(ranking);
        ranking.resize(std::min(count, ranking.size()));

        Spots covered;
        for (const auto& [rank, index] : ranking)
            grid[covered.emplace_back(candidates[index])].Type = type;
        return covered;
    }

    void raiseLand() {
        const int width = recipe.Width, height = recipe.Height;
        const Noise relief(random, 3 + std::min(width, height) / 6.0, 4);
        const Spots inner = grid.Where([&](Spot spot) {
            return std::min({spot.X, spot.Y, width - 1 - spot.X, height - 1 - spot.Y}) >= SeaMargin;
        });
        // The share is of the whole map, sea margin included: 100 by 50 tiles at 40 per cent asks
        // for 2000 tiles of land.
        cover(inner, share(width * height, recipe.Land), TerrainTypes::Grass, [&](Spot spot) {
            const double east = (2.0 * spot.X + 1) / width - 1, north = (2.0 * spot.Y + 1) / height - 1;
            // Halfway from the centre to the middle of an edge this is 0.25 and costs about 0.17
            // of the score; at the edge it is 1 and costs 1.6.
            const double outward = east * east + north * north;
            // The land falls steeply near the edge of the map, so that no coast is cut straight by it.
            return relief(spot) * recipe.Ragged / 18 - 0.6 * outward - outward * outward * outward;
        });

        // Islets are drowned before lakes are looked for, so a pond around a tiny islet is
        // measured with the islet's tiles included.
        for (const bool isLand : {true, false})
            for (const Spots& region : grid.Regions(isLand))
                if (region.size() < SmallestLakeOrIslet)
                    for (const Spot spot : region)
                        grid[spot].Type = isLand ? TerrainTypes::Water : TerrainTypes::Grass;
    }

    // Ranges wind along the middle contour of one noise, break where another is low, and shun the shore.
    void raiseRanges() {
        const Noise course(random, 8 + recipe.Width / 12.0, 2), massif(random, 10, 2), veins(random, 2.5, 1);
        const Spots mountains =
            cover(grid.Land(), share(landCount, recipe.Mountains), TerrainTypes::Mountain, [&](Spot spot) {
                // A course value 0.1 away from the contour costs 0.5. The bonus for lying inland
                // grows from 0.15 beside the water to 0.6 at a distance of 4, and no further.
                return massif(spot) - 5 * std::abs(course(spot) - 0.5) + 0.15 * std::min(inland[grid.IndexOf(spot)], 4);
            });
        cover(mountains, share(mountains.size(), OreShareOfMountains), TerrainTypes::OreMountain, veins);
    }

    void layBeaches() {
        const auto distance = [&](Spot spot) { return inland[grid.IndexOf(spot)]; };
        Spots coast = tilesOf(TerrainTypes::Grass);
        std::erase_if(coast, [&](Spot spot) { return distance(spot) > 2; });
        const Noise drift(random, 6, 2);
        // The number of sand tiles comes from the grass directly on the shore, but the second row
        // may take some of them. With 50 such shore tiles there are 30 of sand, and a second-row
        // tile needs 0.3 more drift to win over one in the first.
        cover(coast, share(std::ranges::count(coast, 1, distance), BeachShareOfShore), TerrainTypes::Sand,
            [&](Spot spot) { return drift(spot) - 0.3 * distance(spot); });
    }

    // A blight is worst at its heart and fades into dead trees.
    void layWaste() {
        const Noise blight(random, 9, 3);
        Spots tiles = tilesOf(TerrainTypes::Grass);
        size_t count = share(landCount, recipe.Waste);
        for (const TerrainTypes type :
            {TerrainTypes::DeadForest, TerrainTypes::Wasteland1, TerrainTypes::Wasteland2, TerrainTypes::Wasteland3}) {
            // Each stage covers the best part of the one before, by the same noise, so the stages
            // nest. A count of 100 shrinks to 60, 36 and 21, which leaves 40 tiles of dead forest
            // and 24, 15 and 21 of the three wastelands.
            tiles = cover(tiles, count, type, blight);
            count = count * 3 / 5;
        }
    }

    void plant() {
        const Noise rain(random, 5 + recipe.Width / 24.0, 3), berries(random, 2.2, 1), wear(random, 3, 2);
        cover(tilesOf(TerrainTypes::Grass), share(landCount, recipe.Forest), TerrainTypes::Forest, rain);
        // Forest has already taken the rainiest grass, so adding rain here draws fertile ground
        // towards the forest's edges. The grass is collected anew for each terrain, so none
        // overwrites another.
        cover(tilesOf(TerrainTypes::Grass), share(landCount, FertileShareOfLand), TerrainTypes::FertileGrass,
            [&](Spot spot) { return berries(spot) + rain(spot); });
        // Each mountain next to a tile adds 0.08, which gathers dirt at the foot of the ranges;
        // ore mountains do not count.
        cover(tilesOf(TerrainTypes::Grass), share(landCount, DirtShareOfLand), TerrainTypes::Dirt,
            [&](Spot spot) { return wear(spot) + 0.08 * grid.CountAround(spot, 1, TerrainTypes::Mountain); });
    }

    // Held by reference, so the recipe must outlive this object.
    const MapRecipe& recipe;
    FastRandom random;
    TileGrid grid;
    std::vector<int> inland;
    size_t landCount = 0;
};

} // namespace

TileGrid ShapeLandscape(const MapRecipe& recipe) {
    return Landscape(recipe).Shape();
}

} // namespace Content
