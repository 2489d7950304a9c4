/*
 * Works in two phases. The constructor copies tiles and chosen places out of the map file,
 * checking them as it goes; Build then reads only those members and writes to the terrain, entity
 * and objective managers. Tiles come first, because every later step looks its tile up in
 * TerrainManager. Random choices share the client's ViewRandom, so adding, dropping or moving a
 * single draw changes the ones after it.
 */
#include "model/world/IslandLoader.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "core/util/RandomDraw.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/ObjectiveManager.h"
#include "model/world/EntityManager.h"
#include "model/world/IslandMapDatabase.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"

#include <algorithm>
#include <cmath>

namespace Model {

namespace {

using PlaceList = MapFile::PlaceList;
using ZoneList = MapFile::ZoneList;

constexpr char TutorialWolf[] = "TutorialWolf";
constexpr int64_t TutorialWolfPower = 5;
// Enemies get stronger with their distance from the base, not counting this much of it.
constexpr double SafeDistance = 3;
// An enemy base gets twice the power that a troop would have at the same distance.
constexpr int64_t BasePowerFactor = 2;
constexpr int RubbleSites = 6;
constexpr int ConstructionSites = 3;
constexpr int TribeSightRadius = 3;
constexpr int VolcanoSightRadius = 2;
constexpr int ResearchObjectVariants = 3;
constexpr int LegacyRuinsCount = 12;

FastRandom& viewRandom() {
    return Client::Instance().ViewRandom;
}

// Works only once createTiles has run. The coordinates need no check here, since MapFile has
// already refused places that are off the map.
TerrainEntity& tileAt(const MapPlace& place) {
    return TerrainManager::Instance().GetTerrainEntityAt(place.X, place.Y);
}

Def<EnemyDefinition> enemyNamed(std::string_view id) {
    return EnemyDatabase::Instance().GetDefinitionById(id);
}

void placeStructure(TerrainEntity& tile, std::string_view id, int domainId) {
    EntityManager::Instance().AttachStructureToTerrain(
        tile, StructureDatabase::Instance().GetDefinitionById(id), domainId);
}

void placeRuins(const MapPlace& place) {
    static const std::vector<std::string_view> kinds{"RuinsA1", "RuinsB1", "RuinsC1", "RuinsD1"};
    placeStructure(tileAt(place), kinds[RandomIndex(kinds, viewRandom())], Domain::Ruins);
}

// The terrain must be one of these four; a tile of another kind is passed over even when it is not
// in use.
bool isOpenGround(const TerrainEntity& tile) {
    using enum TerrainTypes;
    const TerrainTypes type = tile.TerrainType;
    return !tile.InUse() && (type == Dirt || type == Grass || type == FertileGrass || type == Sand);
}

// Draws tiles from the two rings around a place until count of them have been open ground, or none is left.
void onOpenGroundAround(const MapPlace& center, int count, auto place) {
    auto ring = TerrainManager::Instance().GetAllTerrainAt(center.X, center.Y, 1, 2);
    while (count > 0 && !ring.empty()) {
        // A tile leaves the ring even when it is unsuitable, so none comes up twice and the loop
        // ends. Fewer than count may be placed.
        if (TerrainEntity& tile = *TakeRandom(ring, viewRandom()); isOpenGround(tile)) {
            place(tile);
            --count;
        }
    }
}

// Any of the enemies, sorted weakest first, that this much power allows; the weakest when it allows none.
Def<EnemyDefinition> getEnemyDefinitionFromValidEnemiesListWithEnemyPower(int64_t power, const EnemyList& valid) {
    if (valid.empty())
        return nullptr;
    // Counts the enemies whose MinPower is at most this power. With MinPower 1, 5 and 9 and a
    // power of 5 that is 2, so the draw is between the first two. The binary search depends on the
    // list being sorted by MinPower.
    const auto allowed = std::ranges::upper_bound(valid, power, {}, &EnemyDefinition::MinPower) - valid.begin();
    return valid[static_cast<size_t>(viewRandom().Next(0, std::max(1, static_cast<int>(allowed))))];
}

// No zone is a normal answer when the record names none or the map has none. An index outside a
// list that does have zones is an error, which ZoneCorner throws.
std::optional<MapPlace> chosenZone(const MapFile& file, ZoneList list, int index) {
    if (index == CampaignMapInfo::NoZone || file.Zones(list).empty())
        return std::nullopt;
    return file.ZoneCorner(list, index);
}

} // namespace

IslandLoader::IslandLoader(const MapFile& file, const CampaignMapInfo& info, bool isLegacy)
    : info(info),
      isLegacy(isLegacy),
      width(file.Width),
      height(file.Height),
      tiles(file.Tiles()),
      starts(file.Places(PlaceList::Structures)) {
    if (starts.empty())
        throw DataError(fmt::format("map {}: Structures has no place for a base", file.Name));

    // A legacy island keeps every start, so that the choice can be made during the build. Its
    // definition stays null and its enemyBases and tribes stay empty.
    if (isLegacy) {
        ruins = file.Places(PlaceList::Ruins);
        troops = file.Places(PlaceList::Enemies);
    } else {
        readRecord(file);
    }
}

void IslandLoader::readRecord(const MapFile& file) {
    // IslandPower raises its multiplier to IslandNumber - 1, which must not be negative.
    if (info.IslandNumber < 1)
        throw DataError(fmt::format("island record: IslandNumber {} is below 1", info.IslandNumber));
    if (info.BaseIndex < 0 || info.BaseIndex >= std::ssize(starts))
        throw DataError(fmt::format("map {}: Structures has no place {}", file.Name, info.BaseIndex));
    // The zombie island goes on with a null definition, so it has no hazard and hasObjective is
    // false for every objective.
    if (info.Id != CampaignMapInfo::ZombieIslandId) {
        definition = IslandMapDatabase::Instance().GetIslandMapDefinitionById(info.Id);
        if (!definition)
            throw DataError(fmt::format("island record: there is no island definition {}", info.Id));
    }

    // From here on starts.front() is the base. BaseIndex counts whole places, while the lists
    // below hold the index of a place's x element: the second place is 1 here but 3 there.
    starts = {starts[static_cast<size_t>(info.BaseIndex)]};
    ruins = file.PlacesAt(PlaceList::Ruins, info.RuinsData);
    troops = file.PlacesAt(PlaceList::Enemies, info.EnemyTroopData);
    enemyBases = file.PlacesAt(PlaceList::Enemies, info.EnemyBaseData);
    tribes = file.PlacesAt(PlaceList::Allies, info.FriendlyData);
    // The zone index is looked at only when the definition calls for a volcano, so a stray
    // HazardIndex on another island does no harm.
    if (definition && definition->Hazard == HazardTypes::Volcano)
        volcano = chosenZone(file, ZoneList::Volcano, info.HazardIndex);
    if (hasObjective(MapObjectiveTypes::IdealSpot))
        goal = chosenZone(file, ZoneList::Goal, info.GoalIndex);
}

// Grows by a constant factor from island to island. With a base of 100 and a multiplier of 0.5,
// island 1 has 100 x 1.5^0 = 100 and island 3 has 100 x 1.5^2 = 225. The variables must be loaded
// before this is called.
int64_t IslandLoader::IslandPower(int islandNumber) {
    const VariablesDefinition& variables = *Client::Instance().CurrentVariables;
    return Numeric::Scale(
        variables.EnemyPowerIslandBase, std::pow(variables.EnemyPowerIslandMultiplier + 1, islandNumber - 1));
}

void IslandLoader::Build() const {
    try {
        createTiles();
        if (isLegacy)
            loadMapWithoutObjectives();
        else
            loadMapWithObjectives();
    } catch (const std::exception&) {
        // Faulty definitions can still stop the build. Half an island must never reach a save.
        EntityManager::Instance().ClearState();
        TerrainManager::Instance().ClearState();
        throw;
    }
}

void IslandLoader::createTiles() const {
    TerrainManager& terrain = TerrainManager::Instance();
    terrain.SetMapSize(width, height);
    // The iterator moves along with x, so the loops must run row by row from y = 0, the order in
    // which MapFile::Tiles lists the tiles.
    auto tile = tiles.begin();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++tile)
            terrain.CreateTerrainEntity(tile->Type, x, y, tile->Height);
}

