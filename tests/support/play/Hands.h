#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace Model {
class TerrainEntity;
}

namespace Play {

using namespace Model;

// One thing that a player does.
struct Move {
    enum class Kinds { Gather, Build, Upgrade, Research, Scout, Explore, Attack, Pacify, Assist, Fly, Wait };
    BOOST_DESCRIBE_NESTED_ENUM(
        Kinds, Gather, Build, Upgrade, Research, Scout, Explore, Attack, Pacify, Assist, Fly, Wait)

    static constexpr int TapsInGathering = 10;

    Kinds Kind = Kinds::Wait;
    TerrainEntity* Tile = nullptr;
    // Of the building or the research.
    std::string Id{};
};

// Carries out an automatic player's moves. A move that the game refuses throws std::runtime_error.
class Hands {
public:
    virtual ~Hands() = default;

    virtual void Make(const Move& move) = 0;
    // Lets time pass with the game open.
    virtual void Watch(int64_t seconds) = 0;
    // Puts the game away, and comes back to it from its save.
    virtual void Leave(int64_t seconds) = 0;
};

} // namespace Play
