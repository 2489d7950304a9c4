#pragma once

#include <boost/describe/enum.hpp>

// The small vocabulary of the island: kinds of terrain, sight, enemies and hazards, and who can own land.
// The numbers are written to saves and map files, so members keep their places.

namespace Model {

enum class TerrainTypes : int {
    Dirt,
    Grass,
    Forest,
    Mountain,
    Sand,
    Water,
    FertileGrass,
    OreMountain,
    DeadForest,
    Volcano,
    Lava,
    BurntLand,
    Wasteland1,
    Wasteland2,
    Wasteland3,
    COUNT
};
BOOST_DESCRIBE_ENUM(TerrainTypes, Dirt, Grass, Forest, Mountain, Sand, Water, FertileGrass, OreMountain, DeadForest,
    Volcano, Lava, BurntLand, Wasteland1, Wasteland2, Wasteland3, COUNT)

inline constexpr int TerrainTypeCount = static_cast<int>(TerrainTypes::COUNT);

enum class VisibleStates : int { Undiscovered, UndiscoveredBorder, Discovered, Explored, COUNT };
BOOST_DESCRIBE_ENUM(VisibleStates, Undiscovered, UndiscoveredBorder, Discovered, Explored, COUNT)

enum class EnemyTypes : int { Animal, Troop, Base, Zombie, ZombieSpawner, FriendlyBase, FriendlyConstruction };
BOOST_DESCRIBE_ENUM(EnemyTypes, Animal, Troop, Base, Zombie, ZombieSpawner, FriendlyBase, FriendlyConstruction)

enum class HazardTypes : int { None, Flood, HeatWave, Volcano, Assault, TidesOfResistance, ZombieInvasion, COUNT };
BOOST_DESCRIBE_ENUM(HazardTypes, None, Flood, HeatWave, Volcano, Assault, TidesOfResistance, ZombieInvasion, COUNT)

// The values of a tile's DomainId. They are plain numbers because enemy definitions name their own.
namespace Domain {
inline constexpr int Unclaimed = 0;
inline constexpr int Player = 1;
inline constexpr int Enemy = 2;
inline constexpr int Ruins = 3;
inline constexpr int Ally = 4;
} // namespace Domain

// No island is wider or taller than this. Tile ids use it as their row stride, whatever the island's width.
inline constexpr int MaxMapSide = 128;

constexpr int TileId(int x, int y) {
    return x + y * MaxMapSide;
}

} // namespace Model
