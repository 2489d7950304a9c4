#pragma once

#include "core/util/FastRandom.h"
#include "net/link/BinaryServerPayload.h"
#include "server/PlayerStore.h"

namespace Server {

struct Exchange;

// Turns each request into its reply. A command is one transaction, committed before the reply exists; one that is
// refused or fails changes nothing. The content must be loaded, and only one thread may ask at a time.
class GameServer {
public:
    // A seed makes the islands and the loot repeatable.
    GameServer(const std::string& databaseFile, bool allowCheats, std::optional<int32_t> seed = {});

    NetLink::Bytes Answer(NetLink::Bytes message, bool isFirstOnConnection);

private:
    NetLink::BinaryPayload carryOut(NetLink::BinaryServerPayload& request, bool isFirstOnConnection);
    Player findOrRegister(const std::string& deviceId);
    Exchange exchangeFor(Player& player, bool mayBeResent);

    PlayerStore store;
    // Seeded from the clock at the first request, so that setting the clock makes the rolls repeat.
    std::optional<FastRandom> random;
    const bool allowsCheats;
};

} // namespace Server
