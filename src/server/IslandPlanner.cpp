/*
 * Plans one campaign island from its number: which map it uses, where the player starts, and where
 * enemies, ruins, allies and special zones go. PlanIsland chooses the definition and the map
 * first, since the helpers pick from the places which that map lists. The choices draw from the
 * caller's generator in a fixed order, so adding or moving a draw changes the islands that a seed
 * gives. The map database and the client's variables must be loaded before.
 */
#include "server/IslandPlanner.h"

#include "core/state/Client.h"
#include "core/util/DataError.h"
#include "core/util/RandomDraw.h"
#include "core/util/Text.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/ObjectiveTypes.h"
#include "model/world/HexCoordinates.h"
#include "model/world/IslandMapDatabase.h"
#include "model/world/MapFile.h"

#include <algorithm>

namespace Server {
namespace {

using namespace Model;

// In a map's list of enemy places, the name of those with room for a base.
constexpr std::string_view BasePlaceName = "Base";
constexpr std::string_view MapNamePrefix = "Island";

// The result counts zones, not elements. A map without a zone in this list gives NoZone instead of
// an error.
int pickZone(const MapFile& map, MapFile::ZoneList list, FastRandom& random) {
    const std::vector<ZoneRect> zones = map.Zones(list);
    return zones.empty() ? CampaignMapInfo::NoZone : static_cast<int>(RandomIndex(zones, random));
}

// An island record names a place by the index of its first element.
int elementOf(size_t place) {
    return static_cast<int>(place) * MapFile::ElementsPerPlace;
}

std::vector<int> pickSome(std::vector<int> candidates, int count, FastRandom& random) {
    // Removes random candidates until count are left: 5 candidates and a count of 2 mean three
    // draws. With too few candidates all are kept and nothing is drawn. A negative count is taken
    // as 0, or the loop would go on with an empty list.
    while (std::ssize(candidates) > std::max(count, 0))
        TakeRandom(candidates, random);
    return candidates;
}

std::vector<int> pickPlaces(const MapFile& map, MapFile::PlaceList list, int count, FastRandom& random) {
    std::vector<int> all(map.Places(list).size());
    for (size_t place = 0; place < all.size(); ++place)
        all[place] = elementOf(place);
    return pickSome(std::move(all), count, random);
}

// How many of this many places hold an enemy, rounded up so that there is something to defeat.
int enemyCount(size_t placeCount, int islandNumber) {
    const VariablesDefinition& variables = *Client::Instance().CurrentVariables;
    // The percentage rises evenly from the minimum on island 1 to the maximum on island
    // MaxEnemySpawnMap, and stays there. At least one step avoids a division by zero. With 20 to
    // 60 percent and a MaxEnemySpawnMap of 11, island 6 is at step 5 of 10, so 40 percent; of 7
    // places that is 2.8, rounded up to 3.
    const int64_t steps = std::max(variables.MaxEnemySpawnMap - 1, 1);
    const int64_t step = std::min<int64_t>(islandNumber - 1, steps);
    const int64_t percent = variables.MinEnemySpawnPercent +
                            (variables.MaxEnemySpawnPercent - variables.MinEnemySpawnPercent) * step / steps;
    return std::max(static_cast<int>((static_cast<int64_t>(placeCount) * percent + 99) / 100), 1);
}

void placeEnemies(CampaignMapInfo& island, const MapFile& map, const MapPlace& home, FastRandom& random) {
    const std::vector<MapPlace> places = map.Places(MapFile::PlaceList::Enemies);
    std::vector<int> troops;
    std::vector<int> bases;
    for (size_t place = 0; place < places.size(); ++place)
        (places[place].Name == BasePlaceName ? bases : troops).push_back(elementOf(place));

    island.EnemyBaseData = pickSome(bases, enemyCount(bases.size(), island.IslandNumber), random);
    // Without troops there is no nearest one, and the iterator below could not be dereferenced.
    if (troops.empty())
        return;

    // The first troop becomes the tutorial's harmless wolf, so it is the one nearest home.
    const int count = enemyCount(troops.size(), island.IslandNumber);
    const auto nearest = std::ranges::min_element(troops, {}, [&](int element) {
        const MapPlace& place = places[static_cast<size_t>(element / MapFile::ElementsPerPlace)];
        return HexCoordinates::DistanceBetweenTwoOffsetPositions(home.X, home.Y, place.X, place.Y);
    });
    // Copied before the erase, which invalidates the iterator. The wolf takes one of the count, so
    // the others are drawn for count - 1 and it is put in front of them.
    const int wolf = *nearest;
    troops.erase(nearest);
    island.EnemyTroopData = pickSome(troops, count - 1, random);
    island.EnemyTroopData.insert(island.EnemyTroopData.begin(), wolf);
}

void placeObjective(
    CampaignMapInfo& island, const MapFile& map, const IslandMapDefinition& definition, FastRandom& random) {
    using enum MapObjectiveTypes;
    const MapObjectiveTypes objective = definition.Objective;
    if (objective == SaveTribe || objective == RebuildTribe || objective == TidesOfResistance)
        island.FriendlyData = pickPlaces(map, MapFile::PlaceList::Allies, 1, random);
    if (objective == IdealSpot)
        island.GoalIndex = pickZone(map, MapFile::ZoneList::Goal, random);
    // The hazard does not depend on the objective, so an island can have both a goal zone and a
    // volcano.
    if (definition.Hazard == HazardTypes::Volcano)
        island.HazardIndex = pickZone(map, MapFile::ZoneList::Volcano, random);
}

int pickZombieMap(FastRandom& random) {
    const std::vector<std::string>& names = Client::Instance().CurrentAppVariables->Maps;
    if (names.empty())
        throw DataError("the app variables list no map for the zombie island");
    // The number after the prefix is the map's id: "Island12" gives 12.
    return Text::Parse<int32_t>(Text::Replace(names[RandomIndex(names, random)], MapNamePrefix, ""));
}

} // namespace

CampaignMapInfo PlanIsland(int islandNumber, FastRandom& random) {
    IslandMapDatabase& database = IslandMapDatabase::Instance();
    // One place more than there are definitions: with 10 of them, islands 1 to 10 use them in
    // turn, 11 gives 0 and is the zombie island, and 12 starts again at 1.
    const int placeInRound = islandNumber % (database.GetIslandMapDefinitionCount() + 1);
    const auto definition = placeInRound == 0 ? nullptr : database.GetIslandMapDefinitionByIslandNumber(placeInRound);

    CampaignMapInfo island{.IslandNumber = islandNumber};
    island.Id = definition ? definition->Id : CampaignMapInfo::ZombieIslandId;
    island.MapFileId = definition ? definition->GetRandomMapFileId(islandNumber, random) : pickZombieMap(random);

    const auto map = database.GetMapFile(island.MapFileId);
    const auto homes = map ? map->Places(MapFile::PlaceList::Structures) : std::vector<MapPlace>{};
    if (homes.empty())
        throw DataError("the map " + MapFile::NameOf(island.MapFileId) + " is missing or has no starting place");

    const size_t home = RandomIndex(homes, random);
    // Counts places, unlike the enemy, ally and ruin lists, which hold element indexes.
    island.BaseIndex = static_cast<int>(home);
    placeEnemies(island, *map, homes[home], random);
    island.RuinsData =
        pickPlaces(*map, MapFile::PlaceList::Ruins, Client::Instance().CurrentVariables->RuinsPerMap, random);
    // The zombie island has no definition, so its objective and hazard fields stay as they were
    // initialized.
    if (definition)
        placeObjective(island, *map, *definition, random);
    return island;
}

} // namespace Server
