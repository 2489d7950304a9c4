/*
 * Measures how fast a server process grants commands to many connected players at once. Each
 * iteration first sends every player's rounds and only then waits for the replies, so the
 * connections are busy together. Successful replies raise a count in each player, and the sum must
 * equal the number of commands sent, or the benchmark reports an error.
 */
#include "drive/ServerProcess.h"
#include "net/commands/CommandNames.h"
#include "net/commands/PlayerSessionData.h"
#include "net/link/AsyncWebSocketClient.h"
#include "net/link/Logger.h"
#include "net/link/WireText.h"
#include "support/Paths.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <thread>

namespace {

using NetLink::BinaryPayload;
namespace Names = Model::CommandNames;

constexpr int ClientCount = 50;
constexpr int RoundsPerIteration = 10;
// Must match the number of sends in SendRound, since the final check multiplies by it: 50 players,
// 10 rounds and 2 commands make 1000 an iteration.
constexpr int CommandsPerRound = 2;

// One player on a connection of their own. Both of their commands change the record, so each is a commit to disk.
class BusyPlayer {
public:
    BusyPlayer(const std::string& host, int number)
        : device("device " + std::to_string(number)), transport(false, "", {.ServerHost = host}) {
        transport.Start({});
        // This first request carries player number 0. Waiting for its reply here means that the
        // rounds go out with the number the server gave.
        send(Names::GetPlayerSessionDataWithUUID, BinaryPayload().WriteString(device), [this](auto& reply) {
            if (reply.CommandResult == NetLink::CommandResults::Success)
                playerId = Model::PlayerSessionData::Parse(reply.ReadString()).PlayerId;
        });
        AwaitReplies();
    }

    void SendRound() {
        const auto count = [this](auto& reply) { Granted += reply.CommandResult == NetLink::CommandResults::Success; };
        send(Names::GetPlayerSessionDataWithUUID, BinaryPayload().WriteString(device), count);
        // The number rises with each round, so no two of a player's ratings are alike.
        send(Names::LogRateGame, BinaryPayload().WriteInt32(++ratings), count);
    }

    void AwaitReplies() const {
        // Ends on any state other than Working, so success is judged by Granted and not by this
        // wait.
        while (transport.Activity() == NetLink::TransportActivity::Working)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    std::atomic<int64_t> Granted = 0;

private:
    void send(std::string_view name, const BinaryPayload& arguments, NetLink::DataReceievedHandler onReply) {
        BinaryPayload request;
        request.WriteInt32(NetLink::GetInt32Hash(name)).WriteInt32(playerId).AppendBytes(arguments.GetFinalizedBytes());
        transport.SendMessage(request.GetFinalizedBytes(), std::move(onReply));
    }

    const std::string device;
    int32_t playerId = 0;
    int32_t ratings = 0;
    // Declared last and so destroyed first, while the fields that its reply handlers reach through
    // this still exist.
    NetLink::AsyncWebSocketClient transport;
};

void serverCommands(benchmark::State& state) {
    NetLink::Logger::Init("", {.LogToConsole = false});
    const TempFolder folder;
    const Drive::ServerProcess server({.Program = Paths::Build("bin/ostrel-server"),
        .ContentFolder = Paths::Build("content"),
        .Database = folder / "players.db"});
    // The reply handlers hold each player's address, and a deque does not move its elements when
    // it grows at the end. Declared after the server, the players also go before it does.
    std::deque<BusyPlayer> players;
    for (int number = 0; number < ClientCount; ++number)
        players.emplace_back(server.Host(), number);

    for (auto _ : state) {
        for (BusyPlayer& player : players) {
            for (int round = 0; round < RoundsPerIteration; ++round)
                player.SendRound();
        }
        for (const BusyPlayer& player : players)
            player.AwaitReplies();
    }

    int64_t granted = 0;
    for (const BusyPlayer& player : players)
        granted += player.Granted;
    if (granted != state.iterations() * ClientCount * RoundsPerIteration * CommandsPerRound)
        state.SkipWithError("the server did not grant every command");
    state.SetItemsProcessed(granted);
}

BENCHMARK(serverCommands)->Name("Server/Commands")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
