/*
 * Checks how offers in the shop are parsed, paid for and timed, and how the mail catalogue is
 * loaded. The first tests build single offers or records from text and look at what comes out,
 * with no purchase involved. The store fixture then loads a small shop, feeds a player record in
 * through Sync, moves the clock, and collects the yes or no that a purchase hands to its callback.
 * StoreManager and the databases are singletons, so a test loads its own content before relying on
 * it. The mail test runs the database's own loading path, then steps time past a release.
 */
#include "model/economy/items/ConsumableDefinition.h"
#include "model/economy/loot/LootPayload.h"
#include "model/goals/MailDatabase.h"
#include "model/goals/ShopDatabase.h"
#include "model/goals/StoreManager.h"
#include "support/model/GoalsTest.h"

#include <map>

using namespace Model;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Loot gems(int64_t count) {
    return {LootTypes::Gems, "Gem", count};
}

// Builds an offer straight from its JSON fields, without going through the database, so Initialize
// has to be called here before the offer is used.
ShopDefinition offerOf(const ShopDefinition::JsonData& data) {
    ShopDefinition offer(data);
    offer.Initialize();
    return offer;
}

TEST(SessionRecords, AShortOrGarbledTextReadsAsTheDefaults) {
    // The empty field is skipped rather than read as zero, so 9 moves up to second place and 7 to
    // third, and the surplus text is ignored.
    const AdWatchInfo ads = AdWatchInfo::Parse("5,,9,7,extra");
    EXPECT_EQ(ads.LastAdBoostWatchTime, 5);
    EXPECT_EQ(ads.LastAdGemWatchTime, 9);
    EXPECT_EQ(ads.ToString(), "5,9,7");
    // One bad field discards the whole record, even the valid 5 in front of it. The last text
    // fails because 4294967296 is 2^32, one more than 32 unsigned bits can hold.
    for (const char* text : {"", "5,9", "5,x,7", "5,9,4294967296"})
        EXPECT_EQ(AdWatchInfo::Parse(text).ToString(), "0,0,0") << text;

    // The last number is beyond 32 bits too, but here it has to survive the round trip.
    EXPECT_EQ(PurchaseInfo::Parse("1,2,3,40000000000").ToString(), "1,2,3,40000000000");
    EXPECT_EQ(LimitedBundleInfo::Parse("Kit,639000000000000001,2").ToString(), "Kit,639000000000000001,2");
    EXPECT_EQ(LimitedBundleInfo::Parse("Kit,soon,0").ToString(), ",0,0");
    EXPECT_EQ(MonthlyRewardInfo::Parse("3,5,77,41").ToString(), "3,5,77,41");
}

using StoreOffers = ModelTest;

TEST_F(StoreOffers, ContentsComeOutWithTheirGemsFirstAndSummed) {
    struct Case {
        std::string item;
        std::vector<Loot> loot;
    };
    // Already in the payload before the offer adds to it, which shows that the offer's gems go in
    // front of existing loot while its other contents go behind.
    const Loot earlier{LootTypes::Supply, "Wood", 1};
    // Gem entries of the offer itself merge into one line, 500 + 100 = 600. The 7 gems that come
    // out of the Chest loot keep their own line and place. Unknown kinds, unknown consumables and
    // a zero amount add nothing and raise no error.
    for (const Case& c : {Case{"Gems:500,ExtraGems:100", {gems(600), earlier}},
             {"Consumable:Haste2,Loot:Chest,Gems:1,Consumable:Chest:3",
                 {gems(1), earlier, {LootTypes::Boost, "Haste2", 1}, gems(7), {LootTypes::Item, "Chest", 3}}},
             {"", {earlier}}, {"Pony:1,Consumable:Unknown,Gems:0", {earlier}}}) {
        LootPayload payload(1);
        payload.LootList = {earlier};
        offerOf({.Item = c.item}).PutLootInPayload(payload, 0, nullptr);
        EXPECT_EQ(payload.LootList, c.loot) << c.item;
    }
}

