#include "model/world/Battle.h"

#include "core/util/Numeric.h"

#include <algorithm>

namespace Model {

namespace {

constexpr double CertainDefeatRatio = 0.5;
// Stands in for an enemy without power, so that there is something to divide by.
constexpr double NoPower = 0.000001;
// The most that a certain victory costs, as a share of the troops.
constexpr double RoutLossShare = 0.1;
// Added to the share of the troops that survive a rolled battle.
constexpr double SurvivalBonus = 0.05;

int64_t powerOf(const Battle& battle, int64_t troops) {
    return Numeric::Scale(troops, battle.PowerPerTroop);
}

BattleOutcome outcome(const Battle& battle, bool playerWon, int64_t troopsLost, int64_t enemyPowerDestroyed) {
    return {playerWon, troopsLost, powerOf(battle, troopsLost), enemyPowerDestroyed};
}

BattleOutcome certainVictory(const Battle& battle) {
    const int64_t enemyInTroops = Numeric::ToInt64(static_cast<double>(battle.EnemyPower) / battle.PowerPerTroop);
    const int64_t lost = std::min(Numeric::Scale(battle.TroopCount, RoutLossShare), enemyInTroops);
    return outcome(battle, true, std::max<int64_t>(1, lost), battle.EnemyPower);
}

// A win is cheaper the wider its margin; a defeat is cheaper, and hurts the enemy more, the narrower it was.
BattleOutcome rolledBattle(const Battle& battle, double chance, double roll) {
    const bool playerWon = roll <= chance;
    const double share = (playerWon ? chance - roll : 1.0 - (roll - chance)) + SurvivalBonus;
    const int64_t lost = battle.TroopCount - Numeric::Scale(battle.TroopCount, share);
    const int64_t destroyed =
        playerWon ? battle.EnemyPower : std::min(Numeric::Scale(battle.EnemyPower, share), battle.EnemyPower - 1);
    return outcome(battle, playerWon, lost, destroyed);
}

// A defeat spares one troop, except at the hands of zombies, whose power is negative.
void softenDefeat(const Battle& battle, BattleOutcome& result) {
    if (result.EnemyPowerDestroyed >= battle.EnemyPower) {
        --result.EnemyPowerDestroyed;
    } else if (result.TroopsLost >= battle.TroopCount) {
        result.TroopsLost = battle.TroopCount - 1;
        result.TroopPowerLost -= Numeric::ToInt64(battle.PowerPerTroop);
    }
}

} // namespace

int64_t Battle::TroopPower() const {
    return powerOf(*this, TroopCount);
}

double Battle::ChanceOfVictory() const {
    const double enemyPower = EnemyPower != 0 ? static_cast<double>(EnemyPower) : NoPower;
    return std::clamp(static_cast<double>(TroopPower()) / enemyPower - CertainDefeatRatio, 0.0, 1.0);
}

BattleOutcome Battle::Fight(const std::function<double()>& roll) const {
    const double chance = ChanceOfVictory();
    BattleOutcome result;
    if (chance <= 0)
        result = outcome(*this, false, TroopCount, 0);
    else if (chance >= 1)
        result = certainVictory(*this);
    else
        result = rolledBattle(*this, chance, roll());

    if (!result.PlayerWon)
        softenDefeat(*this, result);
    result.TroopsLost = std::clamp<int64_t>(result.TroopsLost, 0, TroopCount);
    result.TroopPowerLost = std::max<int64_t>(0, std::min(result.TroopPowerLost, TroopPower()));
    return result;
}

} // namespace Model
