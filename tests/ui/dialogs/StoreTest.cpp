/*
 * Plays the store, its upsell, its limited bundle and the inbox as a player would, by tapping
 * named scene objects and reading the texts they show. The fixture starts a sandboxed game with a
 * known gem balance, and the tests compare the screen with the client's holdings and with the
 * commands counted on the wire. Replies can be replaced, edited or repeated ahead of a purchase,
 * and a restart shows which totals were kept. Moving the clock drives the video cooldowns and the
 * bundle's countdown. Order matters: baselines, wire changes and record edits come before the taps
 * that they concern.
 */
#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/DeviceClock.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "core/util/Ticks.h"
#include "engine/canvas/Inspector.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ConsumableDefinition.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/LootPayload.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/ShopDatabase.h"
#include "model/goals/StoreManager.h"
#include "net/commands/PlayerSessionData.h"
#include "support/game/Sandbox.h"
#include "ui/dialogs/inbox/InboxMessageDialog.h"
#include "ui/dialogs/inbox/InboxMessageItem.h"
#include "ui/dialogs/store/StoreItem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/widgets/TimeTexts.h"

#include <gmock/gmock.h>

#include <limits>

namespace Game {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so gems spent or videos watched in one test do
// not carry over through this object.
class Store : public testing::Test {
protected:
    // The expected balances below are written as this amount minus prices or plus rewards, so it
    // has to cover the purchases that are meant to succeed.
    static constexpr int64_t Purse = 500;

    Store() {
        // The sandbox member is constructed before this body runs, so there is already a record to
        // edit.
        game.EditRecord([](PlayerSessionData& record) { record.GemCount = Purse; });
    }

    static Def<ShopDefinition> offer(std::string_view id) { return ShopDatabase::Instance().GetDefinitionById(id); }

    // An item that the inventory does not know counts as 0, so a count taken before a first
    // purchase can be compared with one taken after it.
    static int64_t owned(std::string_view itemId) {
        const auto item = Client::Instance().Inventory.GetItemInfo(itemId);
        return item ? item->Value : 0;
    }

    // The ids of the offers or the loot that show inside an object.
    static std::vector<std::string> listed(std::string_view within, const std::string& prefix) {
        std::vector<std::string> ids;
        // With no such object the result is an empty list instead of a crash, and an ElementsAre
        // check then fails with a readable message. With the prefix "StoreItem: ", an object named
        // "StoreItem: TapBoost" is listed as "TapBoost".
        const SceneObject* parent = Inspector::Find(within);
        for (const InspectedObject& each : Inspector::VisibleObjects())
            if (parent && each.Object->IsWithin(*parent) && each.Object->Name.starts_with(prefix))
                ids.push_back(each.Object->Name.substr(prefix.size()));
        // The ids keep the order in which the inspector gives the objects, and ElementsAre
        // compares that order as well as the names.
        return ids;
    }

    // The tab exists to be tapped once the store is open, so this starts from a screen where the
    // store button can be reached.
    void openTab(const char* tab) {
        game.Driver.Tap("StoreButton");
        game.Driver.Tap(tab);
    }

    // The starter bundle goes on sale in a player's fifth session, and announces itself.
    void earnLimitedBundle() {
        // Stops restarting as soon as the bundle is there, so at most five restarts are made. If
        // it never appears, the wait below is what reports it.
        for (int session = 0; session < 5 && !StoreManager::Instance().CurrentLimitedBundleInfo; ++session)
            game.Restart();
        game.Driver.Wait("LimitedTimeOfferDialog");
    }

