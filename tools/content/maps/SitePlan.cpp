#include "content/maps/SitePlan.h"

#include "core/util/FastRandom.h"

#include <algorithm>

namespace Content {
namespace {

constexpr int MostDraws = 300;

// Distances, in tiles.
constexpr int LavaClearance = 26; // more than two days of eruptions
constexpr int BaseSpacing = 9;
constexpr int SearchRange = 18; // how far the player is asked to look for something hidden
constexpr int NearestAlly = 8;
constexpr int NearestGoal = 12;
constexpr int NearestCamp = 9;
constexpr int LandSpacing = 6;        // keeps the lands of camps, tribes and goals apart
constexpr int FirstEnemyDistance = 4; // in sight, just outside the border
constexpr int FirstRuinDistance = 5;  // at the edge of the fog
constexpr int NearestTroop = 6;
constexpr int Elbowroom = 3;

// Per cent of the map's width west of which no base stands, so that a flood has land to come over.
constexpr int DryGround = 42;
// A flood comes along the rows of each base, this many on either side of it. So many tiles go under, one every ten
// minutes, before it reaches the base's land, so that the player sees it come in the first hours of the island; it
// takes the western edge of that land and leaves the rest dry.
constexpr int FloodBand = 3;
constexpr int FloodLead = 12;
// However the bands of the bases lie, the flood is on the land of each within this many tiles: eighteen hours.
constexpr int FloodArrival = 108;
// Tribes and goals keep this far from any tile that a flood may take.
constexpr int FloodClearance = 3;

class Surveyor {
public:
    Surveyor(const MapRecipe& recipe, const TileGrid& grid, FastRandom& random)
        : recipe(recipe),
          grid(grid),
          random(random),
          distancesFromWater(grid.DistancesFromWater()),
          mainland(grid.Regions(/*ofLand=*/true).at(0)) {
        for (size_t i = mainland.size(); i > 1; --i)
            std::swap(mainland[i - 1], mainland[random.Next(static_cast<int>(i))]);
    }

    std::optional<SitePlan> Survey() {
        plan = {};
        if (placeVolcanoes() && placeBases() && planFlood() && placeObjectives() && placeEnemies() && placeRuins())
            return plan;
        return std::nullopt;
    }

private:
    int inland(Spot spot) const { return distancesFromWater[grid.IndexOf(spot)]; }

    bool isSafeFromHazards(Spot spot) const {
        return spot.IsClearOf(plan.Volcanoes, LavaClearance) &&
               (!recipe.Floods || spot.X >= recipe.Width * DryGround / 100) &&
               std::ranges::none_of(plan.FloodZones, [&](const Model::ZoneRect& zone) {
                   return Model::ZoneRect{zone.x - FloodClearance, zone.y - FloodClearance,
                       zone.width + 2 * FloodClearance, zone.height + 2 * FloodClearance}
                       .Contains(spot.X, spot.Y);
               });
    }

    // Free for a figure or a ruin, which must not be caught up in a tribe's land or block a goal.
    bool isOpen(Spot spot) const {
        const TerrainTypes type = grid[spot].Type;
        return type != TerrainTypes::Mountain && type != TerrainTypes::OreMountain &&
               spot.IsClearOf(plan.Volcanoes, Elbowroom) && spot.IsClearOf(plan.Allies, Elbowroom + 1) &&
               spot.IsClearOf(plan.Goals, Elbowroom) && spot.IsClearOf(plan.Camps, 2) &&
               spot.IsClearOf(plan.Troops, 2) && spot.IsClearOf(plan.Ruins, 2);
    }

    // Fills a list up to a count with tiles that suit.
    bool fill(Spots& places, int count, const std::function<bool(Spot)>& suits) {
        const int start = random.Next(static_cast<int>(mainland.size()));
        for (size_t i = 0; i < mainland.size() && std::ssize(places) < count; ++i)
            if (const Spot spot = mainland[(start + i) % mainland.size()]; suits(spot))
                places.push_back(spot);
        return std::ssize(places) >= count;
    }

    bool addBesideEachBase(Spots& places, int distance) {
        return std::ranges::all_of(plan.Bases, [&](Spot base) {
            return fill(places, static_cast<int>(places.size()) + 1, [&](Spot spot) {
                return spot.DistanceTo(base) == distance && spot.IsClearOf(plan.Bases, distance) && isOpen(spot);
            });
        });
    }

    bool placeVolcanoes() {
        return fill(plan.Volcanoes, recipe.Volcanoes, [&](Spot spot) {
            return grid[spot].Type == TerrainTypes::Mountain && inland(spot) >= 4 &&
                   spot.IsClearOf(plan.Volcanoes, LandSpacing) && spot.IsWithin(plan.Volcanoes, 2 * LandSpacing);
        });
    }

