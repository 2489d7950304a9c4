/*
 * Turns the bytes of one request into the bytes of its reply. Answer numbers the request and
 * appends the receipt, answer turns what is thrown below it into a result code, and carryOut finds
 * the command by its hash, loads or registers the player, runs the handler on an Exchange and
 * saves. The store has to be opened before findOrRegister or exchangeFor, which both dereference
 * it, and a database failure empties it. The commands share one random generator, so the order of
 * requests affects what a seed yields.
 */
#include "server/GameServer.h"

#include "core/util/DeviceClock.h"
#include "core/util/Log.h"
#include "net/commands/CommandNames.h"
#include "net/commands/ServerReply.h"
#include "net/link/Receipt.h"
#include "net/link/WireText.h"
#include "server/commands/Commands.h"

#include <filesystem>
#include <functional>
#include <random>
#include <tuple>
#include <unordered_map>

namespace Server {
namespace {

using NetLink::BinaryPayload;
using NetLink::CommandResults;
using NetLink::GetInt32Hash;
namespace Names = Model::CommandNames;

constexpr size_t MaxDeviceIdLength = 256;

template <class Field>
Field read(BinaryPayload& request) {
    if constexpr (std::same_as<Field, bool>)
        return request.ReadBool();
    else if constexpr (std::same_as<Field, int32_t>)
        return request.ReadInt32();
    else if constexpr (std::same_as<Field, int64_t>)
        return request.ReadInt64();
    else
        return request.ReadString();
}

// The arguments must fill the request exactly.
template <class... Fields>
std::tuple<Fields...> readArguments(BinaryPayload& request) {
    // Braces are evaluated from left to right.
    std::tuple<Fields...> arguments{read<Fields>(request)...};
    // Checked after all reads, so one test covers an argument cut short as well as bytes left
    // over.
    RejectUnless(!request.HasReadPastEnd() && request.UnreadCount() == 0);
    return arguments;
}

using Handler = std::function<void(Exchange&, BinaryPayload& request)>;

// The handler's own parameter list decides what is read and in which order, so changing a
// signature in Commands changes the message that the game has to send.
template <class... Fields>
std::pair<const int32_t, Handler> command(std::string_view name, void (*run)(Exchange&, Fields...)) {
    // bind_front stores its arguments by value; std::ref makes the handler write to the very
    // exchange from which carryOut takes the reply.
    return {GetInt32Hash(name), [run](Exchange& exchange, BinaryPayload& request) {
                std::apply(std::bind_front(run, std::ref(exchange)), readArguments<Fields...>(request));
            }};
}

const Handler& handlerFor(int32_t hash) {
    // Built on the first call and never changed, so the returned reference stays valid. Were two
    // names to share a hash, just one of them would be kept, without an error.
    static const std::unordered_map<int32_t, Handler> handlers{
        command(Names::AdvanceToNextIsland, Commands::AdvanceToNextIsland),
        command(Names::CheatAdvanceToIsland, Commands::CheatAdvanceToIsland),
        command(Names::DebugLog, Commands::DebugLog),
        command(Names::EndCampaignAndBankVP, Commands::EndCampaignAndBankVP),
        command(Names::FinalizeLeaderPoints, Commands::FinalizeLeaderPoints),
        command(Names::FinalizeUpgrades, Commands::FinalizeUpgrades),
        command(Names::FinishCampaignObjectives, Commands::FinishCampaignObjectives),
        command(Names::FinishTutorialWithReward, Commands::FinishTutorialWithReward),
        command(Names::GetAdLoot, Commands::GetAdLoot),
        command(Names::GetCampaignIslandInfo, Commands::GetCampaignIslandInfo),
        command(Names::GetCampaignVPResultList, Commands::GetCampaignVPResultList),
        command(Names::GetLoot, Commands::GetLoot),
        command(Names::GetMonthlyReward, Commands::GetMonthlyReward),
        command(Names::LogFunnel, Commands::LogFunnel),
        command(Names::LogRateGame, Commands::LogRateGame),
        command(Names::LogSessionData, Commands::LogSessionData),
        command(Names::LogTutorialCompleted, Commands::LogTutorialCompleted),
        command(Names::PurchaseStoreItemWithGems, Commands::PurchaseStoreItemWithGems),
        command(Names::ResetLeaderPoints, Commands::ResetLeaderPoints),
        command(Names::SpendPremiumCurrencyGeneric, Commands::SpendPremiumCurrencyGeneric),
        command(Names::StartCampaignIsland, Commands::StartCampaignIsland),
        command(Names::StartNewCampaign, Commands::StartNewCampaign),
        command(Names::UpgradeItem, Commands::UpgradeItem),
        command(Names::UseItem, Commands::UseItem),
    };
    const auto found = handlers.find(hash);
    if (found == handlers.end())
        throw Refusal{CommandResults::UnknownCommand};
    return found->second;
}

NetLink::Bytes reply(CommandResults code, const BinaryPayload& fields = {}) {
    return BinaryPayload()
        .WriteChar(static_cast<char16_t>(code))
        .AppendBytes(fields.GetFinalizedBytes())
        .GetFinalizedBytes();
}

// The game shows the player the file and what to do with it.
Model::StoreFault faultOf(const Sqlite::Failure& failure) {
    using enum Model::StoreFault::Problems;
    std::error_code ignored;
    const bool isInTheWay =
        std::filesystem::exists(failure.File, ignored) && !std::filesystem::is_regular_file(failure.File, ignored);
    // The first match wins, so what the failure itself tells goes before what the path shows.
    const auto problem = failure.IsDamaged()        ? Damaged
                         : failure.IsOutOfSpace()   ? Full
                         : failure.IsWriteRefused() ? ReadOnly
                         : isInTheWay               ? InTheWay
                                                    : Unusable;
    return {.Problem = problem, .File = std::filesystem::absolute(failure.File), .Reason = failure.Reason};
}

// The id is all that a request shows for its sender, so it must not be easy to guess.
int32_t drawPlayerId() {
    // Not the server's own generator: a seed makes that one repeatable, and the ids would be too.
    // The range starts at 1, so 0 and negative ids are never drawn.
    std::random_device source;
    return std::uniform_int_distribution<int32_t>(1)(source);
}

} // namespace

GameServer::GameServer(const std::string& databaseFile, bool allowCheats, std::optional<int32_t> seed,
    RegistrationBudget::Settings registrations)
    : databaseFile(databaseFile),
      random(seed ? FastRandom(*seed) : FastRandom()),
      allowsCheats(allowCheats),
      registrations(registrations) {
    try {
        openStore();
    } catch (const Sqlite::Failure& failure) {
        Log::Error(
            std::string("The players' database cannot be used, and each game will be told why: ") + failure.what());
    }
}

NetLink::Bytes GameServer::Answer(NetLink::Bytes message, Caller& caller) {
    // Made before the message is moved away. The count goes up first, so a connection's first
    // request has number 1, even if it is then refused.
    const NetLink::Receipt receipt = NetLink::Receipt::For(++caller.RequestCount, message);
    NetLink::Bytes bytes = answer(std::move(message), caller);
    receipt.AppendTo(bytes);
    return bytes;
}

NetLink::Bytes GameServer::answer(NetLink::Bytes message, Caller& caller) {
    try {
        NetLink::BinaryServerPayload request(std::move(message));
        return reply(CommandResults::Success, carryOut(request, caller));
    } catch (const Refusal& refusal) {
        return reply(refusal.Code);
    } catch (const Sqlite::Failure& failure) {
        Log::Error(std::string("The players' database failed: ") + failure.what());
        // The transaction in carryOut has already ended while the stack unwound, so it no longer
        // needs the store. Emptying it makes the next command open the file anew.
        store.reset();
        return reply(CommandResults::ServerDown, BinaryPayload().WriteString(Json::Write(faultOf(failure))));
    } catch (const std::exception& error) {
        Log::Error(std::string("A command failed: ") + error.what());
        return reply(CommandResults::ServerDown);
    }
}

BinaryPayload GameServer::carryOut(NetLink::BinaryServerPayload& request, Caller& caller) {
    const bool isFirstOnConnection = !caller.HasAsked;
    RejectUnless(request.IsValid);
    // Answered before the store is opened, so the version can be asked for without a usable
    // database or a known player.
    if (request.FunctionHash == GetInt32Hash(Names::GetLiveServerVersion)) {
        readArguments<>(request);
        return BinaryPayload().WriteInt32(Model::PlayerSessionData::SupportedServerVersion);
    }
    // A session starts with the device's id, since the game may not know the player's yet.
    const bool startsSession = request.FunctionHash == GetInt32Hash(Names::GetPlayerSessionDataWithUUID);
    // Chosen before the database is touched, so an unknown hash is refused first. The session's
    // handler ignores the request because its one argument, the device id, is read below to find
    // the player.
    const Handler handler = startsSession ? [](Exchange& exchange, BinaryPayload&) { Commands::StartSession(exchange); }
                                          : handlerFor(request.FunctionHash);

    PlayerStore& players = openStore();
    // Registration, clamping and the command's changes share this transaction; an exception that
    // leaves before Commit discards them.
    PlayerStore::Transaction transaction(players);
    bool isNew = false;
    bool isKept = false;
    // A new player whom the disk did not take gives the place in the budget back.
    struct Refund {
        RegistrationBudget& budget;
        const bool& isNew;
        const bool& isKept;
        ~Refund() {
            if (isNew && !isKept)
                budget.GiveBack();
        }
    } refund{registrations, isNew, isKept};
    std::optional<Player> player = startsSession
                                       ? findOrRegister(std::get<0>(readArguments<std::string>(request)), caller, isNew)
                                       : players.Find(request.PlayerId);
    RejectUnless(player.has_value());
    caller.IsKnownPlayer = true;
    Exchange exchange = exchangeFor(*player, isFirstOnConnection);
    // Times left later than now by a clock that ran ahead count as now from here on, whatever becomes of the command.
    std::optional<Player> clamped;
    // Copied before the handler runs: after a refusal, player may hold half of the command's
    // changes, and this copy holds none.
    if (player->ClampTimesTo(exchange.Now))
        clamped = *player;
    try {
        handler(exchange, request);
    } catch (const Refusal&) {
        if (clamped) {
            players.Save(*clamped);
            transaction.Commit();
        }
        throw;
    }
    players.Save(*player);
    transaction.Commit();
    // Set after the commit, so a save or commit that throws still refunds the budget. For the same
    // reason a failed registration does not start the connection's wait below.
    isKept = true;
    if (isNew)
        caller.LastRegistration = std::chrono::steady_clock::now();
    return exchange.Reply;
}

Player GameServer::findOrRegister(const std::string& deviceId, const Caller& caller, bool& isNew) {
    RejectUnless(!deviceId.empty() && deviceId.size() <= MaxDeviceIdLength);
    PlayerStore& players = *store;
    if (std::optional<Player> known = players.FindByDevice(deviceId))
        return *known;
    const auto now = RegistrationBudget::Clock::now();
    // The connection's own limit is tested first, so a request it stops takes nothing from the
    // shared budget. A new device is refused 59 seconds after the last registration, and goes on
    // to the budget after 60.
    RefuseUnless(!caller.LastRegistration || now - *caller.LastRegistration >= RegistrationInterval);
    if (!registrations.TryTake(now)) {
        noteRefusedRegistration(now);
        throw Refusal{CommandResults::Failure};
    }

    // Set as soon as the budget is charged, so whatever throws from here on is refunded by
    // carryOut.
    isNew = true;
    int32_t playerId = drawPlayerId();
    while (players.Find(playerId))
        playerId = drawPlayerId();
    Player player = Player::Create(playerId, DeviceClock::UtcTicks());
    Exchange exchange = exchangeFor(player, /*mayBeResent=*/false);
    // Run before Add, so the player is stored with a campaign from the start. The reply of this
    // exchange is dropped; the one that is sent comes from StartSession.
    Commands::StartNewCampaign(exchange, 1);
    players.Add(deviceId, player);
    return player;
}

// At most a line a minute, however many are turned away.
void GameServer::noteRefusedRegistration(RegistrationBudget::Clock::time_point now) {
    // Counted even when no line is written, so the next line includes it: after a note, five
    // refusals within the minute and one later give a note of 6.
    ++registrationsRefused;
    if (lastRefusalNote && now - *lastRefusalNote < RefusalNoteInterval)
        return;
    Log::Warning("The server takes no new player for now: " + std::to_string(registrationsRefused) +
                 " new device(s) turned away since the last note. See --new-player-burst and --new-players-per-hour.");
    lastRefusalNote = now;
    registrationsRefused = 0;
}

PlayerStore& GameServer::openStore() {
    if (!store)
        store.emplace(databaseFile);
    return *store;
}

// The store must be open, and player must outlive the result. Now is read once, so whatever uses
// it within one command agrees on the time.
Exchange GameServer::exchangeFor(Player& player, bool mayBeResent) {
    return {.Player = player,
        .Store = *store,
        .Random = random,
        .Now = DeviceClock::UtcTicks(),
        .AllowsCheats = allowsCheats,
        .MayBeResent = mayBeResent};
}

} // namespace Server
