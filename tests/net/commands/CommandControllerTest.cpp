#include "net/commands/CommandController.h"

#include "core/util/DataError.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/LootManager.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/ShopDefinition.h"
#include "model/goals/StoreManager.h"
#include "support/ScriptedTransport.h"
#include "support/model/ModelTest.h"

using namespace Model;
using NetLink::BinaryPayload;
using enum NetLink::CommandResults;

namespace {

class CommandControllerTest : public ModelTest {
protected:
    CommandControllerTest() {
        commands.SetNetClient(transport, [this] { ++mismatches; }, {});
    }

    void answer(NetLink::CommandResults code, const BinaryPayload& fields = {}) {
        transport->Answer(code, fields);
        commands.ProcessTaskQueueOnMainThread();
    }

    static Def<ShopDefinition> offer(const char* costType, int cost = 0, bool isActive = true) {
        return std::make_shared<ShopDefinition>(
            ShopDefinition::JsonData{.Id = "Offer", .Active = isActive, .CostType = costType, .Cost = cost});
    }

    CommandController& commands = CommandController::Instance();
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    int mismatches = 0;
    std::vector<bool> results;
    BoolResult noteResult = [this](bool result) { results.push_back(result); };
};

TEST_F(CommandControllerTest, ARequestIsTheHashThePlayerAndTheArguments) {
    commands.GetCampaignIslandInfo({});
    client.SetPlayerSessionData({.PlayerId = 258});
    LootManager::Instance().SetRelicsRemaining(2);
    commands.GetLoot(3, {});

    const NetLink::Bytes& anonymous = transport->Waiting.at(0).Message;
    EXPECT_EQ(NetLink::Bytes(anonymous.begin() + 4, anonymous.end()), NetLink::Bytes(4, 0));
    EXPECT_EQ(
        transport->Waiting.at(1).Message, (NetLink::Bytes{0x17, 0x01, 0xE3, 0x35, 2, 1, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(CommandControllerTest, TheResultCodeDecidesWhoHearsOfAReplyAndTheSaveFollowsTheHandler) {
    for (const auto code : {Null, ServerDown, ServerMismatch, Success, Failure, InvalidData, UnknownCommand,
             NetLink::CommandResults{77}}) {
        SCOPED_TRACE(ToString(code));
        const bool isMismatch =
            code == ServerDown || code == ServerMismatch || code == InvalidData || code == UnknownCommand;
        bool wasHandled = false;
        mismatches = 0;
        commands.SendServerCommand("Any", /*shouldSaveGame=*/true, {}, [&](auto&) { wasHandled = true; });
        transport->Answer(code);
        EXPECT_FALSE(commands.IsRequestingSave());
        commands.ProcessTaskQueueOnMainThread();
        EXPECT_EQ(wasHandled, !isMismatch);
        EXPECT_EQ(commands.IsRequestingSave(), !isMismatch);

        int version = -1;
        commands.GetLiveServerVersion([&](int answered) { version = answered; });
        answer(code);
        EXPECT_EQ(version, isMismatch ? 6 : 0);
        EXPECT_EQ(mismatches, isMismatch ? 1 : 0);
        EXPECT_FALSE(commands.IsRequestingSave());
    }
    commands.FinishCampaignObjectives({2});
    transport->Answer(Success);
    EXPECT_FALSE(commands.HasQueuedTasks());
    EXPECT_TRUE(commands.IsRequestingSave());
}

TEST_F(CommandControllerTest, TheQueueRunsOneTaskAtATimeAndHoldsAHundred) {
    int count = 0;
    for (int i = 0; i < 101; ++i)
        commands.ScheduleMainThreadTask([&count, i] { EXPECT_EQ(count++, i); });
    commands.ProcessTaskQueueOnMainThread();
    EXPECT_EQ(count, 1);
    while (commands.HasQueuedTasks())
        commands.ProcessTaskQueueOnMainThread();
    EXPECT_EQ(count, 100);

    commands.ScheduleMainThreadTask([&] {
        commands.ScheduleMainThreadTask([&] { count = 0; });
        throw DataError("a broken task");
    });
    EXPECT_THROW(commands.ProcessTaskQueueOnMainThread(), DataError);
    commands.ProcessTaskQueueOnMainThread();
    EXPECT_EQ(count, 0);
}

TEST_F(CommandControllerTest, TheTransportStartsForARequestAndAgainOnlyIfOneWaits) {
    commands.StartCampaignIsland();
    commands.LogRateGame(1);
    EXPECT_EQ(transport->StartCount, 1);
    commands.Disconnect();
    commands.ResumeWaitingRequests();
    EXPECT_EQ(transport->StartCount, 2);

    answer(Success);
    answer(Success);
    commands.Disconnect();
    commands.ResumeWaitingRequests();
    EXPECT_EQ(transport->StartCount, 2);
}

TEST_F(CommandControllerTest, WhatCannotSucceedIsRefusedAtOnceAndNeverSent) {
    inventory.AddGems(9, false, true);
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
    commands.UseItem(notOwned, [&](const auto& loot) { noteResult(loot.has_value()); });
    for (const auto& unwatchable : {offer("AdBoosts"), offer("AdGems", 0, false), offer("Gems")}) {
        commands.WatchAd(unwatchable, noteResult);
        commands.GetAdLoot(unwatchable, noteResult);
    }
    commands.LogFunnel(Funnels::BuiltWarehouse);
    EXPECT_EQ(results, std::vector<bool>(12, false));
    EXPECT_TRUE(transport->Waiting.empty());

    const EventLog<StorePurchaseStartedEvent> started;
    commands.WatchAd(offer("AdGems"), noteResult);
    commands.PurchaseStoreItemWithGems(offer("Gems", 9), {});
    commands.LogFunnel(Funnels::Scouted);
    EXPECT_TRUE(results.back());
    EXPECT_EQ(started.Count(), 1);
    EXPECT_EQ(transport->Waiting.size(), 2);
}

TEST_F(CommandControllerTest, AFailureOrAnUnreadableReplyChangesNothingButTheAdCooldown) {
    const auto sevenGems = BinaryPayload().WriteString(R"({"LootList":[{"LootType":4,"Id":"Gem","Value":7}]})");
    inventory.AddGems(100, false, true);
    inventory.AddItem(ItemDatabase::Instance().GetDefinitionById("Haste"), 1, false);
    const auto noteLoot = [&](const std::vector<Loot>& loot) { noteResult(!loot.empty()); };

    commands.GetLoot(1, noteLoot);
    testing::internal::CaptureStderr();
    answer(Success, BinaryPayload().WriteString("not JSON"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("error: "));
    commands.GetLoot(1, noteLoot);
    commands.PurchaseStoreItemWithGems(offer("Gems", 10), noteResult);
    commands.GetAdLoot(offer("AdGems"), noteResult);
    commands.GetMonthlyReward(noteResult);
    commands.UpgradeItem(inventory.GetItemInfo("Haste"), noteResult);
    commands.UseItem(inventory.GetItemInfo("Haste"), [&](const auto& loot) { noteLoot(loot.value()); });
    while (!transport->Waiting.empty())
        answer(Failure, sevenGems);

    EXPECT_EQ(results, std::vector<bool>(7, false));
    EXPECT_EQ(Held("Gem"), 100);
    EXPECT_TRUE(inventory.GetItemInfo("Haste"));
    EXPECT_TRUE(RetentionManager::Instance().HasNewMonthlyReward());
    EXPECT_FALSE(StoreManager::Instance().CanWatchAdGem());
}

TEST_F(CommandControllerTest, TheVictoryPointTotalAddsWhatItCanRead) {
    struct Case {
        const char* list;
        int total;
    };
    for (const Case c : {Case{R"(["a,10","b,x","c","d,5,7"])", 15}, {R"(["0,4294967298"])", 2}, {"", 0}, {"[1]", 0}}) {
        int total = -1;
        commands.GetCampaignVPResultTotal([&](int answered) { total = answered; });
        answer(Success, BinaryPayload().WriteString(c.list));
        EXPECT_EQ(total, c.total) << c.list;
    }
}

TEST(PlayerSessionData, SkipsWhatItDoesNotKnowAndRejectsTheWrongKind) {
    const auto record = PlayerSessionData::Parse(R"({"GemCount":5000000000,"Later":[1],"ItemMap":null})");
    EXPECT_EQ(record.GemCount, 5'000'000'000);
    EXPECT_EQ(record.HighestMap, 1);
    for (const char* unreadable : {"", "null", "[]", R"({"Map":"1"})"})
        EXPECT_THROW(PlayerSessionData::Parse(unreadable), DataError) << unreadable;

    for (const char* nothing : {"", "null", "{oops"})
        EXPECT_EQ(PlayerSessionData::GetJsonData(nothing)->Root().MemberCount(), 0) << nothing;
    EXPECT_EQ(PlayerSessionData::GetJsonData(R"({"3":1})")->Root().MemberName(0), "3");
}

} // namespace
