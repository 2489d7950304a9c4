/*
 * Prices the ways to close a gap in some yield, so that a player can take the cheapest. Compare()
 * walks each building family and has every level of it appraised as an aim; the appraisal adds up
 * upgrades, new buildings, land and preparations into one effort figure. Preparations also decide
 * whether the investment can be started now or has to wait for research, production or storage.
 */
#include "support/play/Investment.h"

#include "core/state/Client.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"

#include <algorithm>
#include <cmath>

namespace Play {
namespace {

constexpr double EffortOfCitizen = 60;
constexpr double EffortOfKnowledge = 0.3;
// Times the cube of the tier, for a resource that nothing makes yet.
constexpr double EffortOfNewTrade = 700;
// Of going through the menus.
constexpr double EffortOfMove = 150;
constexpr double SitesPerTownHall = 18;

// Food and supplies weigh by their tier, everything else as a citizen does. A price of 10 goods of
// tier 2 and 1 citizen comes to 150 + 20 + 60 = 230.
double effortOf(const std::vector<ResourceCost>& price) {
    double effort = EffortOfMove;
    for (const ResourceCost& line : price)
        effort += line.Cost * (line.Resource->IsFoodOrSupply() ? line.Resource->Tier : EffortOfCitizen);
    return effort;
}

// Each further town hall is reckoned at twice the one before, so n of them cost 2^n - 1 times the
// next. With 36 sites wanted and none free now, n is 36 / 18 + 1 = 3 and the factor 7; with no
// sites wanted it is 0. The cap of 100 keeps the power finite.
double effortOfLand(const Survey& survey, const StructureDefinition& structure, int64_t sites) {
    const auto townHall = StructureDatabase::Instance().GetDefinitionById("TownHall1");
    const double next = effortOf(EntityManager::Instance().GetBuildPrice(*townHall, 1));
    const double townHalls = sites / SitesPerTownHall + (sites > 0 && !survey.SiteFor(structure));
    return next * (std::exp2(std::min(townHalls, 100.0)) - 1);
}

void addPreparations(Investment& investment, const Survey& survey) {
    for (const auto& research : ResearchPathTo(investment.Levels.back()->RequiredUpgrade)) {
        investment.Effort += research->Cost * EffortOfKnowledge;
        investment.IsWithinReach = false;
    }
    // A good that is merely short, but is being made and fits in the store, adds nothing here and
    // leaves the investment within reach.
    for (const auto& level : investment.Levels) {
        for (const ResourceCost& line : level->BuildCost) {
            const ResourceInfo& holding = Client::Instance().Inventory.GetResourceInfo(line.Resource->Id);
            if (holding.Type() == ResourceTypes::Citizen || holding.Value() >= line.Cost)
                continue;
            // The cube makes high tiers dear: a new trade in tier 2 adds 700 * 8 = 5600. Tier 0
            // counts as 1.
            const bool isNewTrade = !line.Resource->Natural && survey.NetRate(line.Resource->Id) <= 0;
            if (isNewTrade)
                investment.Effort += EffortOfNewTrade * std::pow(std::max(line.Resource->Tier, 1), 3);
            if (isNewTrade || holding.MaxValue() < line.Cost)
                investment.IsWithinReach = false;
        }
    }
}

Investment appraise(
    const Survey& survey, const std::vector<Def<StructureDefinition>>& levels, const Yield& yield, int64_t gap) {
    const StructureDefinition& aim = *levels.back();
    // The cost of raising one building from the given level to the aim; from 0 it includes
    // building the first level.
    const auto effortFrom = [&](int level) {
        double effort = 0;
        for (const auto& step : levels)
            effort += step->Level > level ? effortOf(step->BuildCost) : 0;
        return effort;
    };

    Investment investment{.Levels = levels, .Upgrades = {}};
    // Starts just below the aim, where the fewest steps are left to pay for, and stops picking
    // buildings once the gap is closed.
    for (int level = aim.Level - 1; level > 0; --level) {
        for (TerrainEntity* tile : survey.Buildings) {
            const StructureDefinition& old = *tile->Structure->Definition;
            if (gap <= 0 || old.Level != level || old.BuildingId != aim.BuildingId)
                continue;
            investment.Upgrades.push_back(tile);
            investment.Effort += effortFrom(level);
            gap -= yield(aim) - yield(old);
        }
    }
    // Rounds up. Take a gap of 10, an aim that yields 5 and two old buildings that yield 2:
    // upgrading both gains 6, and the remaining 4 needs (4 - 1) / 5 + 1 = 1 new building.
    investment.NewBuildings = gap > 0 ? (gap - 1) / yield(aim) + 1 : 0;
    investment.Effort += investment.NewBuildings * effortFrom(0);
    investment.Effort += effortOfLand(survey, *levels.front(), investment.NewBuildings);
    addPreparations(investment, survey);
    return investment;
}

} // namespace

std::vector<Investment> Investment::Compare(const Survey& survey, const Yield& yield, int64_t gap) {
    const StructureDatabase& database = StructureDatabase::Instance();
    std::vector<Investment> found;
    for (const Def<StructureDefinition>& first : database.GetAllDefinitions()) {
        if (first->Level != 1 || !first->Buildable || first->IsDomainGenerator || yield(*first) <= 0)
            continue;
        // The chain grows by one level at a time, so a family of three levels gives three
        // investments to compare.
        std::vector levels{first};
        found.push_back(appraise(survey, levels, yield, gap));
        while (!levels.back()->UpgradeTo.empty()) {
            levels.push_back(database.GetDefinitionById(levels.back()->UpgradeTo));
            found.push_back(appraise(survey, levels, yield, gap));
        }
    }
    // Stable, so that equal efforts keep the database's order and the choice is repeatable.
    std::ranges::stable_sort(found, {}, &Investment::Effort);
    return found;
}

// Recurses into the requirement before adding the research itself, which puts the earliest first.
// It ends at an id that is already researched or has no definition: if A needs B and B needs C,
// which is done, the path is B, A.
std::vector<Def<UpgradeDefinition>> ResearchPathTo(const std::string& upgradeId) {
    const UpgradeDatabase& database = UpgradeDatabase::Instance();
    if (Client::Instance().Upgrades.IsResearched(upgradeId) || !database.DoesDefinitionIdExist(upgradeId))
        return {};
    const Def<UpgradeDefinition> research = database.GetDefinitionById(upgradeId);
    std::vector<Def<UpgradeDefinition>> path = ResearchPathTo(research->RequiredUpgrade);
    path.push_back(research);
    return path;
}

} // namespace Play