    Sandbox game;
};

TEST_F(Store, ANeighbourWithTheSamePictureIsALargerPackAndBothAreChargedAsShown) {
    // Taken before the purchases, because the final check is on the gain and the player may
    // already own some.
    const int64_t before = owned("TapBoost2");
    openTab("BoostsTab");
    // The larger pack, TapBoostPack, has no entry of its own here. It is sold through the second
    // button of TapBoost.
    EXPECT_THAT(listed("BoostsArea/Row1", "StoreItem: "), ElementsAre("ProductionBoost", "ResearchBoost", "TapBoost"));

    int64_t spent = 0;
    for (const std::string button : {"SingleCostButton", "MultiCostButton"}) {
        // The price is read from the button before the tap, so the balance is checked against what
        // the player was shown and not against the definition. Prices of 20 and 90, for example,
        // would have to leave 500 - 110 = 390.
        spent += std::stoi(Sandbox::TextOf("StoreItem: TapBoost/" + button + "Text"));
        game.Driver.Tap("StoreItem: TapBoost/" + button);
        // Both buttons award the same item, so the popup lists one id either way. The difference
        // in amount shows up in the count at the end.
        EXPECT_THAT(listed("LootResultsDialog", "Loot: "), ElementsAre("TapBoost2"));
        game.Driver.Tap("LootResultsDialog/OkayButton");
    }
    EXPECT_EQ(Sandbox::TextOf("GemsResourceWidget/Amount"), std::to_string(Purse - spent));

    // The totals are checked again after a restart, which shows that they outlast the running
    // session.
    game.Restart();
    EXPECT_EQ(Sandbox::Held("Gem"), Purse - spent);
    // The single button adds 1 and the pack adds its own amount: with 2 owned before and a pack of
    // 5, the result is 2 + 1 + 5 = 8.
    EXPECT_EQ(owned("TapBoost2"), before + 1 + offer("TapBoostPack")->Items.front().Amount);
}

TEST_F(Store, ThePopupShowsWhatTheServerAwardedAndNotWhatTheOfferLists) {
    LootPayload award;
    // The award names an item that Chest1's popup would not otherwise be expected to show, so the
    // check below can tell the reply's loot from the offer's.
    award.LootList = {{LootTypes::Boost, "ScoutBoost2", 3}};
    // Has to be in place before the tap, since it decides how the purchase command is answered.
    game.Wire.Replace("PurchaseStoreItemWithGems", NetLink::CommandResults::Success,
        NetLink::BinaryPayload().WriteString(Json::Write(award)));
    openTab("BoostsTab");
    game.Driver.Tap("StoreItem: Chest1/SingleCostButton");
    EXPECT_THAT(listed("LootResultsDialog", "Loot: "), ElementsAre("ScoutBoost2"));
}

TEST_F(Store, AnAnswerToAPurchaseThatCannotBeReadChangesNothingAndTheServerHasTheLastWord) {
    using NetLink::Bytes;
    // Builds a whole reply: the result code as one char16_t, followed by the text. The code says
    // success in each case, so the text is what makes the reply unreadable.
    const auto success = [](const std::string& text) {
        return NetLink::BinaryPayload().WriteChar(char16_t(NetLink::CommandResults::Success)).WriteString(text);
    };
    // Overwrites the 32-bit count that follows the two bytes of the result code, which are bytes 2
    // to 5 of the reply. The text itself stays as it was, so the count no longer matches it.
    const auto withCount = [](int32_t count) {
        // The count is captured by value because the returned function is called after withCount
        // has returned.
        return [count](Bytes reply) {
            const Bytes counted = NetLink::ToLittleEndian(count);
            std::copy(counted.begin(), counted.end(), reply.begin() + 2);
            return reply;
        };
    };
    // One way to damage a reply, with the name that a failure is reported under.
    struct Spoil {
        const char* name;
        std::function<Bytes(Bytes)> edit; // None repeats the reply before.
    };
    // The order matters for the last entry, which repeats the reply before it and so needs an
    // earlier purchase. The edits hold references to the success lambda above, which lives until
    // the test ends.
    const std::vector<Spoil> spoils{
        {"broken JSON", [&](Bytes) { return success(R"({"LootList":[)").GetFinalizedBytes(); }},
        {"cut in half", [](Bytes reply) { return reply.resize(reply.size() / 2), reply; }},
        {"a count of 2^31 - 1", withCount(std::numeric_limits<int32_t>::max())},
        {"a count of -5", withCount(-5)},
        {"12 MB", [&](Bytes) { return success(std::string(12'000'000, '[')).GetFinalizedBytes(); }},
        {"the reply before", nullptr},
    };
    const Def<ShopDefinition> chest = offer("Chest1");
    const int64_t inChest = chest->Items.front().Amount;
    const std::string chestId = chest->Items.front().Consumable->Id;
    // Unlike the counts taken inside the loop, this one is fixed at the start, because the totals
    // after each restart are worked out from it.
    const int64_t chests = owned(chestId);
    int bought = 0;
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.name);
        // Taken anew each round, since the restart at the end of the round before has brought in
        // the purchases made so far.
        const int64_t gems = Sandbox::Held("Gem");
        const int64_t held = owned(chestId);
        // The wire is prepared before the purchase is sent. An empty function converts to false
        // and selects the repeat.
        spoil.edit ? game.Wire.Edit("PurchaseStoreItemWithGems", spoil.edit)
                   : game.Wire.Repeat("PurchaseStoreItemWithGems");
        openTab("BoostsTab");
        // Read after the tab is opened and just before the purchase, so that a save made on the
        // way here is not blamed on the reply.
        const std::string saved = SafeFile::Read(game.Folder / "ss/data.qmd").value_or("");
        game.Driver.Tap("StoreItem: Chest1/SingleCostButton");
        // Counts the purchase although the client could not read its answer, because the server
        // has carried it out and the totals below include it.
        ++bought;
        game.Driver.Wait("GenericDialog/ConfirmButton");
        EXPECT_EQ(Sandbox::TextOf("GenericDialog/Title"), "Garbled Answer");
        EXPECT_FALSE(Sandbox::IsShown("LootResultsDialog"));
        EXPECT_EQ(Sandbox::Held("Gem"), gems);
        EXPECT_EQ(owned(chestId), held);
        // Gives the game a few frames in which it could write a save, so that the comparison does
        // not pass merely by looking too early.
        game.Driver.Frames(3);
        EXPECT_EQ(SafeFile::Read(game.Folder / "ss/data.qmd").value_or(""), saved) << "nothing to save";

