/*
 * Turns a building's definition into stat rows, sorted into inputs, outputs and the rest. SetStats
 * first hides and empties everything, then the add methods put in a row for each value that
 * applies. They all go through addTo, which shows the view and the group it fills, so whatever
 * gets no row stays hidden.
 */
#include "ui/shell/building/BuildingStats.h"

#include "core/state/Client.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/resources/StatWidget.h"

namespace Game {

Node BuildingStats::layout() {
    return Column(ListOf<StatWidget>(WrappingRow().Gap(4)).As(BIND(InputStatsGroup)),
        ListOf<StatWidget>(Column().Gap(4)).As(BIND(OutputStatsGroup)),
        ListOf<StatWidget>(Column().Gap(4)).As(BIND(OtherStatsGroup)))
        .Gap(4);
}

void BuildingStats::SetStats(const StructureDefinition& structure, bool isOnPlayerLand) {
    SetActive(false);
    for (PooledList<StatWidget>* group : {InputStatsGroup, OutputStatsGroup, OtherStatsGroup}) {
        group->Clear();
        group->SetActive(false);
    }

    addReach(structure, isOnPlayerLand);
    addStorage(structure, isOnPlayerLand);
    addProduction(structure);
    if (structure.BuildingId == "Airship") {
        // The cache is split into a base and what the upgrades add: with a base of 100 and a total
        // of 130, the row gets 100 and 30.
        const int64_t size = Client::Instance().CurrentVariables->AirshipCache;
        addTo(*OtherStatsGroup)
            .SetAirshipCacheSize(size, OstrelProgressionManager::Instance().GetAirshipCacheSize() - size);
    }
}

StatWidget& BuildingStats::addTo(PooledList<StatWidget>& group) {
    SetActive(true);
    group.SetActive(true);
    return group.Add("StatWidget");
}

// A stored domain radius of 3 is shown as 2. The extra reach is passed separately, and is 0 unless
// this is a town hall on the player's land.
void BuildingStats::addReach(const StructureDefinition& structure, bool isOnPlayerLand) {
    const auto& progression = OstrelProgressionManager::Instance();
    const bool hasBonus = isOnPlayerLand && structure.IsTownHall();
    // The stored radius counts the building's own tile.
    if (structure.IsDomainGenerator)
        addTo(*OtherStatsGroup)
            .SetDomainStat(structure.DomainRadius - 1, hasBonus ? progression.GetExtraTownHallDomain() : 0);
    if (structure.SightRadius != 0)
        addTo(*OtherStatsGroup).SetSightStat(structure.SightRadius, hasBonus ? progression.GetExtraTownHallSight() : 0);
}

void BuildingStats::addStorage(const StructureDefinition& structure, bool isOnPlayerLand) {
    const auto& progression = OstrelProgressionManager::Instance();
    for (const auto& [type, base] : structure.IncreaseMaxList) {
        // Off the player's land the amount equals the base and the bonus is 0, so the row
        // describes the bare definition.
        const int64_t amount = isOnPlayerLand ? progression.ModifyMaxWithOstrelUpgrade(type, base) : base;
        const double bonus = isOnPlayerLand ? progression.GetMaxBonusFromResourceType(type) : 0;
        addTo(*OtherStatsGroup).SetIncreasedMaxResource(type, amount, base, bonus);
    }
}

void BuildingStats::addProduction(const StructureDefinition& structure) {
    if (structure.Knowledge != 0)
        addTo(*OutputStatsGroup).SetKnowledgeStat(structure.Knowledge);
    // The last input is recognised by its address, not its value, so the loop variable has to stay
    // a reference; a copy would never match. With no inputs the body does not run and back() is
    // not called.
    for (const auto& input : structure.InputRes)
        addTo(*InputStatsGroup).SetInputStat(input, structure.InputPerSecond, &input == &structure.InputRes.back());
    if (structure.OutputRes)
        addTo(*OutputStatsGroup).SetOutputStat(structure.OutputRes, structure.OutputPerSecond);
}

} // namespace Game
