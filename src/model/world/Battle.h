#pragma once

#include <cstdint>
#include <functional>

namespace Model {

struct BattleOutcome {
    bool PlayerWon = false;
    int64_t TroopsLost = 0;
    int64_t TroopPowerLost = 0;
    int64_t EnemyPowerDestroyed = 0;
    bool operator==(const BattleOutcome&) const = default;
};

// The arithmetic of one attack with all of the player's troops.
struct Battle {
    int64_t TroopCount = 0;
    double PowerPerTroop = 0;
    int64_t EnemyPower = 0;

    int64_t TroopPower() const;
    // From 0 with half the enemy's power or less, rising evenly to 1 with one and a half times it.
    double ChanceOfVictory() const;
    // The roll, a number in [0, 1), is asked for only when the outcome is uncertain.
    BattleOutcome Fight(const std::function<double()>& roll) const;
};

} // namespace Model
