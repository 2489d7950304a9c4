#pragma once

#include <boost/describe/enum.hpp>

namespace Model {

// The milestones of a player's first steps, in order. The server is sent the number and answers with the name.
enum class Funnels : int {
    None,
    GameStart,
    HarvestedByTapping,
    BuiltBuilding,
    BuiltWarehouse,
    Scouted,
    BeatEnemy,
    BuiltTownHall,
    UpgradedTenBuildings,
    UnlockedVictoryCondition,
    WonGame,
    PlayedNewGameAfterWinning,
    BuiltTownHallAfterWinning,
    ExploredRuinsAfterWinning,
    WonGameAfterWinning
};
BOOST_DESCRIBE_ENUM(Funnels, None, GameStart, HarvestedByTapping, BuiltBuilding, BuiltWarehouse, Scouted, BeatEnemy,
    BuiltTownHall, UpgradedTenBuildings, UnlockedVictoryCondition, WonGame, PlayedNewGameAfterWinning,
    BuiltTownHallAfterWinning, ExploredRuinsAfterWinning, WonGameAfterWinning)

} // namespace Model
