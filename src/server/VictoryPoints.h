#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Server {

struct Player;

// What a campaign has earned so far.
struct VictoryPoints {
    // For every island left behind; each is worth MapVPIncrement more than the one before.
    int64_t Islands = 0;
    int64_t Objectives = 0;
    // The Ostrel's bonus on both.
    int64_t Passive = 0;

    static VictoryPoints EarnedBy(const Player& player);

    int64_t Total() const;
    // The lines of the result screen, each a kind and an amount.
    std::vector<std::string> ToResultList() const;
};

} // namespace Server
