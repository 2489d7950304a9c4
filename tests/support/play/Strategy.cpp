/*
 * Decides what matters most on the island and puts it to a fresh Steward as wishes in order of
 * urgency. ChooseMove flies if an airship stands; otherwise it goes through cheap gains, land and
 * staples, then either the airship or the island's objective, and research last. Since the steward
 * keeps the first move that can be made, moving a call changes the play. The helpers return no
 * move: they propose, or raise wishes for what is lacking.
 */
#include "support/play/Strategy.h"

#include "core/state/Client.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/Upgrades.h"
#include "model/goals/ObjectiveManager.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "support/play/Steward.h"

#include <algorithm>

namespace Play {
namespace {

using enum Move::Kinds;

int64_t powerToBeSureOf(const TerrainEntity* enemy) {
    // One and a half times the enemy's power, with a half rounded up: 5 gives 8, and 4 gives 6.
    return (EntityManager::Instance().GetEnemyPowerOnTerrain(enemy->Id) * 3 + 1) / 2;
}

bool isOfType(const TerrainEntity* tile, EnemyTypes type) {
    // The tile must hold a figure, as those in Survey's Enemies do; both pointers are followed
    // unchecked.
    return tile->Structure->EnemyDefinition->EnemyTypeEnum == type;
}

// Attacks with that many times the power for a sure win, or pays when it holds that many times the price.
void overcome(Steward& steward, TerrainEntity* enemy, int margin) {
    Client& client = Client::Instance();
    const EntityManager& entities = EntityManager::Instance();
    // Against a power of 10, a margin of 1 needs 15 troop power and a margin of 8 needs 120.
    // Paying is considered when the attack is refused and also when the troops fall short.
    if (entities.GetAttackRefusal(enemy->Id).IsAllowed() &&
        client.Inventory.GetTroopPower() >= margin * powerToBeSureOf(enemy))
        steward.Propose({Attack, enemy});
    else if (entities.GetPacifyRefusal(enemy->Id).IsAllowed() &&
             client.Inventory.HasResources(entities.GetPacifyCostOnTerrain(*enemy), margin))
        steward.Propose({Pacify, enemy});
}

void takeEasyPickings(Steward& steward) {
    // Replacing troops eats the Food that scouts need, so a needless fight has to be cheap.
    constexpr int WideMargin = 8;
    // Ruins come before enemies, so a fight is proposed in vain while there are ruins to explore.
    for (TerrainEntity* ruins : steward.Seen.Ruins)
        steward.Propose({Explore, ruins});
    for (TerrainEntity* enemy : steward.Seen.Enemies)
        overcome(steward, enemy, WideMargin);
}

void hunt(Steward& steward, bool basesOnly) {
    // A copy, because the filter below must not touch the survey, which is const.
    Tiles quarry = steward.Seen.Enemies;
    if (basesOnly)
        std::erase_if(quarry, [](const TerrainEntity* enemy) { return !isOfType(enemy, EnemyTypes::Base); });
    for (TerrainEntity* enemy : quarry)
        overcome(steward, enemy, /*margin=*/1);
    // The army is sized for the strongest of the quarry, so it will do for the weaker ones too.
    // With none in sight a power of 1 is asked for, as std::ranges::max needs something to choose
    // from.
    steward.Recruit(quarry.empty() ? 1 : powerToBeSureOf(std::ranges::max(quarry, {}, powerToBeSureOf)));
    // Scouting waits for the first troop. When hunting bases it also stops as soon as one is in
    // sight, while a hunt for enemies of any type goes on searching.
    if (Client::Instance().Inventory.GetTroopCount() > 0 && (quarry.empty() || !basesOnly))
        steward.Scout();
}

void help(Steward& steward, std::string_view allyId) {
    bool hasFoundThem = false;
    for (TerrainEntity* ally : steward.Seen.Allies) {
        if (ally->Structure->EnemyDefinition->Id != allyId)
            continue;
        hasFoundThem = true;
        // An ally that cannot be paid for yet still counts as found, so the goods are saved up and
        // no scout is sent.
        if (steward.SaveFor(EntityManager::Instance().GetAssistCostOnTerrain(*ally)))
            steward.Propose({Assist, ally});
    }
    // With other allies in sight, the search heads for the first of them.
    if (!hasFoundThem)
        steward.Scout(steward.Seen.Allies.empty() ? nullptr : steward.Seen.Allies.front());
}

void settleAtGoal(Steward& steward) {
    const Def<StructureDefinition> townHall = StructureDatabase::Instance().GetDefinitionById("TownHall1");
    for (TerrainEntity* tile : steward.Seen.Unclaimed)
        if (tile->IsGoal && Survey::Suits(*townHall, *tile))
            return steward.Build(townHall, tile);

    // No goal tile can be settled yet. A goal tile on the frontier gives the scouts a heading;
    // without one they go where scouting pays best.
    const auto glimpse = std::ranges::find_if(steward.Seen.Frontier, &TerrainEntity::IsGoal);
    steward.Scout(glimpse == steward.Seen.Frontier.end() ? nullptr : *glimpse);
}

void studyObject(Steward& steward) {
    // Variant 2, once known, leads to a wish for "MysteriousObject21".
    for (const char* variant : {"1", "2", "3"})
        if (Client::Instance().Upgrades.IsResearched(std::string("MapObjectiveResearchObject") + variant))
            steward.Learn(std::string("MysteriousObject") + variant + "1");
}

void pursueObjective(Steward& steward) {
    const ObjectiveManager& objectives = ObjectiveManager::Instance();
    switch (objectives.CurrentMapObjective()) {
        using enum MapObjectiveTypes;
    case DefeatAllBases: return hunt(steward, /*basesOnly=*/true);
    case DefeatAllEnemies:
    case Assault: return hunt(steward, /*basesOnly=*/false);
    case SaveTribe: return help(steward, "FriendlyBase");
    case RebuildTribe: return help(steward, "FriendlyConstruction");
    case TidesOfResistance:
        // Both parts may be open at once. The hunt comes first, so its moves win over those for
        // the tribe.
        if (!objectives.IsMapObjectiveCompleted(TidesOfResistance))
            hunt(steward, /*basesOnly=*/false);
        if (!objectives.IsMapObjectiveCompleted(RebuildTribe))
            help(steward, "FriendlyConstruction");
        return;
    case ResearchObject: return studyObject(steward);
    case ManufacturingCity:
        // Full stores stop the factories, so there must be room to show what they can do.
        if (const ResourceInfo& product = Client::Instance().Inventory.GetResourceInfo(objectives.SupplyId());
            steward.Seen.NetRate(objectives.SupplyId()) >= objectives.SupplyCount())
            steward.Store(product.Type(), product.Value() + objectives.SupplyCount());
        // Production is wished for in either case; once the rate is reached, this call finds no
        // gap and the wish for room above does the work.
        return steward.Produce(objectives.SupplyId(), objectives.SupplyCount());
    case IdealSpot: return settleAtGoal(steward);
    default: return;
    }
}

} // namespace

Move ChooseMove(int64_t secondsAway) {
    Steward steward;
    if (TerrainEntity* airship = steward.Seen.Find("Airship1"))
        return {Fly, airship};

    takeEasyPickings(steward);
    steward.KeepRoom();
    // A trickle of each staple comes before larger plans. A staple already at a net 1 a second
    // raises no wish.
    for (const char* staple : {ResourceIds::Wood, ResourceIds::Grass, ResourceIds::Food})
        steward.Produce(staple, 1);

    const Def<StructureDefinition> airship = StructureDatabase::Instance().GetDefinitionById("Airship1");
    // Once the airship's research is known the objective is dropped and the airship alone is
    // pursued. Until then its price is saved for after the objective's wishes, and the result is
    // not needed.
    if (Client::Instance().Upgrades.IsResearched(airship->RequiredUpgrade)) {
        steward.Build(airship);
    } else {
        pursueObjective(steward);
        steward.SaveFor(airship->BuildCost);
    }
    // This must follow the other wishes, as it chooses among the research they asked for. It can
    // also override the move they led to.
    steward.Study(secondsAway);
    return steward.Decision();
}

} // namespace Play
