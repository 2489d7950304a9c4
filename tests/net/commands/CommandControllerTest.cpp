/*
 * Drives the command controller through a scripted transport and checks what each kind of reply
 * may change. A command is either refused on the spot, through its callback, or leaves a message
 * in the transport's Waiting list. The test then supplies a reply, and the command's handler runs
 * when ProcessTaskQueueOnMainThread is called, one task to a call, so replies and calls must be
 * paired. The inventory and the store and reward managers are read afterwards to see that a
 * rejected reply left no trace.
 */
#include "net/commands/CommandController.h"

#include "core/util/DataError.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/items/ItemInfo.h"
#include "model/economy/loot/LootManager.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/ShopDefinition.h"
#include "model/goals/StoreManager.h"
#include "support/ScriptedTransport.h"
#include "support/model/ModelTest.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Model;
using NetLink::BinaryPayload;
using enum NetLink::CommandResults;

namespace {

class CommandControllerTest : public ModelTest {
protected:
    CommandControllerTest() {
        // The second argument is called for replies that cannot be used. Here it only counts them;
        // the test of unreadable replies puts its own in its place.
        commands.SetNetClient(transport, [this] { ++mismatches; }, {});
    }

    // Delivers one reply and runs one queued task, which is where the command's handler gets
    // called.
    void answer(NetLink::CommandResults code, const BinaryPayload& fields = {}) {
        transport->Answer(code, fields);
        commands.ProcessTaskQueueOnMainThread();
    }

    // A shop entry without items. CostType decides whether it is paid in gems or by watching an
    // ad.
    static Def<ShopDefinition> offer(const char* costType, int cost = 0, bool isActive = true) {
        return std::make_shared<ShopDefinition>(
            ShopDefinition::JsonData{.Id = "Offer", .Active = isActive, .CostType = costType, .Cost = cost});
    }

