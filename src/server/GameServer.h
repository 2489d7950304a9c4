#pragma once

#include "core/util/FastRandom.h"
#include "net/link/BinaryServerPayload.h"
#include "server/Caller.h"
#include "server/PlayerStore.h"
#include "server/RegistrationBudget.h"

#include <chrono>
#include <optional>

namespace Server {

struct Exchange;

// Turns each request into its reply. A command is one transaction, committed before the reply exists; one that is
// refused or fails changes nothing. The content must be loaded, and only one thread may ask at a time.
class GameServer {
public:
    // A game registers its device once, so a connection that keeps registering new ones is refused for a while.
    static constexpr std::chrono::seconds RegistrationInterval{60};

    // A seed makes the islands and the loot repeatable. A database that cannot be used stops nothing: every command
    // that needs it is answered with the reason, until it can be used again.
    GameServer(const std::string& databaseFile, bool allowCheats, std::optional<int32_t> seed = {},
        RegistrationBudget::Settings registrations = {});

    // Every reply ends in the receipt of the request that it answers.
    NetLink::Bytes Answer(NetLink::Bytes message, Caller& caller);

private:
    NetLink::Bytes answer(NetLink::Bytes message, Caller& caller);
    NetLink::BinaryPayload carryOut(NetLink::BinaryServerPayload& request, Caller& caller);
    // A device that is seen for the first time is registered, and isNew is set.
    Player findOrRegister(const std::string& deviceId, const Caller& caller, bool& isNew);
    Exchange exchangeFor(Player& player, bool mayBeResent);
    void noteRefusedRegistration(RegistrationBudget::Clock::time_point now);
    // Opens the database unless it is open. One that failed is opened again by the next command, so that a file put
    // back or a disk with room again is used as soon as it is there.
    PlayerStore& openStore();

    const std::string databaseFile;
    std::optional<PlayerStore> store;
    // Seeded once, when the server starts: from the seed if there is one, otherwise from the clock.
    FastRandom random;
    const bool allowsCheats;
    RegistrationBudget registrations;
    static constexpr std::chrono::minutes RefusalNoteInterval{1};
    std::optional<RegistrationBudget::Clock::time_point> lastRefusalNote;
    int64_t registrationsRefused = 0;
};

} // namespace Server
