/*
 * Runs the game's CommandController against a server process over a web socket and checks that
 * both sides end with the same holdings. Commands are only queued when called, so a test has to
 * settle the queue before it reads what their callbacks wrote. The usual check notes what the game
 * holds, loads a fresh record from the server over it and compares the two. The game's managers
 * are shared singletons, and the server has a clock of its own that must move together with the
 * local one. Other tests kill the process, start further ones or read its database directly.
 */
#include "ServerTest.h"
#include "core/state/SaveFile.h"
#include "core/util/Json.h"
#include "core/util/RuntimeEnums.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "drive/ServerProcess.h"
#include "model/economy/loot/LootManager.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/relics/RelicManager.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/ShopDatabase.h"
#include "model/goals/StoreManager.h"
#include "model/goals/TutorialManager.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "net/commands/CommandController.h"
#include "net/link/AsyncWebSocketClient.h"
#include "net/link/Logger.h"
#include "server/RegistrationBudget.h"
#include "support/Paths.h"
#include "support/model/TutorialWatcher.h"

#include <map>
#include <source_location>
#include <thread>

using namespace Model;

namespace {

// The game's own commands, over a real socket, to the server as a process of its own.
class LiveServerTest : public ServerTest {
protected:
    // The server process is a member, so it is already running when this body asks for its host.
    // Its clock has to be set before the first session, which would otherwise be stamped with
    // another time.
    LiveServerTest() {
        NetLink::Logger::Init("", {.LogToConsole = false});
        server.SetClock(StartTime);
        commands.SetNetClient(
            std::make_shared<NetLink::AsyncWebSocketClient>(
                false, "", NetLink::LinkSettings{.ServerHost = server.Host()}),
            [] { ADD_FAILURE() << "the server reported a mismatch"; }, [this] { ++serverDownCount; });
        startSession();
    }

    // The controller is a singleton that outlives the fixture, and one of its callbacks holds
    // this. Both callbacks are replaced before the members they use are destroyed.
    ~LiveServerTest() override { commands.SetNetClient(nullptr, {}, {}); }

    // Runs the queue until every request has been answered and handled.
    void settle() {
        // Both questions are needed: a task can be queued and not yet sent, or sent and not yet
        // answered. Yielding leaves time for the work that goes on outside this thread.
        while (commands.HasRequestInFlight() || commands.HasQueuedTasks()) {
            commands.ProcessTaskQueueOnMainThread();
            std::this_thread::yield();
        }
    }

    PlayerSessionData startSession() {
        PlayerSessionData record;
        // The callback writes into a local variable by reference, so the queue has to be settled
        // before this method returns.
        commands.GetPlayerSessionDataWithUUID(
            Device, [&](const auto& json) { record = PlayerSessionData::Parse(json); });
        settle();
        client.SetPlayerSessionData(record);
        client.SyncPlayerSessionData();
        return record;
    }

    // All that the game holds on the server's behalf.
    std::string holdings() {
        // A sorted map gives the same text for the same contents, so two moments can be compared
        // as plain strings.
        std::map<std::string, std::string> held;
        for (const char* id : {"Gem", "VictoryPoints", "TotalVictoryPoints"})
            held[id] = std::to_string(Held(id));
        for (const auto& item : inventory.Items)
            held[item->Id] = std::to_string(item->Value);
        for (const auto& [id, boost] : inventory.ActiveBoosts)
            held["boost " + id] = Text::Format("{0} to {1}", boost.StartTime, boost.EndTime);
        for (const bool isFound : RelicManager::Instance().GetCollectionStatus("Collection01"))
            held["relics"] += isFound ? "1" : "0";
        held["leader"] = progression.GetLeaderStatInfo().ToString();
        held["bonus"] = std::to_string(progression.GetOstrelUpgradeLevel(1));
        held["ads"] = Text::Format(
            "{0} {1}", StoreManager::Instance().LastAdGemWatchTime(), StoreManager::Instance().LastAdBoostWatchTime());
        held["calendar"] = std::to_string(RetentionManager::Instance().LastRewardCalendarDay());
        return Json::Write(held);
    }

    // A fresh record must change nothing, or the two sides have drifted apart.
    void expectBothSidesHold(int64_t gems, std::source_location where = std::source_location::current()) {
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
        settle();
        const std::string before = holdings();
        EXPECT_EQ(Held("Gem"), gems);
        startSession();
        EXPECT_EQ(holdings(), before);
    }

