/*
 * Chooses the island's objective, sets up what it needs and tests whether it is met. StartMap
 * turns the map's id into an objective, stores it in saveData and builds the list of current
 * objectives, whose positions match the completion flags. Later tests look a type up in that list,
 * check the state of the world and set the flag. Once every flag is set, the research that lets
 * the player leave is granted. PrepareMap has to come before StartMap, which uses the variant it
 * stores.
 */
#include "model/goals/ObjectiveManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "model/economy/StoredState.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/IslandMapDatabase.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"

#include <algorithm>

namespace Model {
namespace {

constexpr int ZombieMapId = 0;

// How a manufacturing city's task grows along the campaign.
constexpr int IslandsPerTier = 8;
// Reached at island 24, since 24 / 8 + 1 = 4; later islands stay at this tier.
constexpr int HighestTier = 4;
constexpr int IslandsPerExtraStep = 2;
// A floating-point divisor, so the base grows a little with each island and not in jumps.
constexpr double IslandsToDoubleBase = 25.0;
constexpr int SupplyStep = 10;

// Map 0 has a fixed objective and is not looked up. Any other id must have a record, or the island
// could not be finished.
MapObjectiveTypes objectiveOfIsland(int mapId) {
    if (mapId == ZombieMapId)
        return MapObjectiveTypes::EscapeIsland;
    const Def<IslandMapDefinition> island = IslandMapDatabase::Instance().GetIslandMapDefinitionById(mapId);
    if (!island)
        throw DataError(Text::Format("ConfigData/IslandMaps.json has no island {0}", mapId));
    return island->Objective;
}

// This research unlocks what the player needs to leave the island.
void grantEscape() {
    Client::Instance().Upgrades.ReceiveUpgrade("MapObjectiveEscape");
}

} // namespace

void ObjectiveManager::PrepareMap(int researchObjectVariant) {
    saveData.ResearchObjectVariant = researchObjectVariant;
}

void ObjectiveManager::StartMap() {
    // The lookup and the choice of a supply can both throw DataError. They come before the new
    // objective is stored, so a failure leaves the old objective and its flags in place.
    const MapObjectiveTypes objective = objectiveOfIsland(TerrainManager::Instance().Info.MapId);
    if (objective == MapObjectiveTypes::ManufacturingCity)
        chooseManufacturingTarget();

    saveData.MapObjective = static_cast<int>(objective);
    // Padding keeps the flags it finds, so without this the new island would inherit the
    // completions of the last one.
    saveData.MapObjectiveCompleted.clear();
    setCurrentMapObjectives();

    if (objective == MapObjectiveTypes::ResearchObject)
        Client::Instance().Upgrades.ReceiveUpgrade(
            Text::Format("MapObjectiveResearchObject{0}", saveData.ResearchObjectVariant));
}

std::string ObjectiveManager::pickManufacturingSupply() const {
    // Whole division puts islands 0 to 7 in tier 1 and islands 8 to 15 in tier 2.
    const int tier = std::min(TerrainManager::Instance().Info.IslandNumber / IslandsPerTier + 1, HighestTier);
    const auto candidates = ResourceDatabase::Instance().GetManufactureObjectiveResourcesUpToTier(tier);
    if (candidates.empty())
        throw DataError(Text::Format("island {0} needs a resource to manufacture, and none has an ObjTier of 1 to {1}",
            TerrainManager::Instance().Info.MapId, tier));
    return candidates[static_cast<size_t>(Client::Instance().ViewRandom.Next(static_cast<int>(candidates.size())))]->Id;
}

// Just the resource is replaced. SupplyCount stays, so the player still has to reach the same
// rate.
void ObjectiveManager::replaceLostSupply() {
    if (CurrentMapObjective() != MapObjectiveTypes::ManufacturingCity || StoredState::FindResource(saveData.SupplyId))
        return;
    saveData.SupplyId = pickManufacturingSupply();
}

void ObjectiveManager::chooseManufacturingTarget() {
    Client& client = Client::Instance();
    const VariablesDefinition& variables = *client.CurrentVariables;
    const int island = TerrainManager::Instance().Info.IslandNumber;
    saveData.SupplyId = pickManufacturingSupply();

    // Rises by one every second island: 1 for islands 0 and 1, 13 for island 25.
    const int64_t extraScale = island / IslandsPerExtraStep + 1;
    const int64_t extra = client.ViewRandom.Next(Numeric::Saturate<int>(variables.ManufactureObjMinExtra * extraScale),
        Numeric::Saturate<int>(variables.ManufactureObjMaxExtra * extraScale + 1));
    const int base = Numeric::ToInt32(variables.ManufactureObjBase * (island / IslandsToDoubleBase + 1.0));
    // Whole division drops the base's last digit, so the result is a multiple of 10 unless it
    // saturates. On island 25 a base of 100 doubles to 200; with an extra of 13 this gives (20 +
    // 13) * 10 = 330.
    saveData.SupplyCount = Numeric::Saturate<int>((base / SupplyStep + extra) * SupplyStep);
}

// Reads the objective from saveData, so that must be set first. TidesOfResistance is the one
// objective that brings a second, which takes flag 1.
void ObjectiveManager::setCurrentMapObjectives() {
    currentMapObjectives = {CurrentMapObjective()};
    if (CurrentMapObjective() == MapObjectiveTypes::TidesOfResistance)
        currentMapObjectives.push_back(MapObjectiveTypes::RebuildTribe);

    std::vector<bool>& flags = saveData.MapObjectiveCompleted;
    // Grows the list without shrinking it, which keeps the completions that a load has just
    // restored.
    flags.resize(std::max(flags.size(), currentMapObjectives.size()));
}

std::optional<size_t> ObjectiveManager::indexOfMapObjective(MapObjectiveTypes type) const {
    const auto found = std::ranges::find(currentMapObjectives, type);
    if (found == currentMapObjectives.end())
        return std::nullopt;
    return static_cast<size_t>(found - currentMapObjectives.begin());
}

// An objective that does not belong to this island counts as not completed.
bool ObjectiveManager::IsMapObjectiveCompleted(MapObjectiveTypes objective) const {
    const std::optional<size_t> index = indexOfMapObjective(objective);
    return index && saveData.MapObjectiveCompleted[*index];
}

bool ObjectiveManager::areAllMapObjectivesCompleted() const {
    return std::ranges::all_of(
        currentMapObjectives, [this](MapObjectiveTypes type) { return IsMapObjectiveCompleted(type); });
}

void ObjectiveManager::CheckAllObjectives() {
    for (const MapObjectiveTypes type : currentMapObjectives)
        completeMapObjectiveIfActive(type);
    // Tested even if the loop completed nothing. After a load the flags may already be set, and
    // then completeMapObjectiveIfActive returns before it grants anything. An empty list also
    // counts as completed.
    if (areAllMapObjectivesCompleted())
        grantEscape();
}

// Tests the world as it is now. The flag set by the caller is what lasts, so a drop in production
// afterwards does not undo a completion.
bool ObjectiveManager::checkIfMapObjectiveIsComplete(MapObjectiveTypes type) const {
    const EntityManager& entities = EntityManager::Instance();
    Client& client = Client::Instance();
    switch (type) {
        using enum MapObjectiveTypes;
    case DefeatAllEnemies:
    case Assault:
    // Covers the fighting alone. On a TidesOfResistance island the tribe is tested as
    // RebuildTribe, with its own flag.
    case TidesOfResistance: return !entities.HasActiveEnemies();
    case DefeatAllBases: return !entities.HasActiveEnemyBases();
    case SaveTribe: return entities.GetStructuresInDomain(Domain::Ally).empty();
    case RebuildTribe:
        return entities.GetEnemiesByTypeCount(
                   EnemyDatabase::Instance().GetDefinitionById("FriendlyConstruction"), Domain::Ally) == 0;
    case ResearchObject:
        // Variant 2 looks for "MysteriousObject21": the variant, then a fixed 1. With variant 0
        // there is no object to research, so the test stays false.
        return saveData.ResearchObjectVariant > 0 &&
               client.Upgrades.IsResearched(Text::Format("MysteriousObject{0}1", saveData.ResearchObjectVariant));
    case ManufacturingCity:
        return client.Inventory.GetResourceInfo(saveData.SupplyId).Production >= saveData.SupplyCount;
    case EscapeIsland:
        return entities.HasStructureByType(StructureDatabase::Instance().GetDefinitionById("Airship1"), Domain::Player);
    case IdealSpot:
        return std::ranges::any_of(entities.GetAllDomainGeneratingBuildingsInDomain(Domain::Player),
            [](const auto& building) { return building->TerrainEntity->IsGoal; });
    default: return false;
    }
}

void ObjectiveManager::completeMapObjectiveIfActive(MapObjectiveTypes type) {
    const std::optional<size_t> index = indexOfMapObjective(type);
    if (!index || saveData.MapObjectiveCompleted[*index] || !checkIfMapObjectiveIsComplete(type))
        return;

    // Has to precede both the check of the whole island, which reads this flag, and the event,
    // whose listeners may test the objectives again.
    saveData.MapObjectiveCompleted[*index] = true;
    const bool isIslandDone = areAllMapObjectivesCompleted();
    EventManager::Instance().Raise(
        MapObjectiveCompletedEvent{.MapObjectiveType = type, .HasAllObjectivesCompleted = isIslandDone});
    if (isIslandDone)
        grantEscape();
}

} // namespace Model