void IslandLoader::loadMapWithObjectives() const {
    TerrainManager& terrain = TerrainManager::Instance();
    for (const MapPlace& place : ruins)
        placeRuins(place);
    placeEnemies();
    for (const MapPlace& place : tribes)
        placeTribe(place);
    if (volcano) {
        tileAt(*volcano).ConvertToVolcano();
        terrain.UpdateExploredVisibility(volcano->X, volcano->Y, VolcanoSightRadius);
    }
    // Variants run from 1, which leaves 0 to tell ObjectiveManager that there is no research
    // object.
    const int researchObjectVariant = hasObjective(MapObjectiveTypes::ResearchObject) ? placeResearchObject() : 0;
    // The base comes last, so it gets only the land that nobody else has claimed.
    placeStructure(tileAt(starts.front()), starts.front().Name, Domain::Player);

    // Without a volcano the centre is (0, 0), which is also a real tile, so these coordinates
    // alone don't show whether there is one. A missing goal has its own marker.
    const MapPlace hazardCenter = volcano.value_or(MapPlace{});
    const MapPlace goalCenter = goal.value_or(MapPlace{TerrainManager::NoGoal, TerrainManager::NoGoal});
    terrain.PrepareMap(info, hazardCenter.X, hazardCenter.Y, goalCenter.X, goalCenter.Y);
    ObjectiveManager::Instance().PrepareMap(researchObjectVariant);
}

