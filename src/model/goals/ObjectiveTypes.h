#pragma once

#include <boost/describe/enum.hpp>

namespace Model {

// What finishes an island. Island records name a member; saves hold its number.
enum class MapObjectiveTypes : int {
    DefeatAllEnemies,
    DefeatAllBases,
    SaveTribe,
    RebuildTribe,
    ResearchObject,
    ManufacturingCity,
    Assault,
    TidesOfResistance,
    EscapeIsland,
    IdealSpot,
    COUNT
};
BOOST_DESCRIBE_ENUM(MapObjectiveTypes, DefeatAllEnemies, DefeatAllBases, SaveTribe, RebuildTribe, ResearchObject,
    ManufacturingCity, Assault, TidesOfResistance, EscapeIsland, IdealSpot, COUNT)

// The goals that span a campaign. Relic collections name a member; saves and the server use its number.
enum class CampaignObjectiveTypes : int {
    DefeatAllEnemies,
    DefeatAllEnemiesPacifist,
    BuildSmallMonument,
    BuildMediumMonument,
    BuildLargeMonument,
    ResearchSmall,
    ResearchMedium,
    ResearchLarge,
    FullyExploreMap,
    COUNT
};
BOOST_DESCRIBE_ENUM(CampaignObjectiveTypes, DefeatAllEnemies, DefeatAllEnemiesPacifist, BuildSmallMonument,
    BuildMediumMonument, BuildLargeMonument, ResearchSmall, ResearchMedium, ResearchLarge, FullyExploreMap, COUNT)

} // namespace Model