TEST_F(StoreOffers, AMalformedEntryFailsTheLoadAndNamesTheOffer) {
    // A known kind with a missing or unreadable part throws, unlike the unknown names above, which
    // are skipped.
    for (const std::string item : {"Gems", "Loot", "Gems:lots", "Consumable:Chest:x"})
        EXPECT_THAT([&] { Reload("Shop", R"([{"Id": "Sack", "Item": ")" + item + "\"}]"); },
            testing::ThrowsMessage<DataError>(testing::HasSubstr("Sack")))
            << item;
}

TEST_F(StoreOffers, ALimitedBundleStartsOnlyWhenEveryConditionIsMet) {
    // A record of an earlier offering of Kit, whose third field is the time from which it may be
    // offered again.
    const auto offeredBefore = [](int64_t resetTime) {
        return std::map<std::string, std::string>{{"Kit", LimitedBundleInfo{"Kit", 1, resetTime}.ToString()}};
    };
    struct Case {
        std::string start;
        ShopDefinition::ConditionCheckPayload player;
        bool isMet;
    };
    // It is noon on a Wednesday, and the bundle lasts 36 hours.
    int row = 0;
    // Day:Tuesday fails by a hair: counted from Tuesday's midnight, 36 hours end exactly at
    // Wednesday noon. An unreadable session count does not block the bundle, but an unknown
    // condition does. With a limit of 2, one purchase still passes and two do not. An earlier
    // offering blocks while its reset time is 0 or still ahead; once that time is reached, even
    // two purchases no longer count.
    for (const Case& c : {Case{"", {}, true}, {"Sessions:5", {.SessionCount = 4}, false},
             {"Sessions:5", {.SessionCount = 5}, true}, {"Sessions:x", {}, true}, {"Weather:Fine", {}, false},
             {"BoughtId:Sack", {.PurchaseMap = {{"Sack", 0}}}, false},
             {"BoughtId:Sack", {.PurchaseMap = {{"Sack", 1}}}, true}, {"Day:Wednesday", {}, true},
             {"Day:Tuesday", {}, false}, {"Day:Wednesday,Sessions:5", {}, false},
             {"Sessions:0", {.PurchaseMap = {{"Kit", 1}}}, true}, {"Sessions:0", {.PurchaseMap = {{"Kit", 2}}}, false},
             {"Sessions:0", {.LimitedBundleMap = offeredBefore(0)}, false},
             {"Sessions:0", {.LimitedBundleMap = offeredBefore(StartTime + 1)}, false},
             {"Sessions:0", {.PurchaseMap = {{"Kit", 2}}, .LimitedBundleMap = offeredBefore(StartTime)}, true}}) {
        const ShopDefinition kit = offerOf({.Id = "Kit", .Limit = 2, .Start = c.start, .TimeLimit = 36});
        EXPECT_EQ(kit.IsLimitedBundleConditionMet(c.player), c.isMet) << "row " << row++ << ": " << c.start;
    }
}

TEST_F(StoreOffers, ADayConditionStartsAtThatDaysLatestMidnight) {
    const int64_t today = Ticks::StartOfDay(StartTime);
    // From Wednesday, Monday lies two days back and Thursday six, since this week's has not come
    // yet. Lower-case "friday" is not matched as Friday, five days back, but lands on Sunday,
    // three days back. Without a day the start is the present moment.
    for (const auto& [start, time] : {std::pair{"Day:Wednesday", today},
             {"Sessions:1,Day:Monday", today - 2 * TicksPerDay}, {"Day:Thursday", today - 6 * TicksPerDay},
             {"Day:friday", today - 3 * TicksPerDay}, {"Sessions:1", StartTime}})
        EXPECT_EQ(offerOf({.Start = start}).GetLimitedBundleStartTime(), time) << start;
}

