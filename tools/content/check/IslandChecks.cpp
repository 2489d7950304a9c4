/*
 * Checks that the campaign's islands can be played on their maps. CheckIslands goes through the
 * island records in file order, checkIsland tests a record and its loaded definition, and checkMap
 * reads each map and hands it to a MapInspector. The inspector tests the places that any island
 * needs, then what the objective and the hazard ask for, often by counting the tiles near a spot
 * that suit a building. Complaints go to one Inspection under the subject last named, which is why
 * an island's own checks come before its maps. The spare maps from the app variables come last.
 */
#include "content/ContentFolder.h"
#include "content/check/Checks.h"
#include "content/maps/TileGrid.h"
#include "core/state/Client.h"
#include "core/util/EnumUtil.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/world/IslandMapDatabase.h"
#include "model/world/StructureDatabase.h"

#include <algorithm>

namespace Content {
namespace {

using namespace Model;
using PlaceList = MapFile::PlaceList;
using ZoneList = MapFile::ZoneList;

// Distances, in tiles.
constexpr int SecondTownReach = 7;
constexpr int SiteRadius = 2;
constexpr int CampClearance = 5;
constexpr int LavaClearance = 16;

constexpr int MostTribeSites = 6;
// A flood must come onto the land of each base within a day of ten-minute steps, or the player never meets it.
constexpr int FloodStepsInADay = 144;

// One map, checked for what any island needs of it and for what one island's objective and hazard need.
class MapInspector {
public:
    // The inspector keeps references, so the inspection and the map must outlive it. Flood zones
    // are taken only for the Flood hazard; on other islands the list is empty and all ground
    // counts as dry.
    MapInspector(Inspection& check, const MapFile& map, HazardTypes hazard)
        : check(check),
          map(map),
          grid(map),
          flooded(hazard == HazardTypes::Flood ? map.Zones(ZoneList::Flood) : std::vector<ZoneRect>{}) {}

    void CheckPlaces() {
        check.Expect(!places(PlaceList::Structures).empty(), "has no base");
        check.Expect(!places(PlaceList::Enemies, "Wolf").empty(), "has no place for the first enemy");

        // The first region is taken as the island. A place in another region is off it, and so is
        // every place on a map without land.
        const std::vector<Spots> islands = grid.Regions(/*ofLand=*/true);
        // Shared by all four lists, so a ruin under an enemy is found just like two ruins on one
        // tile.
        Spots taken;
        for (const PlaceList list : {PlaceList::Structures, PlaceList::Enemies, PlaceList::Ruins, PlaceList::Allies}) {
            for (const Spot spot : places(list)) {
                expectAt(spot, !islands.empty() && std::ranges::count(islands.front(), spot) > 0, "is off the island");
                expectAt(spot, std::ranges::count(taken, spot) == 0, "is taken twice");
                taken.push_back(spot);
            }
        }
        for (const MapPlace& base : map.Places(PlaceList::Structures))
            checkBase(base);
    }

    // Objectives that are not named here ask nothing more of the map than CheckPlaces does.
    void CheckObjective(MapObjectiveTypes objective) {
        using enum MapObjectiveTypes;
        if (objective == DefeatAllBases)
            check.Expect(!places(PlaceList::Enemies, "Base").empty(), "has no enemy base to defeat");
        if (objective == SaveTribe || objective == RebuildTribe || objective == TidesOfResistance)
            checkTribes();
        if (objective == IdealSpot) {
            check.Expect(!zones(ZoneList::Goal).empty(), "has no goal");
            // The goal's own tile need not suit a town hall: one fitting tile within SiteRadius is
            // enough.
            for (const Spot goal : zones(ZoneList::Goal))
                expectAt(goal, countFitting("TownHall1", goal, SiteRadius) > 0, "is a goal that cannot be built on");
        }
        // At least two fitting tiles are needed here, where a goal makes do with one, so a single
        // tile does not count as room for the object.
        if (objective == ResearchObject)
            for (const Spot base : places(PlaceList::Structures))
                expectAt(base, countFitting("TownHall1", base, SiteRadius) > 1, "has no room for the object");
    }

