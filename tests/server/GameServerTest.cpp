/*
 * Sends hand-built binary requests to a GameServer in the same process and checks the reply codes,
 * the values read back and the stored player record. The fixture signs one device in before a test
 * body runs, and its helpers put that player's id into later requests. Tests prepare a state with
 * EditStored, move time with MoveClock, and compare the record as JSON to show that a refusal left
 * it alone. Some tests leave the fixture's server aside for one with a small registration budget,
 * for the store or budget class itself, or for a damaged database file.
 */
#include "server/GameServer.h"

#include "ServerTest.h"
#include "core/util/Json.h"
#include "core/util/RuntimeEnums.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "net/commands/ServerReply.h"
#include "net/link/BinaryClientPayload.h"
#include "net/link/Receipt.h"
#include "net/link/WireText.h"
#include "server/IslandPlanner.h"
#include "server/PlayerStore.h"
#include "support/TempFolder.h"

#include <filesystem>

using namespace Model;
using NetLink::BinaryPayload;
using testing::ElementsAre;
using enum NetLink::CommandResults;

namespace {

// Arguments in their wire form: int is an Int32, int64_t an Int64 and anything else but bool a text.
template <class... Values>
NetLink::Bytes args(const Values&... values) {
    BinaryPayload writer;
    // The fold below calls this once for each argument, from left to right, which fixes the order
    // of the bytes. With no arguments it is never called, hence the attribute.
    [[maybe_unused]] const auto write = [&]<class T>(const T& value) {
        // bool also satisfies std::integral, so it has to be tested first or it would be written
        // as a number.
        if constexpr (std::same_as<T, bool>)
            writer.WriteBool(value);
        else if constexpr (std::integral<T>)
            writer.AppendBytes(NetLink::ToLittleEndian(value));
        else
            writer.WriteString(value);
    };
    (write(values), ...);
    return writer.GetFinalizedBytes();
}

// The server's rules, asked directly and with requests that no honest game would send.
class GameServerTest : public ServerTest {
protected:
    // The player id is still 0 during this first sign-in, because the member initializers run
    // before this body. It also counts as the player's first session, so a startSession in a test
    // is at least the second.
    GameServerTest() { playerId = startSession().PlayerId; }

    // Each call stands for a connection of its own: a new Caller has counted no requests, so the
    // receipt is expected to carry number 1. HasAsked tells the server whether this connection has
    // asked before, and a resent request arrives on one that has not. The receipt is taken off the
    // reply before the rest is parsed.
    NetLink::BinaryClientPayload ask(
        std::string_view name, const NetLink::Bytes& arguments = {}, bool isResent = false) {
        BinaryPayload request;
        request.WriteInt32(NetLink::GetInt32Hash(name)).WriteInt32(playerId).AppendBytes(arguments);
        Server::Caller caller{.HasAsked = !isResent};
        NetLink::Bytes reply = server.Answer(request.GetFinalizedBytes(), caller);
        EXPECT_EQ(NetLink::Receipt::TakeFrom(reply), NetLink::Receipt::For(1, request.GetFinalizedBytes()));
        return NetLink::BinaryClientPayload(std::move(reply));
    }

    bool granted(std::string_view name, const NetLink::Bytes& arguments = {}) {
        return ask(name, arguments).CommandResult == Success;
    }

    PlayerSessionData startSession(const char* device = Device) {
        return PlayerSessionData::Parse(ask("GetPlayerSessionDataWithUUID", args(device)).ReadString());
    }

    // The assertion sits in a void helper, so a failure ends only this helper and the calling test
    // goes on. Empty texts are accepted for both arguments of the advance.
    void finishIslands(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(granted("StartCampaignIsland") && granted("AdvanceToNextIsland", args("", "")));
    }

    // The code of the reply to a session's start by that device.
    static NetLink::CommandResults signInOnANewConnection(Server::GameServer& on, const std::string& device) {
        // Works on any server, with id 0 and an untouched Caller, so neither the fixture's player
        // nor an earlier connection has a part in it. The receipt stays on the reply, which does
        // no harm because it comes last and only the code is read.
        BinaryPayload request;
        request.WriteInt32(NetLink::GetInt32Hash("GetPlayerSessionDataWithUUID"))
            .WriteInt32(0)
            .AppendBytes(args(device));
        Server::Caller newConnection;
        return NetLink::BinaryClientPayload(on.Answer(request.GetFinalizedBytes(), newConnection)).CommandResult;
    }