class Store : public GoalsTest {
protected:
    Store() {
        // Kit stands before Cash in the text but has the higher Order, so a list in file order
        // would show up as wrong. Retired and Kit leave out Active.
        Reload("Shop", R"([
            {"Id": "Haste", "Active": true, "CostType": "Gems", "Cost": 30},
            {"Id": "Retired", "CostType": "Gems"},
            {"Id": "FreeGems", "Active": true, "CostType": "AdGems"},
            {"Id": "FreeBoost", "Active": true, "CostType": "AdBoosts"},
            {"Id": "Odd", "Active": true, "CostType": "Ad"},
            {"Id": "Kit", "Order": 2, "CategoryType": "LimitedBundles", "CostType": "Gems", "TimeLimit": 24},
            {"Id": "Cash", "Order": 1, "Active": true, "CategoryType": "LimitedBundles", "CostType": "Sku"}])");
    }

    // The answer is appended when the callback runs. For a gem offer that is after the server's
    // reply, for a refusal at once.
    void buy(std::string_view id) {
        store.TryPurchaseStoreItem(
            ShopDatabase::Instance().GetDefinitionById(id), [this](bool isBought) { answers.push_back(isBought); });
    }

    // Whether each kind of video may play, as the purchase finds it, and what the offer's own countdown says.
    std::vector<bool> adsPlayable() {
        std::vector<bool> playable;
        for (const char* id : {"FreeBoost", "FreeGems"}) {
            // Asking does not restart a cooldown, so a test may call this repeatedly without
            // disturbing the times it measures. The answer must arrive during the call, as back()
            // needs an entry.
            buy(id);
            playable.push_back(answers.back());
            const int64_t left = store.AdCooldownLeft(*ShopDatabase::Instance().GetDefinitionById(id));
            EXPECT_EQ(left == 0, playable.back()) << id << " waits " << left;
        }
        answers.clear();
        return playable;
    }

    StoreManager& store = StoreManager::Instance();
    std::vector<bool> answers;
};

TEST_F(Store, OnlyAnActiveAffordableGemOfferReachesTheServer) {
    // One gem short of Haste's price of 30. The other three fail for reasons of their own: not
    // active, or a cost type that this purchase does not take.
    Sync({.GemCount = 29});
    for (const char* id : {"Haste", "Retired", "Odd", "Cash"})
        buy(id);
    // Emptying the list here lets the later check see the answer of the second attempt alone.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false, false, false, false));
    EXPECT_THAT(server->Waiting, IsEmpty());

    Sync({.GemCount = 30});
    buy("Haste");
    Grant("PurchaseStoreItemWithGems", {{LootTypes::Boost, "Haste", 1}});
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Held("Gem"), 0);
}

TEST_F(Store, EachKindOfAdWaitsOutItsOwnCooldownFromTheRecord) {
    // The gem video was watched a minute before the boost video. After 30 minutes the boost is
    // free, and 29 minutes later the gem video, 60 minutes after its own stamp.
    const AdWatchInfo watched{.LastAdBoostWatchTime = StartTime, .LastAdGemWatchTime = StartTime - TicksPerMinute};
    Sync({.AdWatchInfo = watched.ToString()});
    MoveClock(30 * TicksPerMinute - 1);
    EXPECT_THAT(adsPlayable(), ElementsAre(false, false));
    MoveClock(1);
    EXPECT_THAT(adsPlayable(), ElementsAre(true, false));
    MoveClock(29 * TicksPerMinute);
    EXPECT_THAT(adsPlayable(), ElementsAre(true, true));
}

TEST_F(Store, AWatchStampedByAClockThatRanAheadCountsFromWhenItIsSeen) {
    // Taken literally, these stamps would block the videos for a year. Instead the waits of 30 and
    // 60 minutes run from the moment the record is seen.
    const int64_t yearAhead = StartTime + 364 * TicksPerDay;
    Sync({.AdWatchInfo = AdWatchInfo{.LastAdBoostWatchTime = yearAhead, .LastAdGemWatchTime = yearAhead}.ToString()});
    EXPECT_THAT(adsPlayable(), ElementsAre(false, false));
    MoveClock(30 * TicksPerMinute);
    EXPECT_THAT(adsPlayable(), ElementsAre(true, false));
    MoveClock(30 * TicksPerMinute);
    EXPECT_THAT(adsPlayable(), ElementsAre(true, true));
}