    void CheckHazard(HazardTypes hazard) {
        if (hazard == HazardTypes::Flood)
            checkFlood();
        if (hazard != HazardTypes::Volcano)
            return;
        check.Expect(!zones(ZoneList::Volcano).empty(), "has no volcano");
        for (const Spots& vital : {places(PlaceList::Structures), places(PlaceList::Allies), zones(ZoneList::Goal)})
            for (const Spot spot : vital)
                expectAt(spot, spot.IsClearOf(zones(ZoneList::Volcano), LavaClearance), "is too near a volcano");
    }

private:
    // It takes some of every base's land, and none of a hall, a tribe or a goal.
    void checkFlood() {
        // The tests below measure from the zones, so without any of them one complaint is enough.
        if (!check.Expect(!flooded.empty(), "has no flood zone"))
            return;
        for (const MapPlace& place : map.Places(PlaceList::Structures)) {
            const Spot base{place.X, place.Y};
            const auto hall = StructureDatabase::Instance().GetDefinitionById(place.Name);
            // A radius claims the tiles closer than it.
            const int land = hall ? hall->DomainRadius - 1 : 0;
            // With a DomainRadius of 4 the land reaches 3 tiles out, and the flood must come
            // within that reach by step 143 at the latest. An unknown hall leaves a reach of 0,
            // where this test and the next cannot both hold, so such a base is reported here as
            // well as in checkBase.
            const std::optional<int> arrival = grid.FloodedBefore(flooded, base, land);
            expectAt(
                base, arrival && *arrival < FloodStepsInADay, "is a base whose land the flood does not reach in a day");
            // The time does not matter here: a flood that ever reaches the base's own tile is a
            // fault.
            expectAt(base, !grid.FloodedBefore(flooded, base, 0), "is a base that the flood takes");
        }
        for (const Spots& vital : {places(PlaceList::Allies), zones(ZoneList::Goal)})
            for (const Spot spot : vital)
                expectAt(
                    spot, !grid.FloodedBefore(flooded, spot, SiteRadius), "is a tribe or goal that the flood takes");
    }

    void checkBase(const MapPlace& place) {
        const Spot base{place.X, place.Y};
        const auto hall = StructureDatabase::Instance().GetDefinitionById(place.Name);
        // A DomainRadius of 1 would claim only the hall's own tile. The tests below read the hall,
        // so they need a known one.
        if (!expectAt(base, hall && hall->DomainRadius > 1, "is a base that claims no land"))
            return;
        // The hall itself must raise the limits of both resources; one of the two is not enough.
        for (const ResourceTypes type : {ResourceTypes::Food, ResourceTypes::Supply})
            expectAt(base, std::ranges::any_of(hall->IncreaseMaxList, [&](auto cap) { return cap.first == type; }),
                "is a base with no room for food or supplies");
        // Enemies named Base are in the full list too, so for them the larger distance decides:
        // with a DomainRadius of 4 it is 6, against 4 for other enemies.
        expectAt(base,
            base.IsClearOf(places(PlaceList::Enemies), hall->DomainRadius) &&
                base.IsClearOf(places(PlaceList::Enemies, "Base"), hall->DomainRadius + SiteRadius),
            "is a base with enemies on its land");

        // What can be built from the start, and what gathers the plainest goods, must fit inside the first border, on
        // ground that a flood leaves, and all else within reach of it.
        for (const auto& building : StructureDatabase::Instance().GetAllDefinitions()) {
            const auto research = UpgradeDatabase::Instance().GetDefinitionById(building->RequiredUpgrade);
            // Two kinds of building must fit at home: those whose research asks for no earlier
            // research, and those that gathersFirstGoods picks. The others only need a tile within
            // SecondTownReach, where flooded ground counts as well.
            const bool isNeededAtHome = (research && research->RequiredUpgrade.empty()) || gathersFirstGoods(*building);
            if (!building->Buildable)
                continue;
            if (isNeededAtHome)
                expectAt(base, countFitting(building->Id, base, hall->DomainRadius - 1, /*onDryGround=*/true) > 0,
                    "has no ground for " + building->Id + (flooded.empty() ? "" : " that the flood leaves"));
            else
                expectAt(
                    base, countFitting(building->Id, base, SecondTownReach) > 0, "has no ground for " + building->Id);
        }
    }

