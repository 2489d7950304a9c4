#pragma once

#include "core/util/FastRandom.h"
#include "support/game/Sandbox.h"

#include <map>

namespace Game {

// The shipped content with thumbnails for pictures, which lets a session start many times faster.
class LightStore {
public:
    LightStore();

    std::string Url() const { return "file://" + folder / "store"; }
    // Both take a path of the content, such as "ConfigData/Shop.json".
    std::string Read(const std::string& path) const;
    void Publish(const std::string& path, std::string_view bytes) const;
    // Where the store keeps the file of that name.
    std::string PathOf(const std::string& uploadLocation) const { return folder / "store/" + uploadLocation; }

private:
    TempFolder folder;
};

// The real game and server, with every roll of the dice following from one seed.
class Testbed {
public:
    // Setting OSTREL_SEED_OFFSET in the environment explores other runs than the usual ones.
    static FastRandom Dice(int seed);

    FastRandom Random;
    const LightStore Store;
    Sandbox Game;

    Testbed(int seed, Sandbox::Tutorial tutorial);

    // Gems, points, Ostrel upgrades and some of every item, on the server.
    void FillThePurse();
    // Research, supplies, and one of every kind of building, ruins, enemy and ally.
    void FillTheIsland();
};

bool IsPlaying();
bool IsWaitingForServer();

// Of the loading screen's popup while that screen is up, otherwise of the game's. Empty when there is none.
std::string TitleOfPopup();
void ConfirmPopup(Drive::Driver& driver);

// What the server has granted: how many gems, how many of each item, and 1 for each relic.
using Holdings = std::map<std::string, int64_t>;
Holdings CurrentHoldings();

// Tells islands apart by their number, their land and what stands on it.
std::string IslandFingerprint();

template <class List>
auto PickFrom(const List& list, FastRandom& random) {
    return std::data(list)[random.Next(static_cast<int>(std::size(list)))];
}

inline bool OneIn(int count, FastRandom& random) {
    return random.Next(count) == 0;
}

} // namespace Game