TEST_F(Store, ALimitedBundleComesFromTheRecordAndRunsOut) {
    EXPECT_EQ(ShopDatabase::Instance().GetAllLimitedBundleDefinitions().at(0)->Id, "Cash");
    const auto offer = [&](const char* id) {
        Sync({.HasNewLimitedBundle = true, .CurrentLimitedBundle = LimitedBundleInfo{id, StartTime}.ToString()});
    };
    // Cash gives no TimeLimit and Unknown is not in the shop. Either way the bundle is dropped and
    // counts as seen, so nothing is left to announce.
    for (const char* id : {"Cash", "Unknown"}) {
        offer(id);
        EXPECT_FALSE(store.CurrentLimitedBundleInfo || store.HasNewLimitedBundle || !store.SeenLimitedBundle) << id;
    }

    offer("Kit");
    EXPECT_TRUE(store.HasNewLimitedBundle && !store.SeenLimitedBundle);
    NewIsland(1);
    // Kit runs for 24 hours, so it is still there one second before the end and gone on the last
    // second.
    Play(24 * 60 * 60 - 1);
    EXPECT_TRUE(store.CurrentLimitedBundleInfo);
    Play(1);
    EXPECT_FALSE(store.CurrentLimitedBundleInfo);
}

using Mail = ModelTest;

TEST_F(Mail, TheCatalogueIsReadSortedAndReleasedByTime) {
    // The rows are out of order on purpose, and the start times mix a bare date, an offset and
    // UTC.
    host.Files["Mail"] = R"([
        {"MailId": 3, "Type": "Poll", "MailData": "q8,Yes", "StartTime": "2026-02-01"},
        {"MailId": 2, "Type": "Poll", "MailData": "q7,Yes,,No", "StartTime": "2026-01-14T14:00+01:00", "Repeat": true},
        {"MailId": 0, "Type": "Scroll", "Rules": "NewPlayer", "Header": "Hello", "Attachments": "Gems:5,,Loot:Chest"},
        {"MailId": 1, "Type": "Event", "MailData": "e1,1,Gems:50,2,Consumable:Chest,3", "Repeat": true,
         "StartTime": "2026-01-14T12:00Z"}])";
    MailDatabase& database = MailDatabase::Instance();
    std::vector<Kivo::LoadDataPayload> files;
    database.AddLoadDataPayloadsToList(files);
    Client::LoadConfigAssets(files);

    const auto& mails = database.GetMailDefinitionList();
    ASSERT_EQ(mails.size(), 4u);
    EXPECT_EQ(mails[0]->TypeEnum, MailDefinition::MailTypes::Message);
    EXPECT_EQ(mails[0]->RuleEnum, MailDefinition::Rules::NewPlayer);
    EXPECT_EQ(mails[0]->HeaderLocId, "Mail Header Hello");
    // The empty entry between the two commas is skipped.
    EXPECT_EQ(mails[0]->Attachments.size(), 2u);
    EXPECT_EQ(mails[1]->EventId, "e1");
    // After the event's id come pairs of a number and a reward; the trailing 3 has no reward and
    // is dropped.
    ASSERT_EQ(mails[1]->EventRewards.size(), 2u);
    EXPECT_EQ(mails[1]->EventRewards[1].first, 2);
    EXPECT_EQ(mails[1]->EventRewards[1].second.Consumable->Id, "Chest");
    // Options carry the poll's id as a prefix. A poll with a single option, like mail 3, ends up
    // with none.
    EXPECT_THAT(mails[2]->PollOptions, ElementsAre("q7-Yes", "q7-No"));
    EXPECT_THAT(mails[3]->PollOptions, IsEmpty());
    EXPECT_THAT(database.GetRepeatMailDefinitionList(), ElementsAre(mails[1], mails[2]));

    // Mail 1 starts at noon, which is StartTime. Mail 2 starts at 14:00+01:00, or 13:00 UTC, so it
    // is released exactly one hour later and not a tick sooner.
    EXPECT_EQ(database.LastMailId, 1);
    database.UpdateLastMailId(StartTime + TicksPerHour - 1);
    EXPECT_EQ(database.LastMailId, 1);
    database.UpdateLastMailId(StartTime + TicksPerHour);
    EXPECT_EQ(database.LastMailId, 2);

    EXPECT_THROW(database.ProcessData(R"([{"MailId": 0, "StartTime": "tomorrow"}])"), DataError);
}

} // namespace
