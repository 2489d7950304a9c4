/*
 * Opens chests, upgrades boosts and completes a relic collection, and checks that what the client
 * then shows is what the server kept. Tests plant belongings in the player's record, act through
 * the items window, and finish by comparing a snapshot of gems and items with the same snapshot
 * after a restart. Where loot decides the outcome, a bounded loop repeats the action until the
 * wanted result turns up.
 */
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "net/commands/PlayerSessionData.h"
#include "support/game/Sandbox.h"

#include <gmock/gmock.h>

#include <map>

namespace Game {
namespace {

class Items : public testing::Test {
protected:
    // Sets all three fields at once, so an argument left out empties the gems or relics instead of
    // keeping them. It ends with the items window open, which is where the callers go on.
    void own(const std::string& itemMap, int64_t gems = 0, const std::string& relicMap = "") {
        game.EditRecord([&](PlayerSessionData& record) {
            record.ItemMap = itemMap;
            record.GemCount = gems;
            record.RelicMap = relicMap;
        });
        game.Driver.Tap("ItemsButton");
    }

    // The gem entry is present even at zero, while items appear only if the inventory lists them.
    // The map sorts by id, and the ElementsAre checks below rely on that order.
    static std::map<std::string, int64_t> belongings() {
        std::map<std::string, int64_t> counts{{"Gem", Sandbox::Held("Gem")}};
        for (const auto& item : Client::Instance().Inventory.Items)
            counts[item->Id] = item->Value;
        return counts;
    }

    void expectTheServerAgrees() {
        // The snapshot has to be taken before the restart, since it stands for what the client
        // believed by itself.
        const auto shown = belongings();
        game.Restart();
        game.ReturnToHud();
        EXPECT_EQ(belongings(), shown);
    }