    // An enemy on a tribe's land would vanish with it, and a site on an enemy's land would not count.
    void checkTribes() {
        check.Expect(!places(PlaceList::Allies).empty(), "has no tribe");
        for (const Spot tribe : places(PlaceList::Allies)) {
            // The count must exceed MostTribeSites, so at least seven tiles have to fit.
            expectAt(tribe, countFitting("TownHall1", tribe, SiteRadius) > MostTribeSites, "has no room for its sites");
            // The full enemy list includes those named Base, which must keep the larger distance
            // of 5 tiles, against 3 for other enemies and for ruins.
            expectAt(tribe,
                tribe.IsClearOf(places(PlaceList::Enemies), SiteRadius + 1) &&
                    tribe.IsClearOf(places(PlaceList::Ruins), SiteRadius + 1) &&
                    tribe.IsClearOf(places(PlaceList::Enemies, "Base"), CampClearance),
                "is a tribe with strangers on its land");
        }
    }

    // The subject names only the map, so the tile goes into the sentence. It also keeps the same
    // fault at two tiles apart, as the inspection drops exact repeats.
    bool expectAt(Spot spot, bool holds, const std::string& complaint) {
        return check.Expect(holds, "at {0},{1} {2}", spot.X, spot.Y, complaint);
    }

    // Stone and clay are needed long before a second town hall can be paid for.
    static bool gathersFirstGoods(const StructureDefinition& building) {
        // The test for an output must come before its Natural and Tier are read, as a building may
        // produce nothing.
        return building.Level == 1 && building.InputRes.empty() && building.OutputRes && building.OutputRes->Natural &&
               building.OutputRes->Tier == 1;
    }

    // Counts the tiles up to the radius whose terrain suits the building. Only terrain and, on
    // request, the flood zones matter; whether something already stands on a tile is not asked.
    // The id must belong to a known structure.
    int64_t countFitting(const std::string& buildingId, Spot centre, int radius, bool onDryGround = false) const {
        const auto building = StructureDatabase::Instance().GetDefinitionById(buildingId);
        return std::ranges::count_if(grid.Ring(centre, 0, radius), [&](Spot spot) {
            return std::ranges::count(building->ValidTerrain, grid[spot].Type) > 0 &&
                   !(onDryGround && IsInAny(flooded, spot));
        });
    }

    // Without a name, all places of the list are returned; otherwise the name must match exactly.
    Spots places(PlaceList list, std::string_view onlyNamed = {}) const {
        Spots spots;
        for (const MapPlace& place : map.Places(list))
            if (onlyNamed.empty() || place.Name == onlyNamed)
                spots.push_back({place.X, place.Y});
        return spots;
    }

    // Only the x and y of a zone are taken, so a goal or a volcano counts as one spot here, while
    // checkFlood works with the whole zones.
    Spots zones(ZoneList list) const {
        Spots spots;
        for (const ZoneRect& zone : map.Zones(list))
            spots.push_back({zone.x, zone.y});
        return spots;
    }

