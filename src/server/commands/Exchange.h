#pragma once

#include "core/util/Json.h"
#include "model/economy/loot/LootPayload.h"
#include "net/link/BinaryPayload.h"
#include "net/link/CommandResults.h"
#include "server/Player.h"

namespace Server {

class PlayerStore;

// One command being carried out. It works on a copy of the player, which is kept only if the command runs to its end.
struct Exchange {
    Server::Player& Player;
    PlayerStore& Store;
    FastRandom& Random;
    int64_t Now = 0;
    bool AllowsCheats = false;
    // A game that has lost a reply sends the request again, as the first on a new connection.
    bool MayBeResent = false;

    Model::PlayerSessionData& Record = Player.Record;
    // The fields that follow the result code.
    NetLink::BinaryPayload Reply{};

    Model::LootPayload NewPayload() { return Model::LootPayload(Random.NextInt()); }

    // Gives the loot to the player and puts it in the reply, less what full stacks cannot take.
    void Award(Model::LootPayload payload) {
        Player.KeepWhatFits(payload.LootList);
        Player.Receive(payload.LootList);
        Reply.WriteString(Json::Write(payload));
    }
};

// Ends a command without changing anything.
struct Refusal {
    NetLink::CommandResults Code;
};

// For the rules of the game: a price, a count, a cooldown.
inline void RefuseUnless(bool isAllowed) {
    if (!isAllowed)
        throw Refusal{NetLink::CommandResults::Failure};
}

// For arguments that no working game would send.
inline void RejectUnless(bool isWellFormed) {
    if (!isWellFormed)
        throw Refusal{NetLink::CommandResults::InvalidData};
}

template <class T>
T ReadJsonArgument(std::string_view json) {
    try {
        return Json::Read<T>(json);
    } catch (const DataError&) {
        throw Refusal{NetLink::CommandResults::InvalidData};
    }
}

} // namespace Server