        // The server carried out every purchase, and the next start shows it.
        game.Driver.Tap("GenericDialog/ConfirmButton");
        // Confirming starts the game again, and Main::Instance can be null while that happens,
        // hence the test of the pointer first. The ASSERT ends the test here if the game does not
        // come back, since the remaining checks need it running.
        ASSERT_TRUE(game.Driver.RunUntil([] { return Main::Instance && Main::Instance->IsPlaying; }));
        game.ReturnToHud();
        // The purchases add up over the rounds: with a chest at 30 gems, the third round has to
        // show 500 - 3 * 30 = 410.
        EXPECT_EQ(Sandbox::Held("Gem"), Purse - bought * chest->Cost);
        EXPECT_EQ(owned(chestId), chests + bought * inChest);
    }
}

TEST_F(Store, AFullStackIsNotBoughtIntoAndTheBuyerIsToldWhy) {
    const Def<ShopDefinition> chest = offer("Chest1");
    const Def<ConsumableDefinition> item = chest->Items.front().Consumable;
    // Fills the stack to the 9,999 that the message below names as the limit, so that even one
    // more would be too many.
    game.EditRecord([&](PlayerSessionData& record) {
        record.ItemMap = Json::Write(std::map<std::string, int>{{item->Id, 9'999}});
    });
    openTab("BoostsTab");
    game.Driver.Tap("StoreItem: Chest1/SingleCostButton");
    EXPECT_EQ(
        Sandbox::TextOf("GenericDialog/ContentText"), Localize("Error - Item At Limit", item->LocalizedName(), "9999"));
    // The purchase is refused before a command goes out, which is why neither the gems nor the
    // stack have changed.
    EXPECT_EQ(game.Wire.TimesSent("PurchaseStoreItemWithGems"), 0);
    EXPECT_EQ(Sandbox::Held("Gem"), Purse);
    EXPECT_EQ(owned(item->Id), 9'999);
}

TEST_F(Store, TooFewGemsSendNothingButTheItemCanStillBeLookedAt) {
    // One gem short is the closest balance that must still be refused.
    Sandbox::Hold("Gem", offer("Chest3")->Cost - 1);
    openTab("BoostsTab");
    game.Driver.Tap("StoreItem: Chest3/SingleCostButton");
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"), Localize("Error - Not Enough Gems"));
    EXPECT_EQ(game.Wire.TimesSent("PurchaseStoreItemWithGems"), 0);
    game.Driver.Tap("GenericDialog/ConfirmButton");

    // This taps the offer itself and not its price button, which opens the description without
    // needing the gems.
    game.Driver.Tap("StoreItem: Chest3");
    EXPECT_TRUE(Sandbox::IsShown("ItemInfoDialog"));
}

TEST_F(Store, AVideoPaysOnlyWhenWatchedToTheEndAndThenCoolsDown) {
    const char *button = "StoreItem: FreeGems/SingleCostButton", *caption = "StoreItem: FreeGems/SingleCostButtonText";
    game.Driver.Tap("StoreButton");
    game.Driver.Tap(button);
    game.Driver.Wait("PlaceholderVideoScreen");
    EXPECT_EQ(Sandbox::TextOf(caption), Localize("Button Video Playing"));
    // Leaves the video before its end. The second that follows lets the result arrive before the
    // balance is read.
    game.Driver.Back();
    game.Driver.Advance(1);
    EXPECT_EQ(Sandbox::Held("Gem"), Purse);
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"), Localize("Error - Video Closed Early"));
    game.Driver.Tap("GenericDialog/ConfirmButton");

    // The early exit started no cooldown, so the same button works at once. Nothing interrupts the
    // video this time, and waiting for the loot lets it run to its end.
    game.Driver.Tap(button);
    game.Driver.Wait("LootResultsDialog");
    game.Driver.Tap("LootResultsDialog/OkayButton");
    EXPECT_EQ(Sandbox::Held("Gem"), Purse + offer("FreeGems")->Items.front().Amount);
    // The driver throws when it cannot tap an object, so the exception is how a button that is
    // cooling down shows itself.
    EXPECT_THROW(game.Driver.Tap(button), std::runtime_error);

    // The setting is in minutes and Advance takes seconds. About 90 seconds are left, which the
    // caption rounds up to "2m", and the next step of 91 seconds goes just past the end.
    game.Driver.Advance(Client::Instance().CurrentAppVariables->AdGemCooldown * 60 - 90);
    EXPECT_EQ(Sandbox::TextOf(caption), Localize("Shop WatchAd Available Time", "2m"));
    game.Driver.Advance(91);
    EXPECT_EQ(Sandbox::TextOf(caption), Localize("Shop WatchAd"));
}

TEST_F(Store, AVideoHoldsBackEveryOfferOfItsKindWhereverItIsListedAndSaysForHowLong) {
    const std::string freeGems = "StoreItem: FreeGems/SingleCostButton",
                      freeBoost = "StoreItem: FreeBoost/SingleCostButton";
    // Works out the text at the moment of the call, because the time left shrinks while the test
    // runs. The manager answers in ticks and the formatter takes seconds.
    const auto waitText = [] {
        const int64_t left = StoreManager::Instance().AdCooldownLeft(*offer("FreeGems"));
        return Localize("Shop WatchAd Available Time", TimeTexts::Short(left / TicksPerSecond));
    };
    openTab("GemsTab");
    // This offer sits on another tab but is paid for with the same kind of video, so watching it
    // has to hold back FreeGems as well.
    game.Driver.Tap("StoreItem: GemPouch/SingleCostButton");
    game.Driver.Wait("LootResultsDialog");
    game.Driver.Tap("LootResultsDialog/OkayButton");
    game.Driver.Tap("FreebieTab");
    EXPECT_EQ(Sandbox::TextOf(freeGems + "Text"), waitText());
    EXPECT_THROW(game.Driver.Tap(freeGems), std::runtime_error);
    EXPECT_EQ(Sandbox::TextOf(freeBoost + "Text"), Localize("Shop WatchAd")) << "a video of another kind";

    // The button refuses taps during the cooldown, so the purchase is called directly to reach the
    // message that states the wait.
    Inspector::Find("StoreItem: FreeGems")->Get<StoreItem>()->Purchase(false);
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"),
        Localize("Error - Video Not Ready",
            TimeTexts::Short(StoreManager::Instance().AdCooldownLeft(*offer("FreeGems")) / TicksPerSecond)));
    game.Driver.Tap("GenericDialog/ConfirmButton");

    game.ReturnToHud();
    // The upsell builds its own entry for GemPouch outside the store, and its caption has to
    // follow the same cooldown.
    UIManager::Instance->ShowPremiumCurrencyUpsell();
    game.Driver.Frames(2);
    EXPECT_EQ(Sandbox::TextOf("UpsellDialog/StoreItem: GemPouch/SingleCostButtonText"), waitText());
}

TEST_F(Store, AVideoCooldownReadsInWholeSecondsThenInMinutesAndHoursRoundedUp) {
    StoreManager& store = StoreManager::Instance();
    const AppVariablesDefinition& settings = *Client::Instance().CurrentAppVariables;
    struct Case {
        const char* offer;
        int64_t left;
        std::string shown;
    };
    game.Driver.Tap("StoreButton");
    // At ten million ticks a second, 599,000,000 ticks are 59.9 seconds and read as 59. Exactly a
    // minute, 600,000,000, already reads as 2 minutes, as do 61 seconds. The last case leaves the
    // full boost cooldown and covers the hours.
    for (const Case& c : {Case{"FreeGems", 599'000'000, Localize("Format Time Small Seconds", 59)},
             {"FreeGems", 600'000'000, Localize("Format Time Small Minutes", 2)},
             {"FreeGems", 610'000'000, Localize("Format Time Small Minutes", 2)},
             {"FreeBoost", settings.AdBoostCooldown * TicksPerMinute, Localize("Format Time Small Hours", 2)}}) {
        // The two kinds of video have separate cooldowns and separate watch times, so the same
        // choice is made again when the time is stored.
        const bool isForGems = offer(c.offer)->CostTypeEnum == CostTypes::AdGems;
        const int64_t cooldown = (isForGems ? settings.AdGemCooldown : settings.AdBoostCooldown) * TicksPerMinute;
        // Solves watched + cooldown - now = left for the watch time. With a cooldown of 10 minutes
        // and 1 minute left, the video was watched 9 minutes ago.
        const int64_t watched = Client::Instance().CurrentTicks + c.left - cooldown;
        isForGems ? store.SetLastAdGemWatchTime(watched) : store.SetLastAdBoostWatchTime(watched);
        // Refreshes the caption directly instead of running frames, which could let time pass and
        // move the remainder off the exact boundary.
        Inspector::Find(std::string("StoreItem: ") + c.offer)->Get<StoreItem>()->UpdateAdTimers();
        EXPECT_EQ(Sandbox::TextOf(std::string("StoreItem: ") + c.offer + "/SingleCostButtonText"),
            Localize("Shop WatchAd Available Time", c.shown))
            << c.offer << " with " << c.left << " ticks left";
    }
}

TEST_F(Store, AVideoWatchedWhileTheClockRanAheadCoolsDownFromWhenTheClockIsBack) {
    const char *button = "StoreItem: FreeGems/SingleCostButton", *caption = "StoreItem: FreeGems/SingleCostButtonText";
    // 31,536,000 seconds, kept in 64 bits because it is multiplied by the ticks in a second
    // further down.
    constexpr int64_t YearInSeconds = 365 * 24 * 3600;
    const int64_t cooldown = Client::Instance().CurrentAppVariables->AdGemCooldown * 60;
    // The game's own clock waits out the time that it has already handed out, so the store is opened afresh to look
    // at the button again.
    const auto reopen = [&] {
        game.ReturnToHud();
        game.Driver.Tap("StoreButton");
    };
    game.Driver.Advance(YearInSeconds);
    reopen();
    game.Driver.Tap(button);
    game.Driver.Wait("LootResultsDialog");
    // A baseline, so that the last check waits for a further claim and is not satisfied by this
    // one.
    const int claims = game.Wire.TimesSent("GetAdLoot");

    // Turns back the device's clock alone. The watch time already stored now lies about a year
    // ahead of it.
    DeviceClock::Advance(-YearInSeconds * TicksPerSecond);
    reopen();
    // The caption has to show one full cooldown, not a year and a cooldown, which is what plain
    // subtraction from the stored time would give.
    EXPECT_EQ(Sandbox::TextOf(caption), Localize("Shop WatchAd Available Time", TimeTexts::Short(cooldown)));
    EXPECT_THROW(game.Driver.Tap(button), std::runtime_error);
    game.Driver.Advance(static_cast<double>(cooldown));
    reopen();
    EXPECT_EQ(Sandbox::TextOf(caption), Localize("Shop WatchAd"));
    game.Driver.Tap(button);
    EXPECT_TRUE(game.Driver.RunUntil([&] { return game.Wire.TimesSent("GetAdLoot") > claims; }));
}

TEST_F(Store, AVideoFromTheUpsellIsClaimedOnceWithOrWithoutTheStoreBehindIt) {
    int claims = 0;
    // The first round runs with no store open. The last line of the loop opens it, so the second
    // round has the store behind the upsell.
    for (const std::string id : {"GemPouch", "GemSack"}) {
        UIManager::Instance->ShowPremiumCurrencyUpsell();
        game.Driver.Tap("UpsellDialog/StoreItem: " + id + "/SingleCostButton");
        game.Driver.Wait("LootResultsDialog");
        game.Driver.Tap("LootResultsDialog/OkayButton");
        // The expected total rises by one a round, to 1 and then 2, so a claim sent by both the
        // upsell and the store would be noticed.
        EXPECT_EQ(game.Wire.TimesSent("GetAdLoot"), ++claims);
        EXPECT_FALSE(Sandbox::IsShown("UpsellDialog"));
        EXPECT_FALSE(Sandbox::IsShown("WaitingForServerSpinner"));
        UIManager::Instance->ShowShopMenu();
    }
}

TEST_F(Store, AVideoThatFailsInTheBackgroundIsNewsOnlyInsideTheStore) {
    // Raised with the store closed, where the player asked for no video and should not be
    // interrupted. The same event is raised again once the store is open.
    EventManager::Instance().Raise(StoreAdFailedToLoadEvent{});
    EXPECT_FALSE(Sandbox::IsShown("GenericDialog"));
    game.Driver.Tap("StoreButton");
    EventManager::Instance().Raise(StoreAdFailedToLoadEvent{});
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"), Localize("Error - Ad View Issue"));
}

// A video that fails ends, as the ad service tells it, in a failure and then an end without a reward.
TEST_F(Store, AVideoThatCouldNotPlayIsNotSaidToHaveBeenClosedEarly) {
    game.Driver.Tap("StoreButton");
    EventManager::Instance().Raise(StoreAdFailedToLoadEvent{});
    // The end without a reward comes second and must not replace the failure message with the one
    // for a video closed early.
    EventManager::Instance().Raise(StoreAdCompletedEvent{.Definition = offer("FreeGems"), .GotReward = false});
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"), Localize("Error - Ad View Issue"));
    EXPECT_EQ(game.Wire.TimesSent("GetAdLoot"), 0);
}

TEST_F(Store, TheUpsellForAnItemListsItsOffersAndStaysOpenUntilOneIsBought) {
    // Exactly the price of the single item, so the pack beside it is too dear and the two taps
    // below end differently.
    Sandbox::Hold("Gem", offer("MapReveal")->Cost);
    UIManager::Instance->ShowUpsellDialogForItem(
        CategoryTypes::Boosts, ItemDatabase::Instance().GetDefinitionById("MapReveal2"));
    EXPECT_THAT(listed("UpsellDialog", "StoreItem: "), ElementsAre("MapReveal", "MapRevealPack"));

    // This purchase is refused with a message. The next tap but one works only if the upsell is
    // still open behind it.
    game.Driver.Tap("StoreItem: MapRevealPack/SingleCostButton");
    game.Driver.Tap("GenericDialog/ConfirmButton");
    game.Driver.Tap("StoreItem: MapReveal/SingleCostButton");
    EXPECT_FALSE(Sandbox::IsShown("UpsellDialog"));
    EXPECT_THAT(listed("LootResultsDialog", "Loot: "), ElementsAre("MapReveal2"));
}

TEST_F(Store, ALimitedBundleBoughtFromItsAnnouncementLeavesTheStore) {
    earnLimitedBundle();
    EXPECT_TRUE(Sandbox::IsShown("NewStoreItemAvailableBadge"));
    game.Driver.Tap("LimitedTimeOfferDialog/SingleCostButton");
    game.Driver.Tap("LootResultsDialog/OkayButton");
    EXPECT_EQ(Sandbox::Held("Gem"), Purse - offer("StarterBundle")->Cost);
    EXPECT_FALSE(Sandbox::IsShown("NewStoreItemAvailableBadge"));

    game.Driver.Tap("StoreButton");
    // The store opens on the free offers, not on the bundles, so the tab has to be tapped before
    // the bundle's absence means something.
    EXPECT_TRUE(Sandbox::IsShown("FreebieArea"));
    game.Driver.Tap("BundlesTab");
    EXPECT_FALSE(Sandbox::IsShown("LimitedBundlesArea"));
}

TEST_F(Store, ALimitedBundleCountsDownInWholeHoursAndDoesNotComeBackWithItsTab) {
    earnLimitedBundle();
    game.Driver.Tap("LimitedTimeOfferDialog/CloseButton");
    game.Driver.Tap("StoreButton");
    // Opening the store is enough to mark the bundle as seen, without tapping it.
    EXPECT_TRUE(StoreManager::Instance().SeenLimitedBundle);

    // Leaves 25 hours and 30 minutes, less the moments already played, hence the 25:29 below. The
    // hours run past 24 and are not turned into a day.
    game.Driver.Advance((offer("StarterBundle")->TimeLimitInHours - 25.5) * 3600);
    EXPECT_THAT(Sandbox::TextOf("StoreItem: StarterBundle/DealTimerText"), testing::HasSubstr("25:29:"));
    game.Driver.Advance(26 * 3600);
    // Leaving the tab and returning shows its contents again, which must not bring back the area
    // of an expired bundle.
    game.Driver.Tap("GemsTab");
    game.Driver.Tap("BundlesTab");
    EXPECT_FALSE(Sandbox::IsShown("LimitedBundlesArea"));
    EXPECT_TRUE(Sandbox::IsShown("BundlesArea"));
}

// Uses a sandbox of its own and not the store fixture, since no gems are needed.
TEST(Inbox, ARowShowsItsStatusAndOpensTheMessage) {
    Sandbox game;
    UIManager& ui = *UIManager::Instance;
    ui.InboxDialog->Show();
    // The row is attached to the open dialog by hand, so the test can give it a status without a
    // message having arrived.
    auto& row = *Make<InboxMessageItem>().AttachTo(ui.InboxDialog->Object()).Get<InboxMessageItem>();

    using enum MailStatuses;
    // The flags after each status are whether it is read and whether it shows a gift. An
    // attachment that has been claimed shows none.
    const std::tuple<MailStatuses, bool, bool> cases[] = {{NotReadHasAttachment, false, true},
        {NotReadHasClaimedAttachment, false, false}, {ReadHasAttachment, true, true},
        {ReadHasClaimedAttachment, true, false}, {NotReadNoAttachment, false, false}, {ReadNoAttachment, true, false}};
    for (const auto& [status, isRead, hasGift] : cases) {
        // The same row is set up again for each case, so an icon left on from the case before
        // would fail the comparison.
        row.Setup(1, 2, status, "");
        EXPECT_EQ(std::tuple(row.UnreadIcon->IsActive(), row.ReadIcon->IsActive(), row.AttachmentIcon->IsActive()),
            std::tuple(!isRead, isRead, hasGift));
    }

    game.Driver.Tap("InboxMessageItem");
    // Closing the message has to leave the inbox beneath it open.
    game.Driver.Tap("InboxMessageDialog/CloseButton");
    EXPECT_FALSE(Sandbox::IsShown("InboxMessageDialog"));
    EXPECT_TRUE(Sandbox::IsShown("InboxDialog"));
}

} // namespace
} // namespace Game
