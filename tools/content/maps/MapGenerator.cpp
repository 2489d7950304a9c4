/*
 * Makes a complete map file from a recipe: it shapes the land, draws a plan of sites on it, mends
 * the ground around those sites and writes out the result. The order matters, because the plan is
 * drawn on the shaped grid and Gardener then changes that grid to suit the plan. Gardener
 * remembers the tiles it has settled, so that meeting one place's needs does not use up another's.
 * A recipe of the wrong size, or one whose places do not fit, ends in a DataError.
 */
#include "content/maps/MapGenerator.h"

#include "content/maps/Landscape.h"
#include "content/maps/SitePlan.h"
#include "core/util/FastRandom.h"
#include "core/util/Json.h"
#include "core/util/Text.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace Content {
namespace {

constexpr int SmallestSide = 16;

// The count is a minimum; a surplus is left alone unless another need has to draw on it.
struct Need {
    TerrainTypes Type;
    int Count;
};

// What a settlement finds inside its first border (HomeRadius), even after a flood, and what it finds a second town
// hall away.
constexpr Need HomeNeeds[] = {{TerrainTypes::Forest, 6}, {TerrainTypes::Mountain, 2}, {TerrainTypes::FertileGrass, 3},
    {TerrainTypes::Dirt, 2}, {TerrainTypes::Grass, 16}};
// The counts add up to 6 + 2 + 3 + 2 + 16 = 29. Changing one means changing another or HomeLand as
// well, or this does not compile.
static_assert(std::accumulate(std::begin(HomeNeeds), std::end(HomeNeeds), 0,
                  [](int sum, Need need) { return sum + need.Count; }) == HomeLand);
// Also the limit in provide from which tiles are no longer settled just for being of a needed
// kind.
constexpr int HinterlandRadius = 7;
constexpr Need HinterlandNeeds[] = {{TerrainTypes::Mountain, 5}, {TerrainTypes::OreMountain, 3},
    {TerrainTypes::Sand, 4}, {TerrainTypes::Forest, 16}, {TerrainTypes::Dirt, 6}};

// Room to build around a tribe or on a goal.
constexpr int ClearingRadius = 2;
constexpr Need ClearingNeeds[] = {{TerrainTypes::Grass, 10}};

// Adjusts the terrain around the planned places, as little as it can.
class Gardener {
public:
    Gardener(TileGrid& grid, FastRandom& random) : grid(grid), random(random) {}

    void Tend(const SitePlan& plan) {
        floodZones = plan.FloodZones;
        // Only forest is cleared here. Other terrain is set to what it already is, which still
        // marks the tile as settled.
        for (const Spots& places : {plan.Camps, plan.Troops, plan.Ruins})
            for (const Spot place : places)
                set({place}, grid[place].Type == TerrainTypes::Forest ? TerrainTypes::Grass : grid[place].Type);
        for (const Spot volcano : plan.Volcanoes)
            set(grid.Ring(volcano, 0, 1), TerrainTypes::Mountain);
        for (const Spots& places : {plan.Allies, plan.Goals}) {
            for (const Spot place : places) {
                set({place}, TerrainTypes::Grass);
                provide(place, ClearingRadius, ClearingNeeds);
            }
        }
        for (const Spot base : plan.Bases) {
            set(grid.Ring(base, 0, 1), TerrainTypes::Grass);
            provide(base, HomeRadius, HomeNeeds, /*mustStayDry=*/true);
        }
        // A separate loop, so that every base has its home secured before any hinterland starts to
        // convert tiles.
        for (const Spot base : plan.Bases)
            provide(base, HinterlandRadius, HinterlandNeeds);
    }

private:
    // Overwrites even settled tiles, so where places overlap the later call wins.
    void set(const Spots& spots, TerrainTypes type) {
        for (const Spot spot : spots) {
            grid[spot].Type = type;
            settled.push_back(spot);
        }
    }

    // Converts spare tiles one at a time until each need is met or nothing can be spared, in which
    // case the need stays short. With mustStayDry, tiles in flood zones are neither counted nor
    // converted.
    void provide(Spot centre, int radius, std::span<const Need> needs, bool mustStayDry = false) {
        Spots around = grid.Ring(centre, 0, radius);
        if (mustStayDry)
            std::erase_if(around, [&](Spot spot) { return IsInAny(floodZones, spot); });
        const auto countOf = [&](TerrainTypes type) {
            return std::ranges::count(around, type, [&](Spot spot) { return grid[spot].Type; });
        };
        // Water is never spared, and a needed kind only above its own count: with 8 forest tiles
        // and a need of 6, two may be converted. A kind that is still short cannot be spared, so
        // each conversion brings its need one tile closer and the loop ends.
        const auto canSpare = [&](TerrainTypes type) {
            const auto need = std::ranges::find(needs, type, &Need::Type);
            return type != TerrainTypes::Water && (need == needs.end() || countOf(type) > need->Count);
        };
        for (const Need& need : needs) {
            while (countOf(need.Type) < need.Count) {
                Spots spare = around;
                std::erase_if(spare, [&](Spot spot) { return isSettled(spot) || !canSpare(grid[spot].Type); });
                if (spare.empty())
                    break;
                set({bestFor(need.Type, spare)}, need.Type);
            }
        }
        // Settles tiles that were right from the start too, so that later calls leave them alone.
        // At HinterlandRadius only the converted tiles are settled.
        for (const Spot spot : around)
            if (std::ranges::count(needs, grid[spot].Type, &Need::Type) > 0 && radius < HinterlandRadius)
                settled.push_back(spot);
    }

