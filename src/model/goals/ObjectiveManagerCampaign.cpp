/*
 * Decides when a campaign objective is unlocked, how far it has come and when it is complete. A
 * full relic collection unlocks the objective it names and grants the research that the objective
 * requires; completion then comes from a matching id in one of two tables, or from a count that
 * reaches its target. Unlocking has to come first, as completion is ignored for a locked
 * objective. Both states are flags in saveData, indexed by the enum's number, and each new
 * completion is raised as an event and sent to the server.
 */
#include "model/goals/ObjectiveManager.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/EnumUtil.h"
#include "core/util/Numeric.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/relics/RelicManager.h"
#include "model/economy/research/UnlockManager.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/StatTracker.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "net/commands/CommandController.h"

#include <algorithm>

namespace Model {
namespace {

using enum CampaignObjectiveTypes;

constexpr size_t slotOf(CampaignObjectiveTypes type) {
    return static_cast<size_t>(type);
}

// Nine, from DefeatAllEnemies at 0 to FullyExploreMap at 8. A new member belongs just before
// COUNT: flags in saves are found by number, so one inserted earlier would shift the meaning of
// those after it.
constexpr size_t ObjectiveCount = slotOf(COUNT);

// An objective that is met by one particular building or research, which another research first makes available.
struct Project {
    CampaignObjectiveTypes Objective;
    // Compared with the id of the structure built or of the research received or completed.
    const char* Id;
    // The research handed to ReceiveUpgrade on unlocking, and again on each new island.
    const char* Requirement;
};

constexpr Project Monuments[] = {
    {BuildSmallMonument, "SmallMonument1", "WinConditionSmallMonument"},
    {BuildMediumMonument, "MediumMonument1", "WinConditionMediumMonument"},
    {BuildLargeMonument, "LargeMonument1", "WinConditionLargeMonument"},
};

constexpr Project Discoveries[] = {
    {ResearchSmall, "SmallResearch1", "WinConditionSmallResearch"},
    {ResearchMedium, "MediumResearch1", "WinConditionMediumResearch"},
    {ResearchLarge, "LargeResearch1", "WinConditionLargeResearch"},
};

// An objective in neither table, such as FullyExploreMap, matches no row and is granted nothing.
void provideCampaignObjectiveRequirements(CampaignObjectiveTypes type) {
    // Both spans carry their length in their type, here 3, and a braced list needs a single type.
    // Adding a row to one table alone therefore stops this line from compiling.
    for (const auto& projects : {std::span(Monuments), std::span(Discoveries)})
        for (const Project& project : projects)
            if (project.Objective == type)
                Client::Instance().Upgrades.ReceiveUpgrade(project.Requirement);
}

struct Progress {
    int64_t Count = 0;
    int Target = 0;
};

// The figures that a window shows are the ones that complete the objective.
Progress progressOf(CampaignObjectiveTypes type) {
    const EntityManager& entities = EntityManager::Instance();
    const VariablesDefinition& targets = *Client::Instance().CurrentVariables;
    switch (type) {
    case DefeatAllEnemies:
        // Widening the first operand makes the whole sum 64-bit, so two large counts cannot
        // overflow an int.
        return {int64_t{entities.DefeatedBasesCount()} + entities.DefeatedEnemyCount(), targets.DefeatEnemyCount};
    case DefeatAllEnemiesPacifist:
        return {int64_t{entities.DefeatedBasesWithDiplomacyCount()} + entities.DefeatedEnemyWithPacifyCount(),
            targets.PacifyEnemyCount};
    case FullyExploreMap:
        return {StatTracker::Instance().GetGameStat(StatTypes::ExploredLand), targets.ExploreMapCount};
    // An objective without a count gets 0 of 0, which would pass the test in
    // completeCampaignObjectiveIfCountReached. That method must therefore be called for the three
    // counted objectives alone.
    default: return {};
    }
}

// Looks at the first RelicCount entries, so the status list must hold at least that many. A
// RelicCount of 0 counts as full, because all_of is true for an empty range.
bool hasAllRelics(const RelicCollectionDefinition& collection) {
    const auto& found = RelicManager::Instance().GetCollectionStatus(collection.Id);
    return std::all_of(found.begin(), found.begin() + collection.RelicCount, std::identity{});
}

} // namespace

// Grows a short list with false flags and leaves a longer one as it is. A list of 7 becomes 9,
// with the last two false.
void ObjectiveManager::padCampaignFlags() {
    for (std::vector<bool>* flags : {&saveData.CampaignObjectiveUnlocked, &saveData.CampaignObjectiveCompleted})
        flags->resize(std::max(flags->size(), ObjectiveCount));
}

void ObjectiveManager::StartNewCampaign() {
    saveData.CampaignObjectiveCompleted.clear();
    padCampaignFlags();
}

// Needs padded flags, since the loop reads one for every objective. Completed objectives are
// included, because the test is on the unlocked flag alone.
void ObjectiveManager::StartNewIsland() {
    for (size_t i = 0; i < ObjectiveCount; ++i)
        if (saveData.CampaignObjectiveUnlocked[i])
            provideCampaignObjectiveRequirements(static_cast<CampaignObjectiveTypes>(i));
}

std::vector<ObjectiveManager::ObjectiveStatus> ObjectiveManager::GetCampaignObjectiveStatusList() const {
    std::vector<ObjectiveStatus> statuses(ObjectiveCount);
    for (size_t i = 0; i < ObjectiveCount; ++i) {
        // The row keeps its default values instead of being left out, so a row's index still
        // equals the objective's number.
        if (!saveData.CampaignObjectiveUnlocked[i])
            continue;
        const auto type = static_cast<CampaignObjectiveTypes>(i);
        // The member's name becomes part of the text key, as in "WinningCondition ResearchSmall
        // Title", so renaming a member also changes the keys it needs.
        const std::string_view name = EnumUtil<CampaignObjectiveTypes>::Name(type);
        const Progress progress = progressOf(type);
        // Progress is not capped at the target: 130 of 100 is passed on as 130. Saturating merely
        // fits the 64-bit count into an int.
        statuses[i] = {.Title = Localize(Text::Format("WinningCondition {0} Title", name)),
            .Description = Localize(Text::Format("WinningCondition {0} Desc", name)),
            .Progress = Numeric::Saturate<int>(progress.Count),
            .ProgressMax = progress.Target,
            .Completed = saveData.CampaignObjectiveCompleted[i]};
    }
    return statuses;
}

// Catches up on what was achieved while an objective was still locked. Research counts only as it happens.
void ObjectiveManager::recheckCampaignObjectives() {
    // Collections go first, because the completions below are ignored for an objective that is
    // still locked.
    for (const Def<RelicCollectionDefinition>& collection : RelicCollectionDatabase::Instance().GetAllDefinitions())
        if (hasAllRelics(*collection))
            unlockCampaignObjectiveFromCollection(collection->Id);
    for (const Def<StructureDefinition>& structure : UnlockManager::Instance().GetAllBuiltStructures())
        completeCampaignObjectiveFromStructureCompleted(structure->Id);
    completeCampaignObjectiveFromCombat();
    checkExploreMapCampaignObjective();
}

// The whole list at every start makes up for any single report that was lost.
void ObjectiveManager::reportCompletedCampaignObjectives() const {
    std::vector<int> completed;
    for (size_t i = 0; i < ObjectiveCount; ++i)
        if (saveData.CampaignObjectiveCompleted[i])
            completed.push_back(static_cast<int>(i));
    // Sent even when the list is empty.
    CommandController::Instance().FinishCampaignObjectives(completed);
}

void ObjectiveManager::unlockCampaignObjectiveFromCollection(const std::string& collectionId) {
    const Def<RelicCollectionDefinition> collection =
        RelicCollectionDatabase::Instance().GetDefinitionById(collectionId);
    if (collection && !collection->RewardVictory.empty())
        unlockCampaignObjective(EnumUtil<CampaignObjectiveTypes>::TryParse(collection->RewardVictory));
}

void ObjectiveManager::unlockCampaignObjective(CampaignObjectiveTypes type) {
    // COUNT is not an objective and may have no flag, so it is turned away before the lookup. The
    // second test keeps the recheck at every start from granting the research again.
    if (type == COUNT || saveData.CampaignObjectiveUnlocked[slotOf(type)])
        return;
    saveData.CampaignObjectiveUnlocked[slotOf(type)] = true;
    provideCampaignObjectiveRequirements(type);
}

void ObjectiveManager::completeCampaignObjective(CampaignObjectiveTypes type) {
    if (!saveData.CampaignObjectiveUnlocked[slotOf(type)] || saveData.CampaignObjectiveCompleted[slotOf(type)])
        return;
    // Set before the event is raised, so a listener that leads back here finds the objective done
    // and it is not reported twice.
    saveData.CampaignObjectiveCompleted[slotOf(type)] = true;
    EventManager::Instance().Raise(CampaignObjectiveCompletedEvent{.WinningConditionType = type});
    CommandController::Instance().FinishCampaignObjectives({static_cast<int>(type)});
}

void ObjectiveManager::completeCampaignObjectiveIfCountReached(CampaignObjectiveTypes type) {
    // Reaching the target is enough: 50 of 50 completes it. A target of 0 is met at once.
    if (const Progress progress = progressOf(type); progress.Count >= progress.Target)
        completeCampaignObjective(type);
}

void ObjectiveManager::completeCampaignObjectiveFromStructureCompleted(const std::string& structureId) {
    // Comparing a C string with a std::string compares their text, not their addresses.
    for (const Project& monument : Monuments)
        if (monument.Id == structureId)
            completeCampaignObjective(monument.Objective);
}

void ObjectiveManager::completeCampaignObjectiveFromUpgradeCompleted(const std::string& upgradeId) {
    for (const Project& discovery : Discoveries)
        if (discovery.Id == upgradeId)
            completeCampaignObjective(discovery.Objective);
}

// Works from running totals and not from the victory itself, which is why the recheck at the start
// of a game can call it without an event.
void ObjectiveManager::completeCampaignObjectiveFromCombat() {
    completeCampaignObjectiveIfCountReached(DefeatAllEnemiesPacifist);
    completeCampaignObjectiveIfCountReached(DefeatAllEnemies);
}

void ObjectiveManager::checkExploreMapCampaignObjective() {
    completeCampaignObjectiveIfCountReached(FullyExploreMap);
}

} // namespace Model