    Inspection& check;
    const MapFile& map;
    const TileGrid grid;
    // The zones that the island's flood will take, if it has one.
    const std::vector<ZoneRect> flooded;
};

void checkMap(Inspection& check, const std::string& name, MapObjectiveTypes objective, HazardTypes hazard) {
    const auto map = MapFile::Read(check.ContentDir, name);
    // The subject is set before the test, so a missing map is reported by name. It stays on this
    // map after the function returns.
    if (!check.About("map " + name).Expect(map != nullptr, "is missing"))
        return;
    map->Validate();
    MapInspector inspector(check, *map, hazard);
    inspector.CheckPlaces();
    inspector.CheckObjective(objective);
    inspector.CheckHazard(hazard);
}

// A hazard that changes tiles marks each one that it strikes.
void checkStrikes(Inspection& check, HazardTypes hazard) {
    using enum HazardTypes;
    // For Flood the path is "Art/Hazards/Flood.png". The other hazards need no picture, and
    // neither does an island without a hazard.
    if (hazard == Flood || hazard == HeatWave || hazard == Volcano || hazard == ZombieInvasion)
        check.ExpectPicture(Text::Format("Art/Hazards/{0}.png", EnumUtil<HazardTypes>::Name(hazard)));
}

void checkIsland(Inspection& check, const IslandMapDefinition::JsonData& record) {
    const auto island = IslandMapDatabase::Instance().GetIslandMapDefinitionById(record.Id);
    // The record holds the objective and the hazard as they are written, the definition holds them
    // as enums, so a wrong spelling has to be looked for in the record. The hazard may be left
    // empty.
    check.Expect(EnumUtil<MapObjectiveTypes>::Find(record.Objective).has_value(), "has an unknown objective");
    check.Expect(record.Hazard.empty() || EnumUtil<HazardTypes>::Find(record.Hazard), "has an unknown hazard");
    check.Expect(!island->Maps.empty(), "has no maps");
    if (island->Objective == MapObjectiveTypes::ManufacturingCity)
        check.Expect(!ResourceDatabase::Instance().GetManufactureObjectiveResourcesUpToTier(1).empty(),
            "has no resource of the first tier to ask for");
    if (island->Objective == MapObjectiveTypes::EscapeIsland)
        check.Expect(island->Hazard == HazardTypes::ZombieInvasion, "has no invasion to unlock its airship");
    // This must come before the maps, as checkMap changes the subject and a missing picture would
    // then be blamed on a map.
    checkStrikes(check, island->Hazard);

    // Tutorial maps have to meet the same objective and hazard as the island's other maps.
    for (const auto& mapIds : {island->Maps, island->TutorialMaps})
        for (const int mapId : mapIds)
            checkMap(check, MapFile::NameOf(mapId), island->Objective, island->Hazard);
}

} // namespace

void CheckIslands(Inspection& inspection) {
    // The records are read from the file itself because their order and spelling are what is
    // tested.
    const auto records =
        ReadJson<std::vector<IslandMapDefinition::JsonData>>(inspection.ContentDir / "ConfigData/IslandMaps.json");
    for (int number = 0; const auto& record : records) {
        inspection.About(Text::Format("island {0}", record.Id));
        // Ids must run 1, 2, 3 in file order. The count is not realigned after a fault: with the
        // ids 1, 3, 4, both 3 and 4 are reported, as 2 and 3 were due.
        inspection.Expect(record.Id == ++number, "is out of the campaign's order");
        checkIsland(inspection, record);
    }

    // These maps belong to no island record, so they are checked here as islands to escape from
    // during an invasion.
    const std::vector<std::string>& zombieMaps = Client::Instance().CurrentAppVariables->Maps;
    inspection.About("the campaign").Expect(!records.empty() && !zombieMaps.empty(), "has no islands or no spare maps");
    checkStrikes(inspection, HazardTypes::ZombieInvasion);
    // CheckObjective and CheckHazard have no rule for this objective and hazard, so beyond
    // Validate only the places on these maps are tested.
    for (const std::string& name : zombieMaps)
        checkMap(inspection, name, MapObjectiveTypes::EscapeIsland, HazardTypes::ZombieInvasion);
}

} // namespace Content