    CommandController& commands = CommandController::Instance();
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    int mismatches = 0;
    std::vector<bool> results;
    // Keeps the outcomes in the order in which they are heard, so a test can check both their
    // number and their values.
    BoolResult noteResult = [this](bool result) { results.push_back(result); };
};

TEST_F(CommandControllerTest, ARequestIsTheHashThePlayerAndTheArguments) {
    commands.GetCampaignIslandInfo({});
    // 258 is 0x0102 and goes out low byte first, as 2, 1, 0, 0. The request made before this line
    // carries player 0.
    client.SetPlayerSessionData({.PlayerId = 258});
    // GetLoot adds the relics remaining as an argument that its caller does not pass, so the
    // message ends in 3 and then 2, four bytes each.
    LootManager::Instance().SetRelicsRemaining(2);
    commands.GetLoot(3, {});

    // Behind the four bytes of the hash, a command without arguments holds nothing but the
    // player's id.
    const NetLink::Bytes& anonymous = transport->Waiting.at(0).Message;
    EXPECT_EQ(NetLink::Bytes(anonymous.begin() + 4, anonymous.end()), NetLink::Bytes(4, 0));
    EXPECT_EQ(
        transport->Waiting.at(1).Message, (NetLink::Bytes{0x17, 0x01, 0xE3, 0x35, 2, 1, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(CommandControllerTest, TheResultCodeDecidesWhoHearsOfAReplyAndTheSaveFollowsTheHandler) {
    // 77 stands for a code the client does not know. It reaches the handler, as Failure does, and
    // does not count as a mismatch.
    for (const auto code : {Null, ServerDown, ServerMismatch, Success, Failure, InvalidData, UnknownCommand,
             NetLink::CommandResults{77}}) {
        SCOPED_TRACE(ToString(code));
        const bool isMismatch =
            code == ServerDown || code == ServerMismatch || code == InvalidData || code == UnknownCommand;
        bool wasHandled = false;
        mismatches = 0;
        commands.SendServerCommand("Any", /*shouldSaveGame=*/true, {}, [&](auto&) { wasHandled = true; });
        transport->Answer(code);
        // The reply has arrived but its handler has not run, so a save made now would miss what
        // the handler changes.
        EXPECT_FALSE(commands.IsRequestingSave());
        commands.ProcessTaskQueueOnMainThread();
        EXPECT_EQ(wasHandled, !isMismatch);
        EXPECT_EQ(commands.IsRequestingSave(), !isMismatch);

        int version = -1;
        commands.GetLiveServerVersion([&](int answered) { version = answered; });
        answer(code);
        // A mismatch still answers this command, with 6. The other codes come without fields here,
        // and the missing number reads as 0.
        EXPECT_EQ(version, isMismatch ? 6 : 0);
        // Both replies of this round bore the same code, yet the callback was called once.
        EXPECT_EQ(mismatches, isMismatch ? 1 : 0);
        // Asking for the version needs no save, and the request left by the first reply must not
        // linger.
        EXPECT_FALSE(commands.IsRequestingSave());
    }
    // Without a handler there is nothing to wait for: no task is queued, and the save is asked for
    // as soon as the reply comes in.
    commands.FinishCampaignObjectives({2});
    transport->Answer(Success);
    EXPECT_FALSE(commands.HasQueuedTasks());
    EXPECT_TRUE(commands.IsRequestingSave());
}

TEST_F(CommandControllerTest, TheQueueRunsOneTaskAtATimeAndHoldsAHundred) {
    int count = 0;
    // The last of the 101 tasks finds the queue full and is dropped. The check inside each task
    // shows that the others run in the order in which they were scheduled.
    for (int i = 0; i < 101; ++i)
        commands.ScheduleMainThreadTask([&count, i] { EXPECT_EQ(count++, i); });
    commands.ProcessTaskQueueOnMainThread();
    EXPECT_EQ(count, 1);
    while (commands.HasQueuedTasks())
        commands.ProcessTaskQueueOnMainThread();
    EXPECT_EQ(count, 100);

    // The task schedules another and then throws. The exception reaches the caller that runs the
    // queue, the broken task is not run again, and the one it added runs at the next call.
    commands.ScheduleMainThreadTask([&] {
        commands.ScheduleMainThreadTask([&] { count = 0; });
        throw DataError("a broken task");
    });
    EXPECT_THROW(commands.ProcessTaskQueueOnMainThread(), DataError);
    commands.ProcessTaskQueueOnMainThread();
    EXPECT_EQ(count, 0);
}

TEST_F(CommandControllerTest, TheTransportStartsForARequestAndAgainOnlyIfOneWaits) {
    // Two requests share one start of the transport.
    commands.StartCampaignIsland();
    commands.LogRateGame(1);
    EXPECT_EQ(transport->StartCount, 1);
    commands.Disconnect();
    // Both requests are still unanswered, so the transport is started again for them.
    commands.ResumeWaitingRequests();
    EXPECT_EQ(transport->StartCount, 2);

    // Once both are answered nothing waits, and resuming leaves the count at 2.
    answer(Success);
    answer(Success);
    commands.Disconnect();
    commands.ResumeWaitingRequests();
    EXPECT_EQ(transport->StartCount, 2);
}

TEST_F(CommandControllerTest, WhatCannotSucceedIsRefusedAtOnceAndNeverSent) {
    // One gem short of the 10 asked for below.
    inventory.AddGems(9, false, true);
    // Starts the AdBoosts cooldown at the current time, so that kind of ad cannot be watched yet.
    StoreManager::Instance().SetLastAdBoostWatchTime(client.CurrentTicks);
    RetentionManager::Instance().ClaimedMonthlyReward();
    RetentionManager::Instance().CurrentFunnel = Funnels::Scouted;
    const auto notOwned = std::make_shared<ItemInfo>("Haste", ConsumableTypes::Boost);
    notOwned->Value = 1;

    commands.FillAirshipWithPremiumCurrency(10, nullptr, noteResult);
    commands.CompleteResearchWithPremiumCurrency(noteResult);
    commands.PurchaseStoreItemWithGems(offer("Gems", 10), noteResult);
    commands.GetMonthlyReward(noteResult);
    commands.UpgradeItem(notOwned, noteResult);
    // An empty optional means that the command was not sent. A refusal from the server gives an
    // empty list instead, so a caller can tell the two apart.
    commands.UseItem(notOwned, [&](const auto& loot) { noteResult(loot.has_value()); });
    // The first kind is on cooldown, the second offer is inactive and the third is not paid for
    // with an ad. Three offers with two calls each give 6 results, which with the 6 above make 12.
    for (const auto& unwatchable : {offer("AdBoosts"), offer("AdGems", 0, false), offer("Gems")}) {
        commands.WatchAd(unwatchable, noteResult);
        commands.GetAdLoot(unwatchable, noteResult);
    }
    // This is not the current funnel step, so nothing is sent. Scouted, which is current, goes out
    // further down.
    commands.LogFunnel(Funnels::BuiltWarehouse);
    EXPECT_EQ(results, std::vector<bool>(12, false));
    EXPECT_TRUE(transport->Waiting.empty());

    const EventLog<StorePurchaseStartedEvent> started;
    commands.WatchAd(offer("AdGems"), noteResult);
    // Nine gems pay a price of 9 exactly. This request and the funnel step are the two that wait,
    // since WatchAd answers without the server.
    commands.PurchaseStoreItemWithGems(offer("Gems", 9), {});
    commands.LogFunnel(Funnels::Scouted);
    EXPECT_TRUE(results.back());
    EXPECT_EQ(started.Count(), 1);
    EXPECT_EQ(transport->Waiting.size(), 2);
}

TEST_F(CommandControllerTest, AFailureOrAnUnknownAnswerIsARefusalWithItsReasonAndChangesNothingButTheAdCooldown) {
    // The refusals below carry this loot on purpose: under a failing code it must not be paid out.
    const auto sevenGems = BinaryPayload().WriteString(R"({"LootList":[{"LootType":4,"Id":"Gem","Value":7}]})");
    inventory.AddGems(100, false, true);
    inventory.AddItem(ItemDatabase::Instance().GetDefinitionById("Haste"), 1, false);
    std::vector<CommandController::Refusals> reasons;
    // The reason has to be read inside the callback, as it is back to None afterwards.
    const auto note = [&](bool result) {
        noteResult(result);
        reasons.push_back(commands.WhyRefused());
    };
    const auto noteLoot = [&](const std::vector<Loot>& loot) { note(!loot.empty()); };

    for (const auto code : {Failure, NetLink::CommandResults{77}}) {
        SCOPED_TRACE(ToString(code));
        results.clear();
        reasons.clear();
        commands.GetLoot(1, noteLoot);
        commands.PurchaseStoreItemWithGems(offer("Gems", 10), note);
        commands.GetAdLoot(offer("AdGems"), note);
        commands.GetMonthlyReward(note);
        commands.UpgradeItem(inventory.GetItemInfo("Haste"), note);
        // value() throws on an empty optional, so this also checks that a command that was sent
        // hands back a list, even if an empty one.
        commands.UseItem(inventory.GetItemInfo("Haste"), [&](const auto& loot) { noteLoot(loot.value()); });
        commands.FillAirshipWithPremiumCurrency(10, nullptr, note);
        while (!transport->Waiting.empty())
            answer(code, sevenGems);

        EXPECT_EQ(results, std::vector<bool>(7, false));
        const auto reason =
            code == Failure ? CommandController::Refusals::RefusedByServer : CommandController::Refusals::UnknownAnswer;
        EXPECT_EQ(reasons, std::vector(7, reason));
        EXPECT_EQ(commands.WhyRefused(), CommandController::Refusals::None);
        // The two prices of 10 are not taken, and the 7 gems in the replies are not added.
        EXPECT_EQ(Held("Gem"), 100);
        EXPECT_TRUE(inventory.GetItemInfo("Haste"));
        EXPECT_TRUE(RetentionManager::Instance().HasNewMonthlyReward());
        EXPECT_FALSE(StoreManager::Instance().CanWatchAdGem());
        // Undoes the cooldown that GetAdLoot started even though it was refused, so the next code
        // finds the ad available again.
        StoreManager::Instance().SetLastAdGemWatchTime(0);
    }
    EXPECT_EQ(mismatches, 0);
}

// Each command that spends or grants, and the reply that the server would send it.
struct Granting {
    const char* name;
    // The callbacks differ in their arguments, so each entry wraps its own around onHeard and one
    // loop can drive them all.
    std::function<void(CommandController&, const std::function<void()>& onHeard)> send;
    // What follows the result code in a good reply; empty where the reply is the bare code.
    BinaryPayload fields;
};

TEST_F(CommandControllerTest, AReplyThatCannotBeReadWholeOrAnswersAnotherRequestIsNeverApplied) {
    const std::string loot =
        R"({"LootList":[{"LootType":4,"Id":"Gem","Value":7},{"LootType":5,"Id":"Haste","Value":1}]})";
    const auto lootReply = [&] { return BinaryPayload().WriteString(loot); };
    inventory.AddGems(100, false, true);
    inventory.AddItem(ItemDatabase::Instance().GetDefinitionById("Haste"), 1, false);
    inventory.AddItem(ItemDatabase::Instance().GetDefinitionById("Chest"), 1, false);
    const auto item = [&](const char* id) { return inventory.GetItemInfo(id); };
    const std::vector<Granting> commandsThatGrant{
        {"GetLoot", [](auto& c, auto heard) { c.GetLoot(1, [heard](auto&) { heard(); }); }, lootReply()},
        {"PurchaseStoreItemWithGems",
            [](auto& c, auto heard) { c.PurchaseStoreItemWithGems(offer("Gems", 10), [heard](bool) { heard(); }); },
            lootReply()},
        {"GetAdLoot", [](auto& c, auto heard) { c.GetAdLoot(offer("AdGems"), [heard](bool) { heard(); }); },
            lootReply()},
        {"GetMonthlyReward", [](auto& c, auto heard) { c.GetMonthlyReward([heard](bool) { heard(); }); }, lootReply()},
        {"FinishTutorialWithReward",
            [](auto& c, auto heard) { c.FinishTutorialWithReward("Intro", 1, [heard](auto&) { heard(); }); },
            lootReply()},
        {"UseItem", [&](auto& c, auto heard) { c.UseItem(item("Chest"), [heard](auto&) { heard(); }); }, lootReply()},
        {"UpgradeItem", [&](auto& c, auto heard) { c.UpgradeItem(item("Haste"), [heard](bool) { heard(); }); }, {}},
        {"ResetLeaderPoints", [](auto& c, auto heard) { c.ResetLeaderPoints([heard](auto&) { heard(); }); },
            BinaryPayload().WriteBool(true).WriteString("0,0,0,0,0,1")},
        {"EndCampaignAndBankVP", [](auto& c, auto heard) { c.EndCampaignAndBankVP(true, [heard](int) { heard(); }); },
            BinaryPayload().WriteBool(true).WriteInt32(250)},
    };
    // A reply opens with the result code as a 16-bit character, so the fields start at byte 2.
    const auto reply = [](const BinaryPayload& fields) {
        return BinaryPayload().WriteChar(char16_t(Success)).AppendBytes(fields.GetFinalizedBytes()).GetFinalizedBytes();
    };
    // Overwrites the four bytes after the code, where the length of the loot string stands, and
    // leaves the text as it was. The reader has to reject both a length far beyond the message and
    // a negative one.
    const auto withCount = [&](int32_t count) {
        NetLink::Bytes bytes = reply(lootReply());
        const NetLink::Bytes counted = NetLink::ToLittleEndian(count);
        std::copy(counted.begin(), counted.end(), bytes.begin() + 2);
        return bytes;
    };
    struct Spoil {
        const char* name;
        std::function<NetLink::Bytes(NetLink::Bytes)> spoil;
        // Set for damage that makes sense only in a loot string; commands with other fields skip
        // it.
        bool isForLoot = false;
        // The bytes stay whole, and only the request they belong to is wrong.
        bool answersAnother = false;
    };
    // Two characters less strip the closing ]} from the JSON. Halving keeps at least 3 bytes, so
    // the result code stays readable: the 7 bytes of code, bool and int end after the bool. The
    // bare 2-byte code of UpgradeItem grows to 3 instead, and so has a byte too many.
    const std::vector<Spoil> spoils{
        {"broken JSON", [&](auto) { return reply(BinaryPayload().WriteString(loot.substr(0, loot.size() - 2))); },
            true},
        {"a count of 2^31 - 1", [&](auto) { return withCount(std::numeric_limits<int32_t>::max()); }, true},
        {"a count of -5", [&](auto) { return withCount(-5); }, true},
        {"cut in half", [](NetLink::Bytes good) { return good.resize(std::max<size_t>(good.size() / 2, 3)), good; }},
        {"with more than its fields", [](NetLink::Bytes good) { return good.push_back(0), good; }},
        {"empty", [](auto) { return NetLink::Bytes{}; }},
        {"answering another request", [](NetLink::Bytes good) { return good; }, false, true},
    };

    std::vector<std::string> unreadable;
    // Reads the text of the unreadable answer while the callback runs. An absent text becomes an
    // empty string, which the check in the loop turns down.
    commands.SetNetClient(transport, [&] { unreadable.push_back(commands.UnreadableAnswer().value_or("")); }, {});
    for (const Granting& command : commandsThatGrant) {
        for (const Spoil& spoil : spoils) {
            if (spoil.isForLoot && command.fields.GetFinalizedBytes() != lootReply().GetFinalizedBytes())
                continue;
            SCOPED_TRACE(std::string(command.name) + ", " + spoil.name);
            unreadable.clear();
            bool isHeard = false;
            command.send(commands, [&] { isHeard = true; });
            // A command refused on the spot would leave nothing to answer, so each round depends
            // on the one before having changed nothing.
            ASSERT_EQ(transport->Waiting.size(), 1);
            transport->AnswerWith(spoil.spoil(reply(command.fields)), spoil.answersAnother);
            commands.ProcessTaskQueueOnMainThread();

            EXPECT_FALSE(isHeard);
            EXPECT_EQ(unreadable.size(), 1);
            EXPECT_THAT(unreadable, testing::Each(testing::Not(testing::IsEmpty())));
            EXPECT_FALSE(commands.IsRequestingSave());
            // The price of a purchase is due only together with its loot, so neither part may show
            // here.
            EXPECT_EQ(Held("Gem"), 100);
            EXPECT_EQ(Held("VictoryPoints"), 0);
            EXPECT_EQ(item("Haste")->Value, 1);
            EXPECT_EQ(item("Chest")->Value, 1);
            EXPECT_TRUE(RetentionManager::Instance().HasNewMonthlyReward());
            // GetAdLoot may have started the cooldown, which would keep it from being sent in the
            // next round.
            StoreManager::Instance().SetLastAdGemWatchTime(0);
        }
    }

    // The same replies, whole, are applied.
    bool isBought = false;
    commands.PurchaseStoreItemWithGems(offer("Gems", 10), [&](bool bought) { isBought = bought; });
    answer(Success, lootReply());
    EXPECT_TRUE(isBought);
    // 100 - 10 + 7 = 97, and the one Haste in the loot joins the one in stock.
    EXPECT_EQ(Held("Gem"), 97);
    EXPECT_EQ(item("Haste")->Value, 2);
}

TEST_F(CommandControllerTest, ARefusalThatCarriesAChargeOrPointsIsNeverApplied) {
    inventory.AddGems(100, false, true);
    for (const auto code : {Failure, NetLink::CommandResults{77}}) {
        SCOPED_TRACE(ToString(code));
        for (const bool hasFields : {true, false}) {
            mismatches = 0;
            // Stays empty if the callback is not called, which a plain int could not tell from an
            // answer of 0.
            std::optional<int> banked;
            commands.EndCampaignAndBankVP(true, [&](int points) { banked = points; });
            answer(code, hasFields ? BinaryPayload().WriteBool(true).WriteInt32(250) : BinaryPayload());
            std::optional<std::string> stats;
            commands.ResetLeaderPoints([&](const std::string& text) { stats = text; });
            answer(code, hasFields ? BinaryPayload().WriteBool(true).WriteString("0,0,0,0,0,1") : BinaryPayload());

            // Without fields, the refusal reads as zero values and is heard.
            EXPECT_EQ(banked, hasFields ? std::nullopt : std::optional(0));
            EXPECT_EQ(stats, hasFields ? std::nullopt : std::optional(std::string()));
            // With fields, neither callback runs and both replies are reported as unusable, hence
            // 2. This is stricter than for loot, where a refusal that carries some is heard as an
            // empty list.
            EXPECT_EQ(mismatches, hasFields ? 2 : 0);
            EXPECT_EQ(Held("VictoryPoints"), 0);
            EXPECT_EQ(Held("Gem"), 100);
            // A refusal that was heard asks for its save, as every reply does; one that was not applied, none.
            EXPECT_EQ(commands.IsRequestingSave(), !hasFields);
        }
    }
}

TEST_F(CommandControllerTest, WhatTheItemLimitWouldSwallowIsNeitherSoldNorMade) {
    // Three Hastes in two entries. Either entry alone would fit where there is room for 2, so the
    // limit has to be checked against their sum.
    const auto pack = std::make_shared<ShopDefinition>(ShopDefinition::JsonData{
        .Id = "Pack", .Active = true, .CostType = "Gems", .Cost = 10, .Item = "Consumable:Haste:2,Consumable:Haste"});
    const auto video = std::make_shared<ShopDefinition>(
        ShopDefinition::JsonData{.Id = "Video", .Active = true, .CostType = "AdBoosts", .Item = "Consumable:Haste"});
    pack->Initialize();
    video->Initialize();
    // The first reward is two Hastes, so claiming it runs into the same limit.
    Reload("MonthlyRewards", R"([{"Month":1,"Row1":"A","RowId":"A","Item1":"Item:Haste:2","Item2":"Gems:1",
        "Item3":"Gems:1","Item4":"Gems:1","Item5":"Gems:1"}])");
    inventory.AddGems(100, false, true);
    const auto haste = ItemDatabase::Instance().GetDefinitionById("Haste");
    std::vector<CommandController::Refusals> reasons;
    const auto note = [&](bool result) {
        noteResult(result);
        reasons.push_back(commands.WhyRefused());
    };

    inventory.AddItem(haste, ItemInfo::MaxValue - 2, false);
    commands.PurchaseStoreItemWithGems(pack, note);
    // Fills the stock completely, so that even the single Haste of the ad has no room.
    inventory.AddItem(haste, 2, false);
    commands.GetAdLoot(video, note);
    commands.WatchAd(video, note);
    commands.GetMonthlyReward(note);
    // Haste2 has to be full before the upgrade is tried, so that what the upgrade would make has
    // no room.
    inventory.AddItem(ItemDatabase::Instance().GetDefinitionById("Haste2"), ItemInfo::MaxValue, false);
    commands.UpgradeItem(inventory.GetItemInfo("Haste"), note);
    EXPECT_EQ(results, std::vector<bool>(5, false));
    EXPECT_EQ(reasons, std::vector(5, CommandController::Refusals::AtItemLimit));
    EXPECT_TRUE(transport->Waiting.empty());
    EXPECT_TRUE(RetentionManager::Instance().HasNewMonthlyReward()) << "the day waits for room";

    // Where all of it fits, it goes ahead.
    inventory.GetItemInfo("Haste")->Subtract(3);
    // Room for 3 is just what the pack needs. No reply is given here, so the stock does not move
    // and the next two commands find the same room.
    commands.PurchaseStoreItemWithGems(pack, note);
    commands.WatchAd(video, note);
    commands.GetMonthlyReward(note);
    // These are the purchase and the monthly reward; the ad is settled without a request.
    EXPECT_EQ(transport->Waiting.size(), 2);
    EXPECT_TRUE(results.back());
}

TEST_F(CommandControllerTest, TheVictoryPointTotalAddsWhatItCanRead) {
    struct Case {
        const char* list;
        int total;
    };
    // Only the second part of an entry counts: 10 from the first, 5 and not 7 from the last, and
    // nothing where no number stands there, which makes 15. 4294967298 is 2^32 + 2 and keeps only
    // its low 32 bits, 2.
    for (const Case c : {Case{R"(["a,10","b,x","c","d,5,7"])", 15}, {R"(["0,4294967298"])", 2}, {"", 0}, {"[1]", 0}}) {
        int total = -1;
        commands.GetCampaignVPResultTotal([&](int answered) { total = answered; });
        answer(Success, BinaryPayload().WriteString(c.list));
        EXPECT_EQ(total, c.total) << c.list;
    }
}

TEST(PlayerSessionData, SkipsWhatItDoesNotKnowAndRejectsTheWrongKind) {
    // Five billion needs more than 32 bits. The unknown member is passed over with its array, the
    // null is accepted, and HighestMap, absent here, starts at 1.
    const auto record = PlayerSessionData::Parse(R"({"GemCount":5000000000,"Later":[1],"ItemMap":null})");
    EXPECT_EQ(record.GemCount, 5'000'000'000);
    EXPECT_EQ(record.HighestMap, 1);
    // A known member of the wrong kind fails the whole record, as does a top level that is not an
    // object.
    for (const char* unreadable : {"", "null", "[]", R"({"Map":"1"})"})
        EXPECT_THROW(PlayerSessionData::Parse(unreadable), DataError) << unreadable;

    // More lenient than Parse: even broken JSON comes back as an object without members, so a
    // caller cannot tell it from an empty record.
    for (const char* nothing : {"", "null", "{oops"})
        EXPECT_EQ(PlayerSessionData::GetJsonData(nothing)->Root().MemberCount(), 0) << nothing;
    EXPECT_EQ(PlayerSessionData::GetJsonData(R"({"3":1})")->Root().MemberName(0), "3");
}

} // namespace
