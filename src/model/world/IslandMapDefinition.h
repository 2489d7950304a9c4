#pragma once

#include "model/goals/ObjectiveTypes.h"
#include "model/world/WorldTypes.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

class FastRandom;

namespace Model {

// One kind of island: its objective, its hazard and the map files that it can be played on.
struct IslandMapDefinition {
    struct JsonData {
        int Id = 0;
        std::string Objective;
        std::string Hazard;
        std::string Maps;
        std::string TutorialMaps;
        BOOST_DESCRIBE_CLASS(JsonData, (), (Id, Objective, Hazard, Maps, TutorialMaps), (), ())
    };

    explicit IslandMapDefinition(JsonData data);

    // The tutorial maps, where there are any, serve until the campaign has seen every kind of island.
    // Throws DataError when there is no map to pick.
    int GetRandomMapFileId(int islandNumber, FastRandom& random) const;

    JsonData Data;
    int Id = Data.Id;
    MapObjectiveTypes Objective;
    HazardTypes Hazard;
    std::vector<int> Maps;
    std::vector<int> TutorialMaps;
};

} // namespace Model