    Sandbox game;
};

TEST_F(Items, AChestOpensBeforeItsLootShowsAndCannotBeClosedMeanwhile) {
    own(R"({"Chest":100})");
    // The label stops counting at a hundred; after one chest is used it shows the plain 99.
    EXPECT_EQ(Sandbox::TextOf("ItemEntry: Chest/ItemCount"), "100+");
    game.Driver.Tap("ItemEntry: Chest");
    game.Driver.Tap("UseButton");
    EXPECT_FALSE(Sandbox::IsShown("LootResultsDialog"));
    EXPECT_THROW(game.Driver.Tap("ItemInfoDialog/CloseButton"), std::runtime_error);
    EXPECT_THROW(game.Driver.Tap("UseButton"), std::runtime_error);
    // Going back does not throw when refused, so the proof is in the waits below: the chest must
    // still open and show its loot.
    game.Driver.Back();

    game.Driver.Wait("OpenedIcon");
    game.Driver.Wait("LootResultsDialog");
    EXPECT_FALSE(Sandbox::IsShown("ItemInfoDialog"));
    EXPECT_EQ(Sandbox::TextOf("ItemEntry: Chest/ItemCount"), "99");
    expectTheServerAgrees();

    game.Driver.Tap("ItemsButton");
    game.Driver.Tap("ItemEntry: Chest");
    // The chest dialog must come up closed again and not keep the opened picture from the last
    // use.
    EXPECT_TRUE(Sandbox::IsShown("ClosedIcon"));
    EXPECT_FALSE(Sandbox::IsShown("OpenedIcon"));
}

TEST_F(Items, ABoostIsUpgradedForAVideoAndForGemsAndThenUsed) {
    // The 39 gems are too few for the ProductionBoost2 upgrade, which ends in the upsell, but
    // enough for the later step from TapBoost2 to TapBoost3.
    own(R"({"TapBoost":1,"ProductionBoost2":1})", 39);
    game.Driver.Tap("ItemEntry: ProductionBoost2");
    game.Driver.Tap("ItemInfoDialog/UpgradeButton");
    game.Driver.Tap("UpsellDialog/CloseButton");
    game.Driver.Tap("ItemInfoDialog/CloseButton");

    game.Driver.Tap("ItemEntry: TapBoost");
    game.Driver.Tap("ItemInfoDialog/UpgradeButton");
    EXPECT_EQ(Sandbox::TextOf("UpgradeButtonText"), Localize("Button Video Playing"));
    game.Driver.Tap("PlaceholderVideoScreen/CloseButton");
    game.Driver.Advance(1);
    EXPECT_EQ(Sandbox::TextOf("ItemName"), Localize("Consumable TapBoost Name")) << "a video cut short earns nothing";
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"), Localize("Error - Video Closed Early"));
    game.Driver.Tap("GenericDialog/ConfirmButton");

    // This time the video is left to run to its end, which is what earns the upgrade.
    game.Driver.Tap("ItemInfoDialog/UpgradeButton");
    game.Driver.Wait("ItemEntry: TapBoost2");
    // Only now does the button carry a gem price that can be parsed; before, the same button
    // offered the video.
    const int64_t price = std::stoi(Sandbox::TextOf("UpgradeButtonText"));
    game.Driver.Tap("ItemInfoDialog/UpgradeButton");
    EXPECT_EQ(Sandbox::TextOf("ItemName"), Localize("Consumable TapBoost3 Name"));
    EXPECT_FALSE(Sandbox::IsShown("UpgradeArea"));

    game.Driver.Tap("UseButton");
    EXPECT_FALSE(Sandbox::IsShown("ItemInfoDialog"));
    EXPECT_GT(Client::Instance().Inventory.GetTapMultiplier(), 1);
    // The boost is gone because it was used, the gems are down by the price shown, and the item
    // whose upgrade was not bought is untouched.
    EXPECT_THAT(belongings(), testing::ElementsAre(std::pair("Gem", 39 - price), std::pair("ProductionBoost2", 1)));
    expectTheServerAgrees();
}

TEST_F(Items, AnUpgradeIntoAFullStackCostsNothingAndSaysWhy) {
    // The next step's stack is already at the limit of 9999, so the upgrade must be refused before
    // any video plays or any command is sent.
    own(R"({"TapBoost":1,"TapBoost2":9999})", 39);
    game.Driver.Tap("ItemEntry: TapBoost");
    game.Driver.Tap("ItemInfoDialog/UpgradeButton");
    EXPECT_EQ(Sandbox::TextOf("GenericDialog/ContentText"),
        Localize("Error - Item At Limit", Localize("Consumable TapBoost2 Name"), "9999"));
    EXPECT_FALSE(Sandbox::IsShown("PlaceholderVideoScreen"));
    EXPECT_EQ(game.Wire.TimesSent("UpgradeItem"), 0);
    EXPECT_THAT(belongings(),
        testing::ElementsAre(std::pair("Gem", 39), std::pair("TapBoost", 1), std::pair("TapBoost2", 9999)));
    expectTheServerAgrees();
}

TEST_F(Items, WhatRuinsGiveIsKeptByTheServer) {
    const auto before = belongings();
    // A visit may leave gems and items as they were, so up to 30 are made, stopping at the first
    // that changes them. The stocks are refilled each time so that no visit depends on the one
    // before.
    for (int visit = 0; visit < 30 && belongings() == before; ++visit) {
        Sandbox::HoldPlenty(100'000);
        game.Tap(Sandbox::Place("RuinsA1"));
        game.Driver.Tap("ExploreButton");
        game.ReturnToHud();
    }
    ASSERT_NE(belongings(), before);
    expectTheServerAgrees();
}

TEST_F(Items, TheLastRelicOfACollectionIsCelebratedAndStaysFound) {
    // The digits mark the relics by position from zero, so only relic 1 is still to be found.
    own(R"({"Chest3":500})", 0, R"({"Collection01":"101"})");
    // The last tap is on relic 1 itself: it opens nothing while the relic is missing and its info
    // dialog once it is found.
    const auto openRelics = [this] {
        game.ReturnToHud();
        game.Driver.Tap("SettingsButton");
        game.Driver.Tap("RelicsButton");
        game.Driver.Tap("RelicCollection: Collection01/Relic: 1");
    };
    openRelics();
    EXPECT_FALSE(Sandbox::IsShown("RelicInfoDialog"));
    EXPECT_EQ(Sandbox::TextOf("RelicCollection: Collection01/RewardText"), Localize("Label Rewards"));
    game.Driver.Back();
    game.Driver.Tap("PauseMenu/CloseButton");

    game.Driver.Tap("ItemsButton");
    // Chests are opened until one holds the missing relic, at most 50. From the second round on,
    // the previous loot window must be closed first; after the last it stays open beneath the
    // relic's dialog.
    for (int chest = 0; chest < 50 && !Sandbox::IsShown("RelicInfoDialog"); ++chest) {
        if (chest > 0)
            game.Driver.Tap("LootResultsDialog/OkayButton");
        game.Driver.Tap("ItemEntry: Chest3");
        game.Driver.Tap("UseButton");
        game.Driver.Wait("LootResultsDialog");
    }
    const auto collection = RelicCollectionDatabase::Instance().GetDefinitionById("Collection01");
    EXPECT_EQ(Sandbox::TextOf("RelicName"), collection->GetRelicName(1));
    game.Driver.Tap("RelicInfoDialog/OkayButton");
    EXPECT_EQ(Sandbox::TextOf("RelicCollectionCompletedDialog/Loot: Gem/Text"), std::to_string(collection->RewardGems));
    // At least, not exactly, because the chests opened on the way may have given the same item.
    EXPECT_GE(belongings()[collection->RewardItem], collection->RewardItemCount);
    game.Driver.Tap("RelicCollectionCompletedDialog/OkayButton");
    expectTheServerAgrees();

    openRelics();
    EXPECT_EQ(Sandbox::TextOf("RelicCollection: Collection01/RewardText"), Localize("Label Claimed Rewards"));
    // Closing the relic's dialog led to the celebration when it was new; for a collection already
    // claimed it must not do so again.
    game.Driver.Tap("RelicInfoDialog/OkayButton");
    EXPECT_FALSE(Sandbox::IsShown("RelicCollectionCompletedDialog"));
}

} // namespace
} // namespace Game