    // Works only once for a player, since the server pays this reward a single time. The 200 gems
    // are what the sums in the tests start from.
    void earnTutorialGems() {
        commands.FinishTutorialWithReward("Gift", 1, {});
        expectBothSidesHold(200);
    }

    static Def<ShopDefinition> offer(const char* id) { return ShopDatabase::Instance().GetDefinitionById(id); }

    Drive::ServerProcess server{
        {.Program = Paths::Build("bin/ostrel-server"), .ContentFolder = content, .Database = database}};
    CommandController& commands = CommandController::Instance();
    OstrelProgressionManager& progression = OstrelProgressionManager::Instance();
    std::atomic<int> serverDownCount = 0;
    const BoolResult mustSucceed = [](bool hasSucceeded) { EXPECT_TRUE(hasSucceeded); };
};

TEST_F(LiveServerTest, TheStoreItemsAndLootChangeBothSidesAlike) {
    // The logs must exist before the first command, as they are to count the events it raises.
    const EventLog<StorePurchaseAwardedEvent> awarded;
    const EventLog<ItemUsedCompletedEvent> used;
    earnTutorialGems();
    commands.PurchaseStoreItemWithGems(offer("Pack"), mustSucceed);
    commands.GetAdLoot(offer("GemAd"), mustSucceed);
    commands.GetAdLoot(offer("BoostAd"), mustSucceed);
    commands.GetMonthlyReward(mustSucceed);
    expectBothSidesHold(200 - 30 + 5 + 11);
    EXPECT_EQ(awarded.Count(), 3);
    EXPECT_TRUE(commands.IsRequestingSave());

    commands.UpgradeItem(inventory.GetItemInfo("Haste"), mustSucceed);
    // The upgrade costs 50 of the 186 gems.
    expectBothSidesHold(136);
    std::vector<size_t> lootCounts;
    for (const char* id : {"Haste", "Haste2", "Chart", "Chest"})
        commands.UseItem(
            inventory.GetItemInfo(id), [&](const auto& loot) { lootCounts.push_back(loot.value().size()); });
    expectBothSidesHold(143);
    EXPECT_THAT(lootCounts, testing::ElementsAre(0, 0, 0, 1));
    EXPECT_EQ(used.Count(), 4);
    // Haste and Haste2 extend one and the same boost, so their times are added up under a single
    // id.
    EXPECT_EQ(inventory.GetBoostTimeRemainingInSeconds("Haste"), 5 * 3600 - 1);

    // A boost that has run out starts from now, not from its old end.
    MoveClock(TicksPerDay);
    // The server is a separate process that does not see the local clock move, so the same day has
    // to be added to it, or the two would give the new boost different times.
    server.Advance(TicksPerDay);
    inventory.ProcessUpdates(1);
    commands.UseItem(inventory.GetItemInfo("Haste"), {});
    // The three digs below use up exactly this budget, which is why none is left at the end.
    LootManager::Instance().SetRelicsRemaining(3);
    for (int i = 0; i < 3; ++i)
        commands.GetLoot(RuntimeEnums::GetEnum("Ruins"), [](const auto& loot) { EXPECT_FALSE(loot.empty()); });
    expectBothSidesHold(143 + 50);
    EXPECT_EQ(LootManager::Instance().RelicsRemaining(), 0);
}

TEST_F(LiveServerTest, ATutorialSurvivesARestartAndItsRewardIsPaidOnce) {
    TutorialManager& tutorial = TutorialManager::Instance();
    TutorialWatcher watcher;
    const SaveFile saveFile(folder / "game", /*isLegacy=*/false);
    const auto tap = [&] {
        EventManager::Instance().Raise(UserTappedScreenEvent{});
        settle();
    };
    // Clearing the state first makes sure that only what the file holds comes back. The session is
    // loaded before the start event, so the tutorial resumes with the server's record in place.
    const auto restartFromSave = [&] {
        tutorial.ClearState();
        SaveFile::Restore(SaveFile::Parse(SafeFile::Read(saveFile.Path()).value()));
        startSession();
        EventManager::Instance().Raise(GameStartedEvent{});
    };

    EventManager::Instance().Raise(GameStartedEvent{});
    tap();
    // Saved after the first tap, with Intro-2 on show and the reward still to come. Restoring this
    // file twice therefore leads to the reward twice.
    saveFile.Write(SaveFile::Capture());
    restartFromSave();
    tap();
    ASSERT_EQ(host.RewardPopups.size(), 1u);
    EXPECT_THAT(host.RewardPopups[0].Loot, testing::ElementsAre(Loot{LootTypes::Gems, "Gem", 200}));
    expectBothSidesHold(200);

    // The game dies before it has saved again, so the player comes to the reward a second time.
    restartFromSave();
    tap();
    EXPECT_EQ(host.RewardPopups.size(), 1u);
    expectBothSidesHold(200);

    saveFile.Write(SaveFile::Capture());
    restartFromSave();
    EXPECT_FALSE(tutorial.HasFinishedTutorial);
    tap();
    startSession();
    EXPECT_TRUE(tutorial.HasFinishedTutorial);
    // Intro-2 appears three times: once by the first tap and once after each of the two restarts
    // from the early save. Gift-1 follows both of those restarts, but only the first brought a
    // popup and gems.
    EXPECT_THAT(watcher.Shown,
        testing::ElementsAre("Intro-1", "Intro-2", "Intro-2", "Gift-1", "Intro-2", "Gift-1", "StoreTutorialEnd-1"));
}

TEST_F(LiveServerTest, GemsFinishResearchAndFillTheAirship) {
    earnTutorialGems();
    inventory.IncreaseResourceProduction(inventory.GetResourceInfo("Knowledge").Definition, 1);
    upgrades.StartResearching(UpgradeDatabase::Instance().GetDefinitionById("Sawmill1"));
    int64_t price = 0;
    // The game works out the price from the state of the research and returns it through the
    // argument, so the test uses that value and not a fixed number. A price of zero would make the
    // balance check below prove nothing.
    ASSERT_TRUE(upgrades.CanCompleteResearchWithPremiumCurrency(price) && price > 0);
    commands.CompleteResearchWithPremiumCurrency(mustSucceed);
    settle();
    EXPECT_TRUE(upgrades.IsResearched("Sawmill1"));
    expectBothSidesHold(200 - price);

    const auto definition =
        std::make_shared<StructureDefinition>(StructureDefinition::JsonData{.BuildingId = "Airship"});
    const auto airship = std::make_shared<StructureEntity>(StartTime, 0, definition);
    commands.FillAirshipWithPremiumCurrency(7, airship, mustSucceed);
    expectBothSidesHold(193 - price);
    // The airship is filled by moving its creation an hour into the past. Just the 7 gems concern
    // the server, which leaves 193 less the research.
    EXPECT_EQ(airship->CreationTime, StartTime - TicksPerHour);
}

TEST_F(LiveServerTest, ACampaignIsPlayedBankedSpentAndBegunAgain) {
    earnTutorialGems();
    upgrades.ReceiveUpgrade("Scouting1");
    commands.StartCampaignIsland();
    commands.AdvanceToNextIsland({});
    PlayerSessionData record = startSession();
    EXPECT_EQ(std::tie(record.Map, record.HighestMap, record.IsNewIsland), std::tuple(2, 2, true));
    EXPECT_THAT(record.UpgradesState, testing::HasSubstr("Scouting1"));

    CampaignMapInfo island;
    int total = 0;
    int banked = 0;
    commands.AdvanceToIsland(3, {});
    // These callbacks fill local variables that stay at their first values until the queue is
    // settled, so they are read only after the balance check.
    commands.GetCampaignIslandInfo([&](const auto& json) { Json::ReadInto(json, island); });
    commands.FinishCampaignObjectives({2});
    commands.GetCampaignVPResultTotal([&](int points) { total = points; });
    startSession();
    commands.EndCampaignAndBankVP(true, [&](int points) { banked = points; });
    expectBothSidesHold(160);
    // Islands 1 and 2 give 100 + 120 and objective 2 gives 200, which makes 420. Banking with true
    // doubles that to 840 and takes 40 of the 200 gems.
    EXPECT_EQ(std::tie(island.IslandNumber, total, banked), std::tuple(3, 420, 840));

    ASSERT_TRUE(progression.TryLevelUpUpgrade(1) && progression.TryLevelUpUpgrade(1));
    progression.FinalizeUpgrades({});
    expectBothSidesHold(160);
    EXPECT_EQ(Held("VictoryPoints"), 840 - 50 - 75);
    // The first reset is free and the second costs 25 gems, so the balance goes from 160 to 160
    // and then to 135.
    for (const int64_t gemsAfterReset : {160, 135}) {
        progression.SpendLeaderPoint(LeaderStatTypes::Curios);
        progression.FinalizeLeaderPoints({});
        expectBothSidesHold(160);
        EXPECT_EQ(progression.GetLeaderStatInfo().Curios, 1);
        progression.ResetLeaderPoints({});
        expectBothSidesHold(gemsAfterReset);
    }

    commands.StartNewCampaign(1, {});
    record = startSession();
    // A new campaign clears the upgrades and the finished objectives but keeps the highest map, 3.
    EXPECT_EQ(std::tie(record.Map, record.HighestMap, record.UpgradesState, record.CompletedCampaignObjectives),
        std::tuple(1, 3, "", "[]"));
}

TEST_F(LiveServerTest, ReportsAreKept) {
    int version = 0;
    commands.GetLiveServerVersion([&](int live) { version = live; });
    // The earlier steps are sent after the later ones on purpose: neither the funnel nor the
    // finished tutorial may be set back by them.
    commands.LogFunnel(Funnels::Scouted);
    commands.LogFunnel(Funnels::GameStart);
    commands.LogRateGame(2);
    commands.LogTutorialCompleted("StoreTutorialEnd");
    commands.LogTutorialCompleted("Intro");
    commands.LogSessionData("ActiveMins,3,");
    // The apostrophe would end a quoted SQL text early, so the report arrives whole only if the
    // server does not paste it into the statement.
    commands.SendDebugLog("it's odd");

    EXPECT_EQ(startSession().RatedCount, 2);
    EXPECT_EQ(version, 14);
    EXPECT_EQ(RetentionManager::Instance().CurrentFunnel, Funnels::Scouted);
    EXPECT_TRUE(TutorialManager::Instance().HasFinishedTutorial);
    // Reads the file that the server process is using. The session started above has settled the
    // queue, so both reports have been answered by now.
    EXPECT_EQ(Server::Sqlite(database).Run("SELECT group_concat(text, '|') FROM reports"), "ActiveMins,3,|it's odd");
}

TEST_F(LiveServerTest, NothingAcknowledgedIsLostToAKillAndAWaitingRequestGoesOutAfterwards) {
    commands.FinishTutorialWithReward("Gift", 1, {});
    settle();
    // A kill leaves the process no time to write anything out, so the reward survives only if it
    // was stored before its answer was sent.
    server.Kill();
    commands.PurchaseStoreItemWithGems(offer("Pack"), mustSucceed);
    // Returns although the purchase has no answer: with the server down the request is set aside,
    // and the game is told once.
    settle();
    EXPECT_EQ(serverDownCount, 1);

    commands.Disconnect();
    server.Start();
    commands.ResumeWaitingRequests();
    // 200 - 30 shows that the reward was kept and that the waiting purchase went through exactly
    // once.
    expectBothSidesHold(170);
    EXPECT_TRUE(server.Stop());
}

TEST_F(LiveServerTest, HostileClientsAreTurnedAwayAndHoldNobodyUp) {
    const std::string script = Paths::Source("tests/server/hostile_clients.py");
    // The script is given the default burst of the server, so the two agree on the number if the
    // setting changes.
    const int32_t burst = Server::RegistrationBudget::Settings{}.Burst;
    EXPECT_EQ(std::system(Text::Format("/usr/bin/python3 '{0}' {1} {2}", script, server.Host(), burst).c_str()), 0);
    // After the script, an ordinary player must still be served as usual.
    earnTutorialGems();
}

// A database that cannot be opened does not stop the server, which tells each game why instead.
TEST_F(LiveServerTest, ASecondServerOrMissingContentFailsToStart) {
    using Options = Drive::ServerProcess::Options;
    const std::string program = Paths::Build("bin/ostrel-server");
    // The first options reuse the address the fixture's server is listening on. The second name a
    // folder without the game's content.
    for (const Options& options :
        {Options{program, content, database, server.Host()}, Options{program, folder.Path, database}})
        EXPECT_THROW(Drive::ServerProcess{options}, std::runtime_error);
    EXPECT_NO_THROW(Drive::ServerProcess({program, content, folder / "no/such/folder.db"}));
}

} // namespace