    // Sets the balance and does not add to it, so later sums start from exactly this count.
    void giveGems(int64_t count) {
        EditStored([&](Server::Player& player) { player.Record.GemCount = count; });
    }

    Server::GameServer server{database, /*allowCheats=*/false};
    int32_t playerId = 0;
};

TEST_F(GameServerTest, ADeviceKeepsItsPlayerAndIslandAndAnotherGetsItsOwn) {
    const std::string island = ask("GetCampaignIslandInfo").ReadString();
    const PlayerSessionData record = startSession();
    EXPECT_EQ(record.PlayerId, playerId);
    // The session count is 2 because the fixture's constructor began the first one. The clock has
    // not moved, so the session time is still StartTime.
    EXPECT_EQ(std::tie(record.ServerVersion, record.Map, record.IsNewIsland, record.SessionCount, record.SessionTime),
        std::tuple(14, 1, true, 2, StartTime));
    EXPECT_EQ(ask("GetCampaignIslandInfo").ReadString(), island);
    EXPECT_NE(startSession("another device").PlayerId, playerId);
}

TEST(RegistrationBudget, TakesABurstAndThenKeepsToItsPace) {
    using namespace std::chrono_literals;
    // 3600 an hour is one place a second, with at most 3 saved up.
    Server::RegistrationBudget budget({.Burst = 3, .PerHour = 3600});
    const auto start = Server::RegistrationBudget::Clock::now();
    struct Case {
        std::chrono::milliseconds at;
        int granted;
    };
    // The times are offsets from one start, and what is left carries over from case to case. The
    // burst of 3 goes at 0 ms and half a place at 500 ms is not enough. At 1000 ms one is whole;
    // at 2500 ms there are 1.5, so one is granted and a half is kept, which the next 500 ms
    // complete. After an hour the saving stops at 3.
    for (const Case c : {Case{0ms, 3}, {500ms, 0}, {1000ms, 1}, {2500ms, 1}, {3000ms, 1}, {1h, 3}}) {
        int granted = 0;
        // The bound of 10 ends the loop even if the budget never refuses, and lies above every
        // expected count.
        while (granted < 10 && budget.TryTake(start + c.at))
            ++granted;
        EXPECT_EQ(granted, c.granted) << c.at.count() << " ms";
    }
    // A burst or a pace of zero is rejected on construction, and so is a burst one above the
    // maximum.
    for (const Server::RegistrationBudget::Settings settings : {Server::RegistrationBudget::Settings{.Burst = 0},
             {.PerHour = 0}, {.Burst = Server::RegistrationBudget::MaxBurst + 1}})
        EXPECT_THROW(Server::RegistrationBudget{settings}, std::invalid_argument);
}

TEST_F(GameServerTest, NewDevicesPastTheBudgetAreRefusedOnEveryConnectionAndAKnownOneNever) {
    // Shares the database with the fixture's server, which has already registered Device. That
    // device is therefore known here although this server never saw it arrive.
    Server::GameServer limited{database, /*allowCheats=*/false, {}, {.Burst = 3, .PerHour = 1}};
    const auto signIn = [&](const std::string& device) { return signInOnANewConnection(limited, device); };
    std::vector<NetLink::CommandResults> results;
    // Capturing has to begin before the first refusal, or its line in the log would be missed.
    testing::internal::CaptureStderr();
    for (const char* device : {"first", "second", "third", "fourth", "fifth", Device, "first"})
        results.push_back(signIn(device));
    // The three places go to the first three names, so the fourth and fifth are refused. Device
    // and the second sign-in of "first" find their player and need no place.
    EXPECT_THAT(results, ElementsAre(Success, Success, Success, Failure, Failure, Success, Success));
    // The operator hears of it once, and not for every device turned away.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("no new player"));
    // Two devices were refused, so a line for each would make this 2.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    // A refusal must not leave a player behind, or the device would pass as a known one at its
    // next attempt.
    EXPECT_FALSE(Server::PlayerStore(database).FindByDevice("fourth"));
}

TEST_F(GameServerTest, WhatIsRefusedOrMalformedChangesNothing) {
    // The amounts fall just short: 29 gems against a spend of 30, and 124 points against the 50 +
    // 75 = 125 that two levels of upgrade 1 cost. The leader's points add up to 1 + 1 = 2.
    EditStored([](Server::Player& player) {
        player.Record.GemCount = 29;
        player.Record.VictoryPoints = player.Record.TotalVictoryPoints = 124;
        player.Record.ItemMap = R"({"Haste":1,"Frenzy":1,"Chest":1})";
        player.Record.LeaderStatInfo = "1,1,0,0,0,0,None";
    });
    finishIslands(1);
    ASSERT_TRUE(granted("StartCampaignIsland"));
    // Taken after the last request that is meant to succeed, so every case below is compared with
    // one fixed state.
    const std::string before = Json::Write(Stored());

    struct Case {
        const char* command;
        NetLink::Bytes arguments;
        NetLink::CommandResults code;
    };
    // Three of the leader point cases keep a sum that looks right. -1 + 3 and 0 + 0 + 2 both make
    // 2, with a negative count in the first and a spent point moved in the second. 1 + 2147483647
    // + 2147483647 + 3 is 4294967298, which wraps to 2 in 32 bits, so a check that adds in 32 bits
    // would be fooled. Texts that cannot be parsed give InvalidData, while well-formed requests
    // that the rules forbid give Failure.
    const std::vector<Case> cases{
        {"NoSuchCommand", {}, UnknownCommand},
        {"GetPlayerSessionDataWithUUID", args(""), InvalidData},
        {"GetPlayerSessionDataWithUUID", args(1000), InvalidData},
        {"SpendPremiumCurrencyGeneric", args(int64_t{30}), Failure},
        {"SpendPremiumCurrencyGeneric", args(int64_t{-1}), InvalidData},
        {"SpendPremiumCurrencyGeneric", args(1), InvalidData},
        {"SpendPremiumCurrencyGeneric", args(int64_t{1}, true), InvalidData},
        {"PurchaseStoreItemWithGems", args("Pack"), Failure},
        {"PurchaseStoreItemWithGems", args("Withdrawn"), Failure},
        {"PurchaseStoreItemWithGems", args("Cash"), Failure},
        {"PurchaseStoreItemWithGems", args("GemAd"), Failure},
        {"PurchaseStoreItemWithGems", args("Starter"), Failure},
        {"PurchaseStoreItemWithGems", args("Nothing"), Failure},
        {"GetAdLoot", args("Pack"), Failure},
        {"GetLoot", args(0, 0), Failure},
        {"GetLoot", args(1, -1), InvalidData},
        {"UseItem", args(0, "Insight"), Failure},
        {"UpgradeItem", args("Haste"), Failure},
        {"UpgradeItem", args("Frenzy"), Failure},
        {"UpgradeItem", args("Chest"), Failure},
        {"FinalizeUpgrades", args("[1,1]"), Failure},
        {"FinalizeUpgrades", args("[2,2]"), Failure},
        {"FinalizeUpgrades", args("[3]"), Failure},
        {"FinalizeUpgrades", args("[99]"), Failure},
        {"FinalizeUpgrades", args("[1"), InvalidData},
        {"FinalizeLeaderPoints", args("-1,3,0,0,0,0,None"), Failure},
        {"FinalizeLeaderPoints", args("0,0,2,0,0,0,None"), Failure},
        {"FinalizeLeaderPoints", args("1,2147483647,2147483647,3,0,0,None"), Failure},
        {"FinalizeLeaderPoints", args("many"), InvalidData},
        {"FinishCampaignObjectives", args("[2,9]"), InvalidData},
        {"FinishTutorialWithReward", args("Intro", 1), Failure},
        {"FinishTutorialWithReward", args("Gift", 2), Failure},
        {"FinishTutorialWithReward", args("Gift", 0), InvalidData},
        {"LogTutorialCompleted", args("Nothing"), Failure},
        {"LogFunnel", args(15), InvalidData},
        {"EndCampaignAndBankVP", args(true), Failure},
        {"AdvanceToNextIsland", args("{", ""), InvalidData},
        {"AdvanceToNextIsland", args("", "[]"), InvalidData},
        {"StartNewCampaign", args(6), Failure},
        {"StartNewCampaign", args(0), InvalidData},
        {"CheatAdvanceToIsland", args(5, ""), Failure},
    };
    for (const Case& c : cases) {
        // Many commands appear several times, so the trace needs the arguments as well to tell
        // which case failed.
        SCOPED_TRACE(c.command + NetLink::DecodeAscii(c.arguments));
        EXPECT_EQ(ask(c.command, c.arguments).CommandResult, c.code);
        // Stops at the first change, since every later case would differ from the old text too.
        ASSERT_EQ(Json::Write(Stored()), before);
    }
    // Flipping the lowest bit always gives another number, and the fixture has registered just one
    // player, so this id belongs to nobody.
    playerId ^= 1;
    EXPECT_EQ(ask("GetMonthlyReward").CommandResult, InvalidData);
    // Whatever it makes of a request, the reply says which one it answers.
    Server::Caller caller;
    for (const NetLink::Bytes& request : {NetLink::Bytes{1, 2, 3}, NetLink::Bytes{}}) {
        NetLink::Bytes expected{5, 0};
        // The receipt is worked out before the call, because Answer itself raises RequestCount.
        // Both requests use one Caller, so they are numbered 1 and 2, and even the empty one
        // counts.
        NetLink::Receipt::For(caller.RequestCount + 1, request).AppendTo(expected);
        EXPECT_EQ(server.Answer(request, caller), expected);
    }
    EXPECT_EQ(caller.RequestCount, 2);
}

TEST_F(GameServerTest, WhatAFullStackWouldSwallowIsNeitherSoldNorGivenNorMade) {
    // Gloves and Haste2 are full at 9999 from the start, and only the Haste count varies. With
    // 1000 gems, a lack of money cannot be what causes a refusal.
    const auto stock = [this](int64_t haste) {
        EditStored([haste](Server::Player& player) {
            player.Record.GemCount = 1000;
            player.Record.ItemMap = R"({"Gloves":9999,"Haste2":9999,"Haste":)" + std::to_string(haste) + "}";
        });
    };
    // The pack brings three Haste, and 9997 + 3 is one too many. The other two commands fail on
    // the stacks that are already full.
    stock(9'997);
    const std::string before = Json::Write(Stored());
    for (const auto& [command, arguments] : {std::pair{"PurchaseStoreItemWithGems", args("Pack")},
             {"GetAdLoot", args("BoostAd")}, {"UpgradeItem", args("Haste")}}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(ask(command, arguments).CommandResult, Failure);
        EXPECT_EQ(Json::Write(Stored()), before);
    }
    // Where all of it fits, it is sold.
    stock(9'996);
    EXPECT_TRUE(granted("PurchaseStoreItemWithGems", args("Pack")));
    EXPECT_EQ(Stored().Record.GemCount, 970);

    // The second day's two chests wait, unclaimed, for room.
    ASSERT_TRUE(granted("GetMonthlyReward"));
    MoveClock(TicksPerDay);
    // Replaces the whole item map, then returns the record as it was stored, for the comparison
    // after the refusal.
    const auto chests = [this](int64_t count) {
        EditStored(
            [count](Server::Player& player) { player.Record.ItemMap = R"({"Chest":)" + std::to_string(count) + "}"; });
        return Json::Write(Stored());
    };
    const std::string full = chests(9'998);
    EXPECT_EQ(ask("GetMonthlyReward").CommandResult, Failure);
    EXPECT_EQ(Json::Write(Stored()), full);
    // 9997 + 2 fills the stack exactly. The clock has not moved since the refusal, so the refused
    // claim cannot have started a new cooldown.
    chests(9'997);
    EXPECT_TRUE(granted("GetMonthlyReward"));
    EXPECT_EQ(Stored().Record.ItemMap, R"({"Chest":9999})");
}

// A roll cannot be refused before it is made, so what full stacks cannot take is left out of the award and its list.
TEST_F(GameServerTest, RolledLootListsOnlyWhatFullStacksCanTake) {
    EditStored([](Server::Player& player) {
        player.Record.ItemMap = R"({"Chest":9998,"Haste":9999})";
        std::vector<Loot> loot{{LootTypes::Item, "Chest", 3}, {LootTypes::Item, "Chest", 2},
            {LootTypes::Boost, "Haste", 1}, {LootTypes::Gems, "", 5}, {LootTypes::Item, "Gloves", 2}};
        // Room is used up entry by entry. One chest fits on 9998, so the first entry is cut from 3
        // to 1 and the second finds nothing left and goes. The Haste stack is full and its entry
        // goes too, while gems and Gloves stay whole and the order is kept.
        player.KeepWhatFits(loot);
        EXPECT_EQ(loot, (std::vector<Loot>{
                            {LootTypes::Item, "Chest", 1}, {LootTypes::Gems, "", 5}, {LootTypes::Item, "Gloves", 2}}));
    });
}

TEST_F(GameServerTest, ARegistrationThatTheDiskRefusesGivesItsPlaceInTheBudgetBack) {
    // With a single place and a pace of one an hour, a place lost to the failed attempt would make
    // the retry fail.
    Server::GameServer limited{database, /*allowCheats=*/false, {}, {.Burst = 1, .PerHour = 1}};
    const auto signIn = [&](const std::string& device) { return signInOnANewConnection(limited, device); };
    // The trigger aborts each insert into the players table, which acts as a failing write while
    // the file itself stays usable.
    Server::Sqlite(database).Run(
        "CREATE TRIGGER refuse BEFORE INSERT ON players BEGIN SELECT RAISE(ABORT, 'the disk says no'); END");
    // ServerDown tells a failed write apart from a spent budget, which answers Failure as in the
    // last check.
    EXPECT_EQ(signIn("newcomer"), ServerDown);
    Server::Sqlite(database).Run("DROP TRIGGER refuse");
    EXPECT_EQ(signIn("newcomer"), Success);
    // Shows that the budget did hold one place only, so the success before it came from the place
    // given back.
    EXPECT_EQ(signIn("another"), Failure);
}

TEST_F(GameServerTest, ReportsStayWithinTheirLimitsAndTheOldestGoFirst) {
    // Texts are cut to 4 characters, a player keeps 2 reports, and the table holds 3 in all.
    Server::PlayerStore store(database, Server::ReportLimits{.Length = 4, .PerPlayer = 2, .InAll = 3});
    const auto kept = [&] { return Server::Sqlite(database).Run("SELECT group_concat(text, '|') FROM reports"); };
    store.AddReport(1, 0, "debug", "a long one");
    store.AddReport(1, 0, "session", "b");
    EXPECT_EQ(kept(), "a lo|b");
    // The third report of player 1 pushes out that player's oldest, "a lo".
    store.AddReport(1, 0, "session", "c");
    EXPECT_EQ(kept(), "b|c");
    store.AddReport(2, 0, "session", "d");
    // This would be the fourth in all, so the oldest of the whole table, "b", goes, although its
    // player is still within the limit of 2.
    store.AddReport(3, 0, "session", "e");
    EXPECT_EQ(kept(), "c|d|e");
}

TEST_F(GameServerTest, ARepeatedRequestNeitherAdvancesNorPaysTwice) {
    giveGems(100);
    finishIslands(1);
    // The second island was never started, so this counts as a repeat of the advance before it: it
    // is granted, but the map stays at 2.
    EXPECT_TRUE(granted("AdvanceToNextIsland", args("", "")));
    EXPECT_EQ(Stored().Record.Map, 2);

    // The first pass banks the points and the second sends the same bytes as a resend on a new
    // connection. Both must read 200, which is the first island's 100 points doubled.
    for (const bool isResent : {false, true}) {
        auto reply = ask("EndCampaignAndBankVP", args(true), isResent);
        EXPECT_TRUE(reply.ReadBool());
        EXPECT_EQ(reply.ReadInt32(), 200);
    }
    // On the same connection the game has heard the answer, and after a new record it has the points.
    EXPECT_EQ(ask("EndCampaignAndBankVP", args(true)).CommandResult, Failure);
    const PlayerSessionData record = startSession();
    EXPECT_EQ(ask("EndCampaignAndBankVP", args(true), true).CommandResult, Failure);
    // 100 gems less 40 for the doubling leaves 60, so neither the price nor the points were
    // counted twice. The new session also ended the right to the old answer, even for a resend.
    EXPECT_EQ(std::tie(record.GemCount, record.VictoryPoints, record.Map), std::tuple(60, 200, 0));

    EXPECT_TRUE(granted("FinishTutorialWithReward", args("Gift", 1)));
    EXPECT_FALSE(granted("FinishTutorialWithReward", args("Gift", 1)));
    EXPECT_TRUE(granted("PurchaseStoreItemWithGems", args("Once")));
    EXPECT_FALSE(granted("PurchaseStoreItemWithGems", args("Once")));
}

TEST_F(GameServerTest, ALaterStartEarnsItsOwnIslandsAndLosesNoPoints) {
    // Five finished islands put the player on the sixth, the start that is granted below. 11 lies
    // beyond what was reached and 5 is not a place to start from.
    finishIslands(5);
    EditStored([](Server::Player& player) { player.Record.OstrelUpgradeMap = R"({"2":1})"; });
    for (const int tooFarOrBetween : {11, 5})
        EXPECT_FALSE(granted("StartNewCampaign", args(tooFarOrBetween)));
    ASSERT_TRUE(granted("StartNewCampaign", args(6)));
    // Each island pays 20 more than the one before, and the points of the run are banked undoubled
    // when the new campaign starts.
    EXPECT_EQ(Stored().Record.VictoryPoints, 100 + 120 + 140 + 160 + 180);

    EditStored([](Server::Player& player) { player.Record.OstrelUpgradeMap = R"({"1":1,"3":1})"; });
    finishIslands(1);
    ASSERT_TRUE(granted("FinishCampaignObjectives", args("[2]")) && granted("FinishCampaignObjectives", args("[2,2]")));
    // Only the sixth island counts now, at 100 + 5 * 20 = 200, since the first five were paid at
    // the new start. Objective 2 was sent three times and still counts once, for 200.
    EXPECT_EQ(ask("GetCampaignVPResultList").ReadString(), R"(["0,200","1,200","3,116"])");
    // Two to start with, one for each of six islands and two from the Ostrel.
    EXPECT_EQ(startSession().LeaderStatInfo, "10,0,0,0,0,0,None");
}

TEST_F(GameServerTest, CooldownsEndToTheTickEvenAfterTheClockRanAhead) {
    struct Case {
        const char* command;
        NetLink::Bytes arguments;
        int64_t cooldown;
    };
    const std::vector<Case> cases{{"GetAdLoot", args("GemAd"), TicksPerHour},
        {"GetAdLoot", args("BoostAd"), 30 * TicksPerMinute}, {"GetMonthlyReward", {}, TicksPerDay}};
    // The cases share one clock, and each is tried at its start, one tick before its cooldown ends
    // and on the very tick.
    for (const Case& c : cases) {
        EXPECT_TRUE(granted(c.command, c.arguments)) << c.cooldown;
        MoveClock(c.cooldown - 1);
        EXPECT_FALSE(granted(c.command, c.arguments)) << c.cooldown;
        MoveClock(1);
        EXPECT_TRUE(granted(c.command, c.arguments)) << c.cooldown;
    }
    // The gem ad was granted twice at 5 each and the first calendar day gave 11. The second day
    // gave the two chests instead.
    EXPECT_EQ(Stored().Record.GemCount, 5 + 5 + 11);
    EXPECT_EQ(Stored().Record.ItemMap, R"({"Gloves":2,"Chest":2})");

    // Claimed while the clock was most of a year ahead, in the same month; once it is put right, each cooldown
    // counts from the first request that sees it.
    constexpr int64_t AheadBy = 364 * TicksPerDay;
    MoveClock(AheadBy);
    for (const Case& c : cases)
        EXPECT_TRUE(granted(c.command, c.arguments)) << c.cooldown;
    MoveClock(-AheadBy);
    for (const Case& c : cases)
        EXPECT_FALSE(granted(c.command, c.arguments)) << c.cooldown;
    int64_t waited = 0;
    // The clock is shared, so the cases run from 30 minutes to an hour to a day; a longer one
    // first would let the shorter ones lapse unseen. The exchange subtracts the wait already
    // behind us: the hour's case moves by 60 minutes less a tick, less the 30 minutes already
    // passed.
    for (const size_t shortestFirst : {1, 0, 2}) {
        const Case& c = cases[shortestFirst];
        MoveClock(c.cooldown - 1 - std::exchange(waited, c.cooldown));
        EXPECT_FALSE(granted(c.command, c.arguments)) << c.cooldown;
        MoveClock(1);
        EXPECT_TRUE(granted(c.command, c.arguments)) << c.cooldown;
    }
}

TEST_F(GameServerTest, ALimitedBundleComesIsBoughtOrRunsOutAndComesBack) {
    giveGems(100);
    // The constructor's session was the first and this is the second, so the offer comes with the
    // third.
    EXPECT_EQ(startSession().CurrentLimitedBundle, "");
    const PlayerSessionData third = startSession();
    EXPECT_TRUE(third.HasNewLimitedBundle);
    EXPECT_EQ(third.CurrentLimitedBundle, Text::Format("Starter,{0},{1}", StartTime, StartTime + 7 * TicksPerDay));
    const PlayerSessionData fourth = startSession();
    // The flag is set only in the session that brings the bundle, while the bundle and its two
    // times stay the same.
    EXPECT_FALSE(fourth.HasNewLimitedBundle);
    EXPECT_EQ(fourth.CurrentLimitedBundle, third.CurrentLimitedBundle);

    // Each round buys the waiting bundle once, sees it gone, and finds a new one after seven days.
    // The loop ends with a third offer left unbought, which is gone a day later.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(granted("PurchaseStoreItemWithGems", args("Starter")));
        EXPECT_FALSE(granted("PurchaseStoreItemWithGems", args("Starter")));
        EXPECT_EQ(startSession().CurrentLimitedBundle, "");
        MoveClock(7 * TicksPerDay);
        EXPECT_TRUE(startSession().HasNewLimitedBundle);
    }
    MoveClock(TicksPerDay);
    EXPECT_FALSE(granted("PurchaseStoreItemWithGems", args("Starter")));
    EXPECT_EQ(startSession().CurrentLimitedBundle, "");
}

TEST_F(GameServerTest, AnIslandYieldsNoMoreRelicsThanTheLargestBudget) {
    // The requests pass 1000 as their second argument, yet three relics are the most the island
    // gives. Digs beyond the third are still granted.
    const auto relicsAfterDigging = [&] {
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(granted("GetLoot", args(RuntimeEnums::GetEnum("Ruins"), 1000)));
        return Stored().RelicsFoundOnIsland;
    };
    EXPECT_EQ(relicsAfterDigging(), 3);
    EXPECT_EQ(Stored().Record.RelicMap, R"({"Collection01":"111"})");
    finishIslands(1);
    // The count begins again on the next island, so this is 3 and not 6. The first collection is
    // full at "111", so the new finds go into the second.
    EXPECT_EQ(relicsAfterDigging(), 3);
    EXPECT_THAT(Stored().Record.RelicMap, testing::HasSubstr("Collection02"));
}

TEST_F(GameServerTest, ADamagedRecordIsReportedAndHarmsNobodyElse) {
    EditStored([](Server::Player& player) { player.Record.ItemMap = "{damaged"; });
    // The request itself is sound and the fault lies in what is stored, so the answer is
    // ServerDown and not InvalidData.
    EXPECT_EQ(ask("UseItem", args(0, "Chest")).CommandResult, ServerDown);
    EXPECT_EQ(startSession("another device").Map, 1);
}

// A database that cannot be used stops no server and is never written over: each command that needs it says why, and
// the first after it is mended goes through.
TEST_F(GameServerTest, ADatabaseThatCannotBeUsedIsReportedAndLeftAsItIs) {
    using Problems = StoreFault::Problems;
    namespace fs = std::filesystem;
    struct Case {
        const char* damage;
        // It may hold on to what keeps the file from being written, until the test mends it.
        std::function<std::shared_ptr<void>(const std::string& file)> spoil;
        Problems problem;
        const char* reason;
    };
    // Each case leaves something different at the path: a file of 8192 bytes that are no database,
    // a folder that is not empty, a link to /dev/full, where every write fails for lack of space,
    // and nothing at all in a folder that takes no new files.
    const Case cases[] = {
        {"rubbish",
            [](const std::string& file) {
                SafeFile::Write(file, std::string(8192, 'x'));
                return nullptr;
            },
            Problems::Damaged, "file is not a database"},
        {"a folder in its place",
            [](const std::string& file) {
                fs::create_directories(file + "/in");
                return nullptr;
            },
            Problems::InTheWay, "unable to open database file"},
        {"a full disk",
            [](const std::string& file) {
                fs::create_symlink("/dev/full", file);
                return nullptr;
            },
            Problems::Full, "database or disk is full"},
        {"a folder closed to writing",
            [](const std::string& file) -> std::shared_ptr<void> {
                fs::create_directories(fs::path(file).parent_path());
                auto closed = std::make_shared<Immutable>(fs::path(file).parent_path());
                // Making a folder immutable can be refused to an ordinary user. A null result then
                // tells the loop to skip the case.
                return closed->IsSet() ? closed : nullptr;
            },
            Problems::ReadOnly, "unable to open database file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        const std::string file = folder / (std::string(c.damage) + "/players.db");
        fs::create_directories(fs::path(file).parent_path());
        std::shared_ptr<void> held = c.spoil(file);
        if (c.problem == Problems::ReadOnly && !held) {
            std::cerr << "This file system or user cannot make a folder immutable: " << c.damage << " is not tried\n";
            continue;
        }
        const auto contents = [&]() -> std::string {
            // The link has to be tested first, because following it to /dev/full would give a read
            // that never ends.
            if (fs::is_symlink(file))
                return fs::read_symlink(file);
            return fs::is_directory(file) ? "a folder" : SafeFile::Read(file).value_or("");
        };
        const std::string before = contents();
        Server::GameServer broken(file, /*allowCheats=*/false);
        const auto answer = [&](std::string_view name, const NetLink::Bytes& arguments = {}) {
            BinaryPayload request;
            request.WriteInt32(NetLink::GetInt32Hash(name)).WriteInt32(0).AppendBytes(arguments);
            Server::Caller caller;
            return NetLink::BinaryClientPayload(broken.Answer(request.GetFinalizedBytes(), caller));
        };
        // A command that needs no stored data is answered although the database cannot be used.
        EXPECT_EQ(answer("GetLiveServerVersion").ReadInt32(), PlayerSessionData::SupportedServerVersion);
        // The second attempt shows that the fault is reported again to a later connection, and not
        // just once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            NetLink::BinaryClientPayload reply = answer("GetPlayerSessionDataWithUUID", args(Device));
            // The text is a StoreFault only when the code is ServerDown, so the test must stop
            // here on any other.
            ASSERT_EQ(reply.CommandResult, ServerDown);
            const auto fault = Json::Read<StoreFault>(reply.ReadString());
            EXPECT_EQ(fault.Problem, c.problem);
            EXPECT_EQ(fault.File, file);
            EXPECT_THAT(fault.Reason, testing::StartsWith(c.reason));
        }
        EXPECT_EQ(contents(), before);

        // Releasing the hold comes first, since nothing can be removed from a folder that is still
        // immutable. The same server object then has to succeed, without being made anew.
        held.reset();
        std::filesystem::remove_all(file);
        EXPECT_EQ(answer("GetPlayerSessionDataWithUUID", args(Device)).CommandResult, Success);
    }
}

TEST_F(GameServerTest, IslandsFollowTheirDefinitionsAndGrowMoreHostile) {
    // The counts and ids must come out the same for all twenty seeds, so chance may decide only
    // the places and not how much an island holds.
    for (int seed = 0; seed < 20; ++seed) {
        FastRandom random(seed);
        std::vector<int> ids, troops, bases, allies;
        for (int number = 1; number <= 6; ++number) {
            const CampaignMapInfo island = Server::PlanIsland(number, random);
            ids.push_back(island.Id);
            troops.push_back(static_cast<int>(island.EnemyTroopData.size()));
            bases.push_back(static_cast<int>(island.EnemyBaseData.size()));
            allies.push_back(static_cast<int>(island.FriendlyData.size()));
            EXPECT_EQ(island.EnemyTroopData.at(0), island.BaseIndex == 0 ? 3 : 6) << "the nearest comes first";
            // The matcher pairs each element with a different listed value, so two bases can never
            // share a place.
            EXPECT_THAT(island.EnemyBaseData, testing::IsSubsetOf({12, 15}));
            EXPECT_THAT(island.RuinsData, testing::AllOf(testing::SizeIs(2), testing::IsSubsetOf({0, 3, 6})));
            EXPECT_EQ(island.HazardIndex >= 0, island.Id == 3);
            EXPECT_EQ(island.GoalIndex >= 0, island.Id == 3);
        }
        // The definitions repeat every four islands: the id is the number modulo 4, so island 4
        // has id 0 and island 5 has id 1 again.
        EXPECT_THAT(ids, ElementsAre(1, 2, 3, 0, 1, 2));
        EXPECT_THAT(troops, ElementsAre(2, 3, 3, 4, 4, 4));
        EXPECT_THAT(bases, ElementsAre(1, 2, 2, 2, 2, 2));
        EXPECT_THAT(allies, ElementsAre(0, 1, 0, 0, 0, 1));
    }
}

} // namespace