    // A base looks out on the water. Bases that share something hidden keep together, so that it is near them all.
    bool placeBases() {
        const bool keepTogether = recipe.Allies + recipe.Goals > 0;
        return fill(plan.Bases, recipe.Bases, [&](Spot spot) {
            return (inland(spot) == 3 || inland(spot) == 4) && grid[spot].Type == TerrainTypes::Grass &&
                   grid.CountAround(spot, 3, TerrainTypes::Water) <= 3 && isSafeFromHazards(spot) &&
                   spot.IsClearOf(plan.Bases, BaseSpacing) && (!keepTogether || spot.IsWithin(plan.Bases, SearchRange));
        });
    }

    // Each row of a band runs from the western edge of the base's land back west until the band holds the lead, or to
    // the sea.
    bool planFlood() {
        if (!recipe.Floods)
            return true;
        for (const Spot base : plan.Bases) {
            const int top = std::max(base.Y - FloodBand, 0), bottom = std::min(base.Y + FloodBand, recipe.Height - 1);
            std::vector<int> edges;
            for (int y = top; y <= bottom; ++y) {
                int x = base.X;
                while (x > 0 && Spot{x - 1, y}.DistanceTo(base) <= HomeRadius)
                    --x;
                edges.push_back(x);
            }
            int west = std::ranges::min(edges);
            for (int lead = 0; west > 0 && lead < FloodLead;) {
                --west;
                for (int y = top; y <= bottom; ++y)
                    lead += grid.IsLand({west, y}) ? 1 : 0;
            }
            for (int y = top; y <= bottom; ++y)
                plan.FloodZones.push_back({west, y, edges[y - top] - west + 1, 1});
        }
        // It must come onto the land of every base in time, leave all of it but the outermost ring dry, and leave
        // enough of that ring for a settlement.
        return std::ranges::all_of(plan.Bases, [&](Spot base) {
            const std::optional<int> arrival = grid.FloodedBefore(plan.FloodZones, base, HomeRadius);
            return arrival && *arrival < FloodArrival && !grid.FloodedBefore(plan.FloodZones, base, HomeRadius - 1) &&
                   std::ranges::count_if(grid.Ring(base, 0, HomeRadius),
                       [&](Spot spot) { return grid.IsLand(spot) && !IsInAny(plan.FloodZones, spot); }) >= HomeLand;
        });
    }

    bool placeObjectives() {
        const auto suits = [&](Spot spot, int nearest) {
            return inland(spot) >= 3 && isSafeFromHazards(spot) &&
                   spot.IsClearOf(plan.Bases, nearest + recipe.Remoteness) &&
                   spot.IsWithin(plan.Bases, SearchRange + recipe.Remoteness) &&
                   spot.IsClearOf(plan.Allies, LandSpacing) && spot.IsClearOf(plan.Goals, LandSpacing);
        };
        return fill(plan.Goals, recipe.Goals, [&](Spot spot) { return suits(spot, NearestGoal); }) &&
               fill(plan.Allies, recipe.Allies, [&](Spot spot) { return suits(spot, NearestAlly); });
    }

    bool placeEnemies() {
        const auto suitsCamp = [&](Spot spot) {
            return inland(spot) >= 2 && isOpen(spot) && spot.IsClearOf(plan.Bases, NearestCamp) &&
                   spot.IsClearOf(plan.Camps, LandSpacing) && spot.IsClearOf(plan.Allies, LandSpacing) &&
                   spot.IsClearOf(plan.Goals, LandSpacing);
        };
        const auto suitsTroop = [&](Spot spot) {
            return isOpen(spot) && spot.IsClearOf(plan.Bases, NearestTroop) && spot.IsClearOf(plan.Troops, Elbowroom);
        };
        return fill(plan.Camps, recipe.Camps, suitsCamp) && addBesideEachBase(plan.Troops, FirstEnemyDistance) &&
               fill(plan.Troops, recipe.Troops, suitsTroop);
    }

    bool placeRuins() {
        return addBesideEachBase(plan.Ruins, FirstRuinDistance) && fill(plan.Ruins, recipe.Ruins, [&](Spot spot) {
            return isOpen(spot) && spot.IsClearOf(plan.Bases, FirstRuinDistance) &&
                   spot.IsClearOf(plan.Ruins, Elbowroom + 1);
        });
    }

    const MapRecipe& recipe;
    const TileGrid& grid;
    FastRandom& random;
    const std::vector<int> distancesFromWater;
    // In random order.
    Spots mainland;
    SitePlan plan;
};

} // namespace

std::optional<SitePlan> SitePlan::Draw(const MapRecipe& recipe, const TileGrid& grid, FastRandom& random) {
    if (grid.Land().empty())
        return std::nullopt;
    Surveyor surveyor(recipe, grid, random);
    for (int draw = 0; draw < MostDraws; ++draw)
        if (std::optional<SitePlan> plan = surveyor.Survey())
            return plan;
    return std::nullopt;
}

} // namespace Content
