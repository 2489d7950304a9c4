/*
 * Turns wishes into one move by working backwards from what is lacking. Build, Scout and the other
 * wishes go through Learn and SaveFor, which note missing research and goods; SaveFor, Produce and
 * Store lead to invest, which picks buildings to put up or upgrade and so may raise further
 * wishes. The set of subjects ends that recursion, and the first move proposed stands. Study comes
 * after the other wishes, since it reads the research they asked for and may replace the decision.
 */
#include "support/play/Steward.h"

#include "core/state/Client.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"

#include <algorithm>
#include <cmath>

namespace Play {
namespace {

using enum Move::Kinds;

// What a factory must leave over of each input, a second.
constexpr int64_t Surplus = 2;
constexpr int SitesInReserve = 4;
constexpr int64_t SecondsBetweenScouts = 30;
// Tapping is not worth it once the buildings make this much a second.
constexpr int64_t RateThatEndsTapping = 8;

ResourceInfo& holdingOf(std::string_view resourceId) {
    return Client::Instance().Inventory.GetResourceInfo(resourceId);
}

Def<StructureDefinition> structureNamed(std::string_view id) {
    return StructureDatabase::Instance().GetDefinitionById(id);
}

// What is still to be paid: the price on this island less the progress already made.
int64_t costHere(const Def<UpgradeDefinition>& research) {
    return research->GetCost(TerrainManager::Instance().Info.IslandNumber) -
           Client::Instance().Upgrades.GetUpgradeProgress(research->Id);
}

// The square root balances the time spent on growing against the time spent waiting.
int64_t rateWorthHaving(int64_t amount) {
    // For 8100 the root is 90, so 10 a second, which takes 810 seconds. For 100 it is 10 / 9,
    // rounded up to 2.
    return std::lround(std::ceil(std::sqrt(static_cast<double>(amount)) / 9));
}

Yield capacityFor(ResourceTypes type) {
    // The type is captured by value because the returned function outlives this call.
    return [type](const StructureDefinition& structure) -> int64_t {
        for (const auto& [held, amount] : structure.IncreaseMaxList)
            if (held == type)
                return amount;
        return 0;
    };
}

std::vector<Def<UpgradeDefinition>> availableResearch() {
    const Upgrades& upgrades = Client::Instance().Upgrades;
    std::vector<Def<UpgradeDefinition>> available = UpgradeDatabase::Instance().GetAllDefinitions();
    // What stays can be started now: enabled, not yet known, and with its requirement known.
    std::erase_if(available, [&](const Def<UpgradeDefinition>& research) {
        return research->Disabled || upgrades.IsResearched(research->Id) ||
               !upgrades.IsResearched(research->RequiredUpgrade);
    });
    return available;
}

} // namespace

void Steward::Propose(Move move) {
    // Later proposals are dropped, so the order of the calls is the order of urgency.
    if (!decision)
        decision = std::move(move);
}

Move Steward::Decision() const {
    if (decision)
        return *decision;
    // The map is sorted by the amount lacking, so the smallest shortage is tapped for first. A
    // resource is passed over when no free tile yields it, when buildings already make 8 a second,
    // or when its store is full.
    for (const auto& [amount, resourceId] : shortfalls)
        if (TerrainEntity* tile = Seen.GatheringSiteFor(resourceId);
            tile && Seen.NetRate(resourceId) < RateThatEndsTapping &&
            holdingOf(resourceId).Value() < holdingOf(resourceId).MaxValue())
            return {Gather, tile};
    return {};
}

bool Steward::SaveFor(const std::vector<ResourceCost>& price, double factor) {
    bool canPay = true;
    // The loop goes on after the first line that cannot be paid, so that one call raises the
    // wishes for everything lacking.
    for (const ResourceCost& line : price) {
        const std::string& id = line.Resource->Id;
        const int64_t cost = line.Reduced(factor);
        const int64_t lacking = cost - holdingOf(id).Value();
        if (lacking <= 0)
            continue;
        canPay = false;
        if (id == ResourceIds::Citizen) {
            // Citizens are wished for as room for them, not as a rate. The gap is at least an
            // eighth of the present maximum: with room for 80 and 3 lacking, it asks for 10.
            invest(id, capacityFor(ResourceTypes::Citizen), std::max(lacking, holdingOf(id).MaxValue() / 8));
        } else {
            shortfalls.emplace(lacking, id);
            Produce(id, rateWorthHaving(cost));
            Store(line.Resource->Type, cost);
        }
    }
    return canPay;
}

bool Steward::Learn(const std::string& upgradeId) {
    // Just the first research on the path joins the list that Study chooses from. An empty path
    // adds nothing.
    const std::vector<Def<UpgradeDefinition>> path = ResearchPathTo(upgradeId);
    if (!path.empty())
        wantedResearch.push_back(path.front());
    return Client::Instance().Upgrades.IsResearched(upgradeId);
}

void Steward::Build(const Def<StructureDefinition>& structure, TerrainEntity* site) {
    // Research, site and price are checked in turn, and the first that is missing ends the call
    // after raising its own wish. No money is saved for a building that is not yet known.
    if (!Learn(structure->RequiredUpgrade))
        return;
    site = site ? site : Seen.SiteFor(*structure);
    if (!site)
        claimLandFor(*structure);
    else if (SaveFor(EntityManager::Instance().GetBuildPrice(*structure, 1)))
        Propose({Move::Kinds::Build, site, structure->Id});
}

void Steward::KeepRoom() {
    if (const auto house = structureNamed("House1"); Seen.CountSitesFor(*house) < SitesInReserve)
        claimLandFor(*house);
}

// Saving for the town hall comes before the look at the decision, so its price raises wishes even
// when a move is already settled. Scouting for a better place waits until a town hall could be
// paid for.
void Steward::claimLandFor(const StructureDefinition& structure) {
    const Def<StructureDefinition> townHall = structureNamed("TownHall1");
    if (!subjects.insert("Land for " + structure.Id).second ||
        !SaveFor(EntityManager::Instance().GetBuildPrice(*townHall, 1)) || decision)
        return;
    if (TerrainEntity* site = Seen.TownHallSiteFor(structure))
        Build(townHall, site);
    else
        Scout();
}

void Steward::Scout(const TerrainEntity* heading) {
    if (!Learn("Scouting1") || decision)
        return;
    TerrainEntity* site = Seen.BestScoutingSite(heading);
    if (!site)
        return;
    // A price of 300 asks for 10 a second here, while SaveFor asked for 2. The higher rate takes
    // effect if the first request found no gap, as with 5 a second already made; otherwise the
    // subject is already taken. A price under 30 divides to 0 and asks for nothing.
    const std::vector<ResourceCost> price = TerrainManager::Instance().GetScoutingPrice(*site);
    if (SaveFor(price))
        Propose({Move::Kinds::Scout, site});
    else
        for (const ResourceCost& line : price)
            Produce(line.Resource->Id, line.Cost / SecondsBetweenScouts);
}

void Steward::Produce(const std::string& resourceId, int64_t perSecond) {
    const Yield output = [&resourceId](const StructureDefinition& structure) -> int64_t {
        if (resourceId == ResourceIds::Knowledge)
            return structure.Knowledge;
        return structure.OutputRes && structure.OutputRes->Id == resourceId ? structure.OutputPerSecond : 0;
    };
    // The gap is what is missing from the net rate: wanting 10 with 7 leaves 3, and with a drain
    // of 2 it leaves 12.
    invest(resourceId, output, perSecond - Seen.NetRate(resourceId));
}

void Steward::Store(ResourceTypes type, int64_t amount) {
    const int64_t cap = Client::Instance().Inventory.GetMaxResourceInfo(type).MaxValue;
    // The subject differs from the resource's id, so room for a resource and its production can
    // both be taken up in one decision.
    invest("Room for " + std::to_string(static_cast<int>(type)), capacityFor(type), amount - cap);
}

void Steward::Recruit(int64_t power) {
    constexpr int64_t FoodPerTroop = 6;
    // A power of 120 at 10 a troop is 12 troops. They eat 72 Food, which asks for 1 a second, and
    // they need room for 12.
    const int64_t troops = std::lround(std::ceil(power / Client::Instance().Inventory.GetPowerPerTroop()));
    Produce(ResourceIds::Food, rateWorthHaving(troops * FoodPerTroop));
    Store(ResourceTypes::Troop, troops);
}

void Steward::invest(const std::string& subject, const Yield& yield, int64_t gap) {
    // The gap is tested first, so a wish already met does not use up its subject, and a larger one
    // may still follow.
    if (gap <= 0 || !subjects.insert(subject).second)
        return;
    const std::vector<Investment> ways = Investment::Compare(Seen, yield, gap);
    if (ways.empty())
        return;

    // What is needed on the way to something else may itself be needed for the best way, so a humbler one goes ahead.
    const auto humble = std::ranges::find_if(ways, &Investment::IsWithinReach);
    // The depth is above 0 when this call was reached from within another investment. The humbler
    // way then goes first, and its move stands, as Propose keeps the earliest. A direct wish goes
    // straight to the best way.
    const bool isOnTheWay = depth++ > 0;
    if (isOnTheWay && humble != ways.end() && humble != ways.begin())
        pursue(*humble);
    pursue(ways.front());
    --depth;
}

void Steward::pursue(const Investment& investment) {
    // The research for the highest level is asked for at once, though the work below starts with
    // the lower levels.
    Learn(investment.Levels.back()->RequiredUpgrade);
    const double factor = OstrelProgressionManager::Instance().GetBuildingUpgradeCostReduction();
    for (TerrainEntity* tile : investment.Upgrades) {
        // The checks run from left to right, so inputs are wished for once the research is known,
        // and the price once the inputs suffice.
        const StructureDefinition& old = *tile->Structure->Definition;
        const Def<StructureDefinition> next = structureNamed(old.UpgradeTo);
        if (Learn(next->RequiredUpgrade) && canFeed(*next, old.InputPerSecond) && SaveFor(next->BuildCost, factor))
            Propose({Upgrade, tile, next->Id});
    }
    const Def<StructureDefinition>& first = investment.Levels.front();
    if (investment.NewBuildings > 0 && Learn(first->RequiredUpgrade) && canFeed(*first, 0))
        Build(first);
}

bool Steward::canFeed(const StructureDefinition& structure, int64_t alreadyTaken) {
    const bool trainsTroops = structure.OutputRes && structure.OutputRes->Type == ResourceTypes::Troop;
    // An upgrade from 8 to 12 a second needs 4 more, and with the surplus a net rate of 6. For a
    // building that trains troops the surplus alone will do.
    const int64_t needed = Surplus + (trainsTroops ? 0 : structure.InputPerSecond - alreadyTaken);
    for (const Def<ResourceDefinition>& input : structure.InputRes)
        Produce(input->Id, needed);
    return std::ranges::all_of(
        structure.InputRes, [&](const auto& input) { return Seen.NetRate(input->Id) >= needed; });
}

void Steward::Study(int64_t secondsAway) {
    // This return also protects the calls to std::ranges::min, which need a range that is not
    // empty.
    const std::vector<Def<UpgradeDefinition>> available = availableResearch();
    if (available.empty())
        return;
    const Def<UpgradeDefinition>& current = Client::Instance().Upgrades.UpgradeBeingResearched;
    const bool isWanted = !wantedResearch.empty();

    Def<UpgradeDefinition> choice = std::ranges::min(isWanted ? wantedResearch : available, {}, costHere);
    if (secondsAway > 0) {
        // At 5 Knowledge a second, an hour away gives a budget of 18000. The loop climbs to the
        // dearest research within it; if none fits, the cheapest stays chosen.
        const int64_t budget = secondsAway * Seen.NetRate(ResourceIds::Knowledge);
        for (const Def<UpgradeDefinition>& research : isWanted ? wantedResearch : available)
            if (costHere(research) > costHere(choice) && costHere(research) <= budget)
                choice = research;
    } else if (current && (!isWanted || std::ranges::count(wantedResearch, current) > 0)) {
        // Research under way is kept unless something else is wished for, so that a cheaper choice
        // does not interrupt it.
        choice = current;
    }

    // An idle laboratory is the most urgent thing of all.
    if (choice != current)
        decision = {Research, nullptr, choice->Id};
    constexpr int64_t ResearchesAhead = 3;
    // A wished research costing 2700 counts three times, as 8100, and asks for 10 a second. With
    // no wishes, the cheapest at 2700 would ask for 6.
    const auto& yardstick = isWanted ? choice : std::ranges::min(available, {}, &UpgradeDefinition::Cost);
    Produce(ResourceIds::Knowledge, rateWorthHaving(yardstick->Cost * (isWanted ? ResearchesAhead : 1)));
}

} // namespace Play
