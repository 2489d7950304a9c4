/*
 * Turns the text fields of a definition into enums and number lists once, at construction, so that
 * picking a map only has to choose a list and draw from it.
 */
#include "model/world/IslandMapDefinition.h"

#include "core/util/EnumUtil.h"
#include "core/util/RandomDraw.h"
#include "core/util/Text.h"
#include "model/world/IslandMapDatabase.h"

namespace Model {

namespace {

std::vector<int> parseNumbers(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string& entry : Text::SplitToList(list))
        numbers.push_back(Text::Parse<int32_t>(entry));
    return numbers;
}

} // namespace

// The other members read from Data, not from the parameter, which has been moved from. Data must
// therefore stay declared before them.
IslandMapDefinition::IslandMapDefinition(JsonData data)
    : Data(std::move(data)),
      Objective(EnumUtil<MapObjectiveTypes>::TryParse(Data.Objective)),
      Hazard(EnumUtil<HazardTypes>::TryParse(Data.Hazard)),
      Maps(parseNumbers(Data.Maps)),
      TutorialMaps(parseNumbers(Data.TutorialMaps)) {}

int IslandMapDefinition::GetRandomMapFileId(int islandNumber, FastRandom& random) const {
    // With 5 definitions, islands 1 to 4 are early and island 5 is not.
    const bool isEarly = islandNumber < IslandMapDatabase::Instance().GetIslandMapDefinitionCount();
    const std::vector<int>& choice = isEarly && !TutorialMaps.empty() ? TutorialMaps : Maps;
    if (choice.empty())
        throw DataError(fmt::format("island definition {} lists no maps", Id));
    return choice[RandomIndex(choice, random)];
}

} // namespace Model