    bool isSettled(Spot spot) const { return std::ranges::count(settled, spot) > 0; }

    // New terrain grows from the edge of its own kind, ore from the mountains and sand from the water.
    Spot bestFor(TerrainTypes type, const Spots& candidates) {
        std::vector<double> scores;
        for (const Spot spot : candidates) {
            const int shore = grid.CountAround(spot, 1, TerrainTypes::Water);
            // The random part decides between otherwise equal tiles. Neighbours of the same kind
            // add at most 2, so that a large patch pulls no harder than a small one.
            double score = random.NextDouble() + std::min(grid.CountAround(spot, 1, type), 2);
            // Sand gains 3 for touching water at all, while any other terrain loses 1 for each
            // water tile beside it.
            score += type == TerrainTypes::Sand ? 3 * std::min(shore, 1) : -shore;
            if (type == TerrainTypes::OreMountain)
                score += grid.CountAround(spot, 1, TerrainTypes::Mountain);
            scores.push_back(score);
        }
        // Scores and candidates run in parallel, so the position of the best score picks the tile.
        // There must be at least one candidate, which provide makes sure of.
        return candidates[std::ranges::max_element(scores) - scores.begin()];
    }

    TileGrid& grid;
    FastRandom& random;
    // Tiles that have been given their terrain for a reason.
    Spots settled;
    std::vector<Model::ZoneRect> floodZones;
};

// Every entry ends in a comma, so lists can simply be joined, as writeMap does for troops and
// camps. Wolves at 3,4 and 5,6 give "3,4,Wolf,5,6,Wolf,".
std::string placeList(const Spots& places, std::string_view name) {
    std::string list;
    for (const Spot place : places)
        list += Text::Format("{0},{1},{2},", place.X, place.Y, name);
    return list;
}

// Each place becomes a zone of a single tile.
std::string zoneList(const Spots& places) {
    std::vector<Model::ZoneRect> zones;
    for (const Spot place : places)
        zones.push_back({place.X, place.Y, 1, 1});
    return Json::Write(zones);
}

Model::MapFile writeMap(const MapRecipe& recipe, const TileGrid& grid, const SitePlan& plan) {
    // Bases are written twice, as town halls and as starting zones, and the two must stay in step.
    return {.Width = recipe.Width,
        .Height = recipe.Height,
        .Version = 1,
        .Map = grid.Rows(),
        .Ruins = placeList(plan.Ruins, "Ruins"),
        .Structures = placeList(plan.Bases, "TownHall1"),
        .Enemies = placeList(plan.Troops, "Wolf") + placeList(plan.Camps, "Base"),
        .Allies = placeList(plan.Allies, "FriendlyBase"),
        .StartingZones = zoneList(plan.Bases),
        .VolcanoZones = zoneList(plan.Volcanoes),
        .FloodZones = Json::Write(plan.FloodZones),
        .GoalZones = zoneList(plan.Goals),
        .Name = Model::MapFile::NameOf(recipe.Id)};
}

} // namespace

Model::MapFile GenerateMap(const MapRecipe& recipe) {
    const std::string name = Text::Format("map {0} ({1})", recipe.Id, recipe.Name);
    if (std::min(recipe.Width, recipe.Height) < SmallestSide ||
        std::max(recipe.Width, recipe.Height) > Model::MaxMapSide)
        throw DataError(Text::Format("{0} must be {1} to {2} tiles a side", name, SmallestSide, Model::MaxMapSide));

    TileGrid grid = ShapeLandscape(recipe);
    // Starts afresh from the seed, so the amount of random numbers used up by the landscape does
    // not shift the planning.
    FastRandom random(recipe.Seed);
    const std::optional<SitePlan> plan = SitePlan::Draw(recipe, grid, random);
    if (!plan)
        throw DataError(name + " has no room for all its places: try another seed, or fewer places");
    // Continues with the generator that drew the plan, and has to finish before the grid's rows
    // are written.
    Gardener(grid, random).Tend(*plan);
    return writeMap(recipe, grid, *plan);
}

} // namespace Content
