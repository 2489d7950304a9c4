/*
 * Sorts the island's tiles into lists once, at construction, and answers questions from those
 * lists. The constructor passes explored tiles to note, which files them and adds up production;
 * the site searches then score one list through best and return the winner. The lists hold plain
 * pointers to the game's own tiles, and neither lists nor rates follow later changes, so a new
 * decision needs a new Survey.
 */
#include "support/play/Survey.h"

#include "core/state/Client.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/Upgrades.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainDatabase.h"
#include "model/world/TerrainManager.h"

#include <algorithm>
#include <map>

namespace Play {
namespace {

// The tile with the highest score above 0.
TerrainEntity* best(const Tiles& tiles, auto scoreOf) {
    // A score must beat the highest so far, so 0 is never chosen, a tie keeps the earlier tile,
    // and an empty list gives null.
    TerrainEntity* found = nullptr;
    double highest = 0;
    for (TerrainEntity* tile : tiles)
        if (const double score = scoreOf(*tile); score > highest)
            std::tie(found, highest) = std::pair(tile, score);
    return found;
}

Tiles around(const TerrainEntity& tile, int radius) {
    return TerrainManager::Instance().GetAllTerrainAt(tile.X, tile.Y, 1, radius);
}

bool hasGroundFor(const StructureDefinition& structure, const TerrainEntity& tile) {
    // This looks at the terrain alone, while Suits asks the structure's own rule about the tile.
    return std::ranges::count(structure.ValidTerrain, tile.TerrainType) > 0;
}

} // namespace

Survey::Survey() {
    // Tiles in any other state are skipped, which keeps the fog out of the lists.
    for (TerrainEntity* tile : TerrainManager::Instance().GetTerrainCollection()) {
        if (tile->VisibleState == VisibleStates::Discovered)
            Frontier.push_back(tile);
        else if (tile->VisibleState == VisibleStates::Explored)
            note(*tile);
    }
}

void Survey::note(TerrainEntity& tile) {
    // Empty tiles are dealt with first, because the branches below follow the Structure pointer.
    // An empty tile in any other domain is left out.
    if (!tile.InUse()) {
        if (tile.DomainId == Domain::Player)
            Free.push_back(&tile);
        else if (tile.DomainId == Domain::Unclaimed)
            Unclaimed.push_back(&tile);
    } else if (const auto& figure = tile.Structure->EnemyDefinition) {
        // Zombies are in neither list, so nothing built on the survey fights or helps them.
        if (!figure->IsZombie())
            (figure->DomainId == Domain::Ally ? Allies : Enemies).push_back(&tile);
    } else if (tile.Structure->Definition->IsRuins) {
        Ruins.push_back(&tile);
    } else if (tile.DomainId == Domain::Player) {
        Buildings.push_back(&tile);
        // Just the player's own buildings are counted, after figures and ruins have been ruled
        // out.
        countProduction(*tile.Structure->Definition);
    }
}

void Survey::countProduction(const StructureDefinition& building) {
    if (building.Knowledge > 0)
        netRates[ResourceIds::Knowledge] += building.Knowledge;
    if (!building.OutputRes)
        return;
    // A building that makes 2 a second from 3 of an input adds 2 to the one and takes 3 from the
    // other. With several inputs, the full amount is taken from each.
    netRates[building.OutputRes->Id] += building.OutputPerSecond;
    if (building.OutputRes->Type != ResourceTypes::Troop)
        for (const Def<ResourceDefinition>& input : building.InputRes)
            netRates[input->Id] -= building.InputPerSecond;
}

int64_t Survey::NetRate(const std::string& resourceId) const {
    // A resource that no building makes or takes has no entry and counts as 0. A rate can be
    // negative.
    const auto found = netRates.find(resourceId);
    return found == netRates.end() ? 0 : found->second;
}

TerrainEntity* Survey::Find(std::string_view structureId) const {
    // A match scores 1 and anything else 0, so the first match is returned.
    return best(Buildings, [&](const TerrainEntity& tile) { return tile.Structure->Definition->Id == structureId; });
}

bool Survey::Suits(const StructureDefinition& structure, const TerrainEntity& tile) {
    return structure.IsValidTerrainForStructure(tile, Client::Instance().Upgrades.HasSandAnchors);
}

TerrainEntity* Survey::SiteFor(const StructureDefinition& structure) const {
    // With 5 free tiles of one terrain and 2 of another, both suitable, a tile of the first is
    // used and the scarcer terrain is spared.
    std::map<TerrainTypes, int> spare;
    for (const TerrainEntity* tile : Free)
        ++spare[tile->TerrainType];
    return best(Free, [&](const TerrainEntity& tile) { return Suits(structure, tile) ? spare[tile.TerrainType] : 0; });
}

int Survey::CountSitesFor(const StructureDefinition& structure) const {
    return static_cast<int>(std::ranges::count_if(Free, [&](const auto* tile) { return Suits(structure, *tile); }));
}

TerrainEntity* Survey::TownHallSiteFor(const StructureDefinition& structure) const {
    constexpr int SitesWorthHaving = 6;
    constexpr int LandPerSite = 3;
    // While there is fog to search, a town hall is too dear to put up for less.
    const int leastLand = Frontier.empty() ? 1 : 16;

    const Def<StructureDefinition> townHall = StructureDatabase::Instance().GetDefinitionById("TownHall1");
    return best(Unclaimed, [&](const TerrainEntity& place) {
        if (!Suits(*townHall, place))
            return 0;
        // Land counts the tiles that are seen, unclaimed and not water; sites counts those whose
        // terrain the structure can stand on.
        int land = 0, sites = 0;
        for (const TerrainEntity* tile : around(place, townHall->TotalDomainRadius() - 1)) {
            if (tile->IsUndiscovered() || tile->DomainId != Domain::Unclaimed)
                continue;
            land += tile->TerrainType != TerrainTypes::Water;
            sites += hasGroundFor(structure, *tile);
        }
        // Land of 20 with 4 sites scores 20 + 12 = 32. With 9 sites the count stops at 6 and gives
        // 38, so beyond that just more land helps. A place without a site scores 0, however large.
        return sites > 0 && land >= leastLand ? land + LandPerSite * std::min(sites, SitesWorthHaving) : 0;
    });
}

TerrainEntity* Survey::GatheringSiteFor(const std::string& resourceId) const {
    return best(Free, [&](const TerrainEntity& tile) {
        const auto& yield = TerrainDatabase::Instance().GetDefinitionByTerrainType(tile.TerrainType)->Data;
        // The score is the share of the first loot: weights of 3 and 1 give 0.75. The factor 1.0
        // keeps the division from being cut to a whole number. A terrain that has the resource as
        // its second loot scores 0.
        return yield.Loot1 == resourceId ? 1.0 * yield.Loot1Weight / (yield.Loot1Weight + yield.Loot2Weight) : 0;
    });
}

TerrainEntity* Survey::BestScoutingSite(const TerrainEntity* heading) const {
    // Nearness alone counts here: a distance of 0 scores 1 and a distance of 4 scores 0.2. Adding
    // 1 avoids a division by zero.
    if (heading)
        return best(Frontier, [&](const TerrainEntity& tile) { return 1.0 / (1 + tile.DistanceTo(*heading)); });

    constexpr double InterestOfSea = 0.001;
    constexpr double InterestOfFigure = 100;
    const int radius = Client::Instance().Inventory.GetScoutRadius();
    return best(Frontier, [&](const TerrainEntity& tile) {
        // Sea scores at most 0.001 and land at least 1 / (1 + distance), so sea waits until no
        // land is left on the frontier, short of distances near a thousand.
        if (tile.TerrainType == TerrainTypes::Water)
            return InterestOfSea / (1 + EntityManager::Instance().GetClosestBaseDistanceToTerrainEntity(tile));
        const auto fog = std::ranges::count_if(around(tile, radius), &TerrainEntity::IsUndiscovered);
        // With 5 foggy tiles around and a distance of 2, an empty tile scores 6 / 3 = 2. With a
        // figure on it and a distance of 9 it scores 106 / 10 = 10.6, so figures draw scouts from
        // afar.
        return (1 + fog + tile.InUse() * InterestOfFigure) /
               (1 + EntityManager::Instance().GetClosestBaseDistanceToTerrainEntity(tile));
    });
}

} // namespace Play