void IslandLoader::placeEnemies() const {
    // In a straight line over columns and rows, not in hexes.
    const auto remoteness = [base = starts.front()](const MapPlace& place) {
        // With the base at (10, 10), a place at (13, 14) is 5 away and has a remoteness of 5 - 3 =
        // 2. The floor of 1 gives places close to the base some power and keeps the ratio below
        // above zero.
        const int columns = base.X - place.X;
        const int rows = base.Y - place.Y;
        return std::max(1.0, std::sqrt(columns * columns + rows * rows) - SafeDistance);
    };
    // Starts at 1, so it can be divided by even when there are no enemies. The place of the
    // tutorial wolf counts too, though its own power is fixed.
    double farthest = 1;
    for (const auto* places : {&troops, &enemyBases})
        for (const MapPlace& place : *places)
            farthest = std::max(farthest, remoteness(place));

    EntityManager& entities = EntityManager::Instance();
    const int64_t islandPower = IslandPower(info.IslandNumber);
    // The farthest place gets the full power of the island and the others a proportional part: a
    // remoteness of 2 where the farthest is 8 gives a quarter. The enemy is chosen by the power
    // before powerFactor, which only raises the power it is given.
    const auto placeEnemy = [&](const MapPlace& place, const EnemyList& valid, int64_t powerFactor) {
        const int64_t power = Numeric::Scale(islandPower, remoteness(place) / farthest);
        entities.AttachEnemyToTerrainWithPower(tileAt(place),
            getEnemyDefinitionFromValidEnemiesListWithEnemyPower(power, valid),
            Numeric::SaturatingMultiply(power, powerFactor));
    };

    // The first troop place listed is the wolf's, wherever it lies, so the loop over the other
    // troops starts at 1.
    if (!troops.empty())
        entities.AttachEnemyToTerrainWithPower(tileAt(troops.front()), enemyNamed(TutorialWolf), TutorialWolfPower);
    const EnemyList validTroops = EnemyDatabase::Instance().GetEnemyNonBaseDefinitionsForMaxEnemyPower(islandPower);
    for (size_t i = 1; i < troops.size(); ++i)
        placeEnemy(troops[i], validTroops, 1);
    const EnemyList validBases = EnemyDatabase::Instance().GetEnemyBaseDefinitionsForMaxEnemyPower(islandPower);
    for (const MapPlace& place : enemyBases)
        placeEnemy(place, validBases, BasePowerFactor);
}

void IslandLoader::placeTribe(const MapPlace& place) const {
    EntityManager& entities = EntityManager::Instance();
    entities.AttachAllyToTerrain(tileAt(place), enemyNamed("FriendlyBase"), info.IslandNumber);
    if (hasObjective(MapObjectiveTypes::RebuildTribe))
        TerrainManager::Instance().UpdateExploredVisibility(place.X, place.Y, TribeSightRadius);

    // Any objective other than SaveTribe gets construction sites, not only RebuildTribe. Up to 6
    // rubble or 3 construction sites go around the tribe, fewer when open ground runs short.
    const bool isRuined = hasObjective(MapObjectiveTypes::SaveTribe);
    const auto site = enemyNamed(isRuined ? "FriendlyRubble" : "FriendlyConstruction");
    onOpenGroundAround(place, isRuined ? RubbleSites : ConstructionSites,
        [&](TerrainEntity& tile) { entities.AttachAllyToTerrain(tile, site, info.IslandNumber); });
}

int IslandLoader::placeResearchObject() const {
    // The variant is drawn before the tile and returned even when no open ground is left for the
    // object. The rings start one tile out, so the object can't take the tile of the base.
    const int variant = viewRandom().Next(ResearchObjectVariants) + 1;
    onOpenGroundAround(starts.front(), 1, [variant](TerrainEntity& tile) {
        placeStructure(tile, fmt::format("MysteriousObject{}", variant), Domain::Ally);
    });
    return variant;
}

void IslandLoader::loadMapWithoutObjectives() const {
    std::vector<MapPlace> freeRuins = ruins;
    // Draws from a copy, because Build is const and each ruin taken must leave the list so that it
    // isn't used twice. A map with fewer than 12 ruin places uses them all.
    for (int placed = 0; placed < LegacyRuinsCount && !freeRuins.empty(); ++placed)
        placeRuins(TakeRandom(freeRuins, viewRandom()));

    const MapPlace& base = starts[RandomIndex(starts, viewRandom())];
    std::vector<MapPlace> nearestFirst = troops;
    // Stable, so that troops equally far from the base keep their order in the map and the ranks
    // don't depend on the sorting algorithm.
    std::ranges::stable_sort(
        nearestFirst, {}, [&](const MapPlace& place) { return tileAt(base).DistanceTo(tileAt(place)); });
    const int total = static_cast<int>(nearestFirst.size());
    // The nearest troop is the wolf. It still counts in total: of 4 troops the others have ranks 1
    // to 3 out of 4.
    for (int rank = 0; const MapPlace& place : nearestFirst) {
        const auto enemy = rank == 0
                               ? enemyNamed(TutorialWolf)
                               : EnemyDatabase::Instance().GetEnemyDefinitionBasedUponDistance(place.Name, rank, total);
        EntityManager::Instance().AttachEnemyToTerrain(tileAt(place), enemy, /*islandNumber=*/1);
        ++rank;
    }

    // The name in a Structures place is the id of the structure to build there.
    placeStructure(tileAt(base), base.Name, Domain::Player);
}

} // namespace Model
