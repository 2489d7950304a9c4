#pragma once

#include "model/world/StructureDefinition.h"
#include "model/world/TerrainEntity.h"
#include "support/play/Hands.h"

#include <map>
#include <vector>

namespace Play {

using Tiles = std::vector<TerrainEntity*>;

// What the player can see of the island at one moment. Nothing under the fog is in it.
struct Survey {
    Survey();

    Tiles Buildings;
    // Explored and empty: inside the border, and outside anyone's.
    Tiles Free, Unclaimed;
    // The dim tiles that a scout can be sent to.
    Tiles Frontier;
    Tiles Ruins, Enemies, Allies;

    // What the buildings make in a second less what they take, with all of them at work. Barracks are soon full, so
    // their appetite is left out.
    int64_t NetRate(const std::string& resourceId) const;
    // Null when the player has none.
    TerrainEntity* Find(std::string_view structureId) const;

    // A free tile for it, of the terrain that there is most to spare of. Null when there is none.
    TerrainEntity* SiteFor(const StructureDefinition& structure) const;
    int CountSitesFor(const StructureDefinition& structure) const;
    // Where a town hall would claim most, with ground for that building among it. Null when no place seen will do.
    TerrainEntity* TownHallSiteFor(const StructureDefinition& structure) const;
    // The free tile that is best tapped for it, or null.
    TerrainEntity* GatheringSiteFor(const std::string& resourceId) const;
    // The frontier tile that lifts most fog for its price, or the one nearest to a place. Null when no fog is left.
    TerrainEntity* BestScoutingSite(const TerrainEntity* heading) const;

    static bool Suits(const StructureDefinition& structure, const TerrainEntity& tile);

private:
    void note(TerrainEntity& tile);
    void countProduction(const StructureDefinition& building);

    std::map<std::string, int64_t> netRates;
};

} // namespace Play
