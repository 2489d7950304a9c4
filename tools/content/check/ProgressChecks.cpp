/*
 * Works out, by repeated passes over the research and building definitions, what a player can ever
 * obtain, and reports what stays out of reach. Reach starts from a few given ids and applies the
 * unlock rules until a pass adds nothing; CheckProgress then compares the databases with its
 * finished sets. Amounts are ignored: one way to get a resource is enough to count it.
 */
#include "content/check/Checks.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/StructureDatabase.h"

#include <algorithm>
#include <set>

namespace Content {
namespace {

using namespace Model;

// Everything that a patient player comes to have, starting from what taps gather and what objectives grant.
class Reach {
public:
    // These ids count as reached from the outset, whatever their own records require.
    std::set<std::string> Research{"MapObjectiveEscape", "MapObjectiveZombies", "MapObjectiveResearchObject1",
        "MapObjectiveResearchObject2", "MapObjectiveResearchObject3", "WinConditionSmallMonument",
        "WinConditionMediumMonument", "WinConditionLargeMonument", "WinConditionSmallResearch",
        "WinConditionMediumResearch", "WinConditionLargeResearch"};
    std::set<std::string> Resources{"Food", "Grass", "Wood"};
    std::set<std::string> Buildings;

    // Passes repeat because a definition may be listed before the one that unlocks it. If B needs
    // A but comes first, the first pass adds A, the second adds B, and the third leaves the size
    // unchanged and ends the loop.
    Reach() {
        for (size_t before = 0; before != size();) {
            before = size();
            for (const auto& research : UpgradeDatabase::Instance().GetAllDefinitions())
                tryResearch(*research);
            for (const auto& building : StructureDatabase::Instance().GetAllDefinitions())
                tryBuilding(*building);
        }
    }

private:
    // The sets only ever gain members, so an equal total before and after a pass means that none
    // of them changed.
    size_t size() const { return Research.size() + Resources.size() + Buildings.size() + upgradeTargets.size(); }

    void tryResearch(const UpgradeDefinition& research) {
        if (!research.Disabled && (research.RequiredUpgrade.empty() || Research.contains(research.RequiredUpgrade)) &&
            (research.RequiredBuilding.empty() || Buildings.contains(research.RequiredBuilding)))
            Research.insert(research.Id);
    }

    void tryBuilding(const StructureDefinition& building) {
        const auto has = [this](const Def<ResourceDefinition>& resource) { return Resources.contains(resource->Id); };
        // A building that cannot be placed directly still counts once a reached building upgrades
        // to it.
        if (!(building.Buildable || upgradeTargets.contains(building.Id)) ||
            !Research.contains(building.RequiredUpgrade) ||
            !std::ranges::all_of(building.BuildCost, has, &ResourceCost::Resource))
            return;

        Buildings.insert(building.Id);
        upgradeTargets.insert(building.UpgradeTo);
        // Reached buildings are tried again in every pass, because an input may become available
        // later than the building itself. Without inputs, the output counts at once.
        if (building.OutputRes && std::ranges::all_of(building.InputRes, has))
            Resources.insert(building.OutputRes->Id);
        for (const auto& [type, amount] : building.IncreaseMaxList)
            if (type == ResourceTypes::Citizen)
                Resources.insert("Citizen");
    }

    std::set<std::string> upgradeTargets;
};

} // namespace

void CheckProgress(Inspection& inspection) {
    const Reach reach;
    for (const auto& research : UpgradeDatabase::Instance().GetAllDefinitions())
        inspection.About("research " + research->Id)
            .Expect(research->Disabled || reach.Research.contains(research->Id), "cannot be reached");

    // Ruins and the like are put on the map by the game, and have no ground to be built on.
    for (const auto& building : StructureDatabase::Instance().GetAllDefinitions())
        if (building->Buildable || !building->ValidTerrain.empty())
            inspection.About("building " + building->Id)
                .Expect(reach.Buildings.contains(building->Id), "cannot be reached");

    // Other kinds of resource are not reported here, though a building whose cost includes an
    // unreached one stays unreached too.
    for (const auto& resource : ResourceDatabase::Instance().GetAllDefinitions())
        if (resource->IsFoodOrSupply() || resource->Type == ResourceTypes::Troop)
            inspection.About("resource " + resource->Id)
                .Expect(reach.Resources.contains(resource->Id), "cannot be produced");
}

} // namespace Content
